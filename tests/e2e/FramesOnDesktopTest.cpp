// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sonaveld executable's own frames and title bars on a real X server, driven with the
// pointer and keyboard: without a window manager, and (with SONAVELD_WINDOW_MANAGER=openbox,
// which this test starts and stops itself) under openbox.

#include "Desktop.h"
#include "FontStandIns.h"
#include "SkinManager.h"
#include "ThemeFiles.h"
#include "Tools.h"
#include "TunerProcess.h"
#include "WindowDecoration.h"
#include "WindowManagerProcess.h"

#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

/// The frame the windows draw, as the theme makes it.
struct Frame
{
    int border = 0;
    int title = 0;
    QSize outer(QSize client) const { return client + QSize(2 * border, 2 * border + title); }
};

bool hasPixel(const QImage& image, const QRect& area, QRgb color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

/// What `area` of the window's client area shows once two grabs in a row agree (fades settle).
QImage settledArea(const desktop::ClientWindow& window, const QRect& area)
{
    QImage last;
    for (int i = 0; i < 50; ++i) {
        const QImage now = desktop::grab(window).copy(area);
        if (!now.isNull() && now == last)
            return now;
        last = now;
    }
    return {};
}

/// Waits until the program has handled all input sent to it so far: the left button goes down
/// on `button` (client coordinates), and released again unless `hold`, and its look must change.
/// Input reaches the program in order, so whatever came before has been handled by then. This
/// is how a test sees that something did not happen, without waiting a while and hoping.
bool handledInputSoFar(const desktop::ClientWindow& window, const QRect& button, bool hold = false)
{
    const QImage before = settledArea(window, button);
    if (before.isNull() || !desktop::movePointer(window, button.center()) ||
        !runTool(
            QStringLiteral("xdotool"),
            {hold ? QStringLiteral("mousedown") : QStringLiteral("click"), QStringLiteral("1")}))
        return false;
    return QTest::qWaitFor(
        [&] {
            const QImage now = desktop::grab(window);
            return !now.isNull() && now.copy(button) != before;
        },
        10000);
}

// The About button of the main window and OK of the About window.
const QRect kAboutButton(312, 220, 120, 33);
const QRect kOkButton(184, 157, 89, 28);

} // namespace

class FramesOnDesktopTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void framedAndCentredWithTheirOwnTitles();
    void startsActiveWithTheAboutButtonFocused();
    void titleBarsShowTheThemeAndFollowActivation();
    void draggingMovesDoubleClickDoesNothing();
    void minimiseAndClose();
    void windowMenus();

private:
    desktop::ClientWindow startTuner();
    desktop::ClientWindow openAbout(const desktop::ClientWindow& main);
    /// The title bar of a window as the theme draws it in that state (no caption, no buttons).
    QImage expectedTitle(int width, bool active) const;
    /// Compares a column of the title bar free of caption and buttons with the theme's.
    void checkTitle(const QString& window, int width, bool active);
    QPoint titlePoint(QPoint inBar) const { return inBar + QPoint(m_frame.border, m_frame.border); }

    QString m_executable = QStringLiteral(SONAVELD_EXECUTABLE);
    bool m_managed = false;
    std::unique_ptr<WindowManagerProcess> m_manager;
    std::unique_ptr<SkinManager> m_skin;
    Frame m_frame;
    std::unique_ptr<TunerProcess> m_tuner;
};

void FramesOnDesktopTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "DISPLAY is not set: no X server");
    QVERIFY2(desktop::serverAnswers(), "the X server of DISPLAY does not answer");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));
    m_managed = qgetenv("SONAVELD_WINDOW_MANAGER") == "openbox";
    QVERIFY2(!WindowManagerProcess::running(), "a window manager already runs on DISPLAY");
    if (m_managed) {
        m_manager = std::make_unique<WindowManagerProcess>();
        QVERIFY2(m_manager->start(), "openbox did not start");
    }
    installFontStandIns();
    m_skin = std::make_unique<SkinManager>(nullptr, testing::themeFiles());
    const WindowDecoration decoration(&m_skin->prepared());
    QVERIFY(decoration.isSkinned());
    m_frame = {decoration.borderWidth(),
               decoration.titleHeight(pixelFont(QStringLiteral("MS Sans Serif"), 11))};
    QCOMPARE(m_frame.border, 4);
    QCOMPARE(m_frame.title, 20);
}

void FramesOnDesktopTest::cleanupTestCase()
{
    m_manager.reset();
}

void FramesOnDesktopTest::init()
{
    m_tuner = std::make_unique<TunerProcess>(m_executable, QByteArray("unix:/nonexistent"));
}

void FramesOnDesktopTest::cleanup()
{
    m_tuner.reset();
}

desktop::ClientWindow FramesOnDesktopTest::startTuner()
{
    if (!m_tuner->start())
        return {};
    return m_tuner->waitForWindow();
}

desktop::ClientWindow FramesOnDesktopTest::openAbout(const desktop::ClientWindow& main)
{
    desktop::ClientWindow about;
    if (!desktop::click(main, TunerProcess::aboutButton()))
        return {};
    return QTest::qWaitFor([&] { return !(about = m_tuner->aboutWindow()).isEmpty(); }, 10000)
               ? about
               : desktop::ClientWindow();
}

QImage FramesOnDesktopTest::expectedTitle(int width, bool active) const
{
    const QSize size(width, m_frame.title);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    WindowDecoration(&m_skin->prepared())
        .paintTitleBar(painter, {.size = size, .active = active}, {});
    return image;
}

void FramesOnDesktopTest::checkTitle(const QString& window, int width, bool active)
{
    const QImage expected = expectedTitle(width, active);
    const int x = width * 3 / 4; // past the caption, before the buttons
    QImage shown;
    bool same = false;
    // Repainting after an activation change takes a moment.
    same = QTest::qWaitFor(
        [&] {
            shown = desktop::grab(window).convertToFormat(QImage::Format_RGB32);
            if (shown.isNull())
                return false;
            same = true;
            for (int y = 0; y < m_frame.title && same; ++y)
                same = shown.pixel(titlePoint({x, y})) == expected.pixel(x, y);
            return same;
        },
        10000);
    QVERIFY2(same, active ? "the title bar does not show the active look"
                          : "the title bar does not show the inactive look");
    // The caption in the state's text colour, at the left.
    const QRgb text = active ? qRgb(255, 255, 242) : qRgb(142, 111, 28);
    QVERIFY2(hasPixel(shown, QRect(titlePoint({0, 0}), QSize(width / 2, m_frame.title)), text),
             "no caption in the state's text colour");
}

void FramesOnDesktopTest::framedAndCentredWithTheirOwnTitles()
{
    const desktop::ClientWindow main = startTuner();
    QVERIFY2(!main.isEmpty(), qPrintable(m_tuner->state()));
    // Client area plus our frame; centred on the whole desktop by that outer size.
    const QRect outer = desktop::geometry(main.id);
    const QSize screen = desktop::screenSize();
    QCOMPARE(outer.size(), m_frame.outer(TunerProcess::kClientSize));
    QCOMPARE(main.client.topLeft(), QPoint(m_frame.border, m_frame.border + m_frame.title));
    QCOMPARE(outer.topLeft(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    // The task bar shows the executable's name; the caption is only in our own title bar.
    QVERIFY2(desktop::property(main.id, QStringLiteral("_NET_WM_NAME")).endsWith(u"\"sonaveld\""),
             qPrintable(desktop::property(main.id, QStringLiteral("_NET_WM_NAME"))));
    QVERIFY(desktop::property(main.id, QStringLiteral("WM_TRANSIENT_FOR")).contains(u"not found"));

    // The About window: framed alike, centred on the main window by the outer sizes, a dialog
    // of the main window (so no task-bar entry of its own).
    const desktop::ClientWindow about = openAbout(main);
    QVERIFY2(!about.isEmpty(), "the About window did not appear");
    const QRect shown = desktop::geometry(about.id);
    QCOMPARE(shown.size(), m_frame.outer(TunerProcess::kAboutClientSize));
    QCOMPARE(shown.topLeft(), outer.topLeft() + QPoint((outer.width() - shown.width()) / 2,
                                                       (outer.height() - shown.height()) / 2));
    const QString transientFor = desktop::property(about.id, QStringLiteral("WM_TRANSIENT_FOR"));
    QVERIFY2(transientFor.endsWith(QStringLiteral("0x%1").arg(main.id.toULongLong(), 0, 16)),
             qPrintable(transientFor));
    QVERIFY(desktop::property(about.id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                .contains(u"_NET_WM_WINDOW_TYPE_DIALOG"));
    // Escape and Alt+F4 leave it open; only OK closes it.
    QVERIFY(desktop::key({QStringLiteral("Escape"), QStringLiteral("alt+F4")}));
    QVERIFY(handledInputSoFar(about, kOkButton, /*hold=*/true));
    QVERIFY(desktop::isViewable(about.id));
    QVERIFY(runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop::isViewable(about.id), 10000);

    // Alt+F4 closes the main window, which ends the program.
    QVERIFY(desktop::key({QStringLiteral("alt+F4")}));
    QTRY_VERIFY2_WITH_TIMEOUT(!m_tuner->isRunning(), "Alt+F4 did not end the program", 10000);
}

void FramesOnDesktopTest::startsActiveWithTheAboutButtonFocused()
{
    const desktop::ClientWindow main = startTuner();
    QVERIFY2(!main.isEmpty(), qPrintable(m_tuner->state()));
    QVERIFY(desktop::movePointer(main, TunerProcess::restingPlace()));
    // Active from the start, with or without a window manager: the title bar's active look.
    checkTitle(main.id, TunerProcess::kClientSize.width(), true);
    if (QTest::currentTestFailed())
        return;

    // The About button shows the focus look: it goes when Tab moves the focus on, and comes
    // back with Shift+Tab.
    const QImage atStart = settledArea(main, kAboutButton);
    QVERIFY(!atStart.isNull());
    QVERIFY(desktop::key({QStringLiteral("Tab")}));
    QTRY_VERIFY2_WITH_TIMEOUT(settledArea(main, kAboutButton) != atStart,
                              "the About button did not have the focus at start", 10000);
    QVERIFY(desktop::key({QStringLiteral("shift+Tab")}));
    QTRY_VERIFY2_WITH_TIMEOUT(settledArea(main, kAboutButton) == atStart,
                              "the About button did not show the focus look at start", 10000);

    // Enter presses it.
    QVERIFY(desktop::key({QStringLiteral("Return")}));
    QTRY_VERIFY2_WITH_TIMEOUT(!m_tuner->aboutWindow().isEmpty(),
                              "Enter did not open the About window", 10000);
}

void FramesOnDesktopTest::titleBarsShowTheThemeAndFollowActivation()
{
    const desktop::ClientWindow main = startTuner();
    QVERIFY2(!main.isEmpty(), qPrintable(m_tuner->state()));
    const int width = TunerProcess::kClientSize.width();

    // The frame's edges are FORM's element.
    const QSize outer = m_frame.outer(TunerProcess::kClientSize);
    const QImage frame =
        renderElement(WindowDecoration(&m_skin->prepared()).frameRequest(outer, false))
            .convertToFormat(QImage::Format_RGB32);
    const QImage shown = desktop::grab(main.id).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), outer);
    for (const QPoint p : {QPoint(0, 150), QPoint(2, 150), QPoint(outer.width() - 1, 200),
                           QPoint(200, outer.height() - 1), QPoint(200, 1)})
        QCOMPARE(shown.pixel(p), frame.pixel(p));

    // While the About window is open it is the active one; afterwards the main window is.
    const desktop::ClientWindow about = openAbout(main);
    QVERIFY2(!about.isEmpty(), "the About window did not appear");
    checkTitle(about.id, TunerProcess::kAboutClientSize.width(), true);
    checkTitle(main.id, width, false);
    QVERIFY(desktop::click(about, TunerProcess::aboutOkButton()));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop::isViewable(about.id), 10000);
    checkTitle(main.id, width, true);
}

void FramesOnDesktopTest::draggingMovesDoubleClickDoesNothing()
{
    const desktop::ClientWindow main = startTuner();
    QVERIFY2(!main.isEmpty(), qPrintable(m_tuner->state()));
    const QRect before = desktop::geometry(main.id);
    const QPoint by(-300, -200);
    QVERIFY(desktop::drag(main.id, titlePoint({150, 10}), by));
    QTRY_COMPARE_WITH_TIMEOUT(desktop::geometry(main.id).topLeft(), before.topLeft() + by, 10000);

    // A double click on the caption neither moves, maximises nor minimises it.
    const QRect moved = desktop::geometry(main.id);
    QVERIFY(desktop::doubleClick(main.id, titlePoint({150, 10})));
    QVERIFY(handledInputSoFar(main, TunerProcess::stringButtonRect(3)));
    QCOMPARE(desktop::geometry(main.id), moved);
    QVERIFY(desktop::isViewable(main.id));

    // A pointer that has moved on before the program (and so the window manager) took the
    // press: the window still goes the pointer's whole way.
    const QPoint again(90, 60);
    QVERIFY(desktop::drag(main.id, titlePoint({150, 10}), again, 3, m_tuner->pid()));
    QTRY_COMPARE_WITH_TIMEOUT(desktop::geometry(main.id).topLeft(), moved.topLeft() + again, 10000);

    // The About window drags by the whole bar.
    const desktop::ClientWindow about = openAbout(main);
    QVERIFY2(!about.isEmpty(), "the About window did not appear");
    const QRect aboutBefore = desktop::geometry(about.id);
    const QPoint aboutBy(120, 90);
    QVERIFY(desktop::drag(about.id, titlePoint({270, 10}), aboutBy));
    QTRY_COMPARE_WITH_TIMEOUT(desktop::geometry(about.id).topLeft(),
                              aboutBefore.topLeft() + aboutBy, 10000);
    QVERIFY(desktop::click(about, TunerProcess::aboutOkButton()));
    QVERIFY2(m_tuner->isRunning(), qPrintable(m_tuner->state()));
}

void FramesOnDesktopTest::minimiseAndClose()
{
    const desktop::ClientWindow main = startTuner();
    QVERIFY2(!main.isEmpty(), qPrintable(m_tuner->state()));
    const int width = TunerProcess::kClientSize.width();
    const QVector<QRect> buttons =
        WindowDecoration::buttonRects(QSize(width, m_frame.title), 2); // Close, Minimise
    QVERIFY(desktop::click(main.id, titlePoint(buttons[1].center())));
    if (m_managed) {
        QTRY_VERIFY_WITH_TIMEOUT(
            desktop::property(main.id, QStringLiteral("WM_STATE")).contains(u"Iconic"), 10000);
        QVERIFY(!desktop::isViewable(main.id));
        // Back from the task bar (as a pager asks), then Close.
        QVERIFY(runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), main.id}));
        QTRY_VERIFY_WITH_TIMEOUT(desktop::isViewable(main.id), 10000);
    } else {
        // No window manager to hand the window to: it stays, and the program goes on.
        QVERIFY(handledInputSoFar(main, TunerProcess::stringButtonRect(3)));
        QVERIFY(desktop::isViewable(main.id));
    }
    QVERIFY2(m_tuner->isRunning(), qPrintable(m_tuner->state()));
    QVERIFY(desktop::click(main.id, titlePoint(buttons[0].center())));
    QTRY_VERIFY2_WITH_TIMEOUT(!m_tuner->isRunning(), "Close did not end the program", 10000);
    QCOMPARE(m_tuner->state(), QStringLiteral("exited with code 0"));
}

void FramesOnDesktopTest::windowMenus()
{
    const desktop::ClientWindow main = startTuner();
    QVERIFY2(!main.isEmpty(), qPrintable(m_tuner->state()));
    auto openMenu = [&](const QString& window) {
        const QStringList before = desktop::visibleWindows(m_tuner->pid());
        QString menu;
        if (!desktop::rightClick(window, titlePoint({60, 10})))
            return menu;
        const bool opened = QTest::qWaitFor(
            [&] {
                for (const QString& w : desktop::visibleWindows(m_tuner->pid()))
                    if (!before.contains(w))
                        menu = w;
                return !menu.isEmpty();
            },
            10000);
        return opened ? menu : QString();
    };

    // The About window's menu: Move and a greyed Size. Move, then arrows and Enter move it.
    const desktop::ClientWindow about = openAbout(main);
    QVERIFY2(!about.isEmpty(), "the About window did not appear");
    const QString aboutMenu = openMenu(about.id);
    QVERIFY2(!aboutMenu.isEmpty(), "no menu opened on the About window's title bar");
    const QRect aboutMenuRect = desktop::geometry(aboutMenu);
    QCOMPARE(aboutMenuRect.topLeft(), desktop::geometry(about.id).topLeft() + titlePoint({60, 10}));
    const QRect aboutBefore = desktop::geometry(about.id);
    // Down reaches Move, the only entry that is not greyed, whatever it started on.
    QVERIFY(
        desktop::key({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop::isViewable(aboutMenu), 10000);
    QVERIFY(
        desktop::key({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right")}));
    QTRY_VERIFY_WITH_TIMEOUT(desktop::geometry(about.id).left() > aboutBefore.left(), 10000);
    QVERIFY(desktop::key({QStringLiteral("Return")}));
    const QRect aboutMoved = desktop::geometry(about.id);
    QCOMPARE(aboutMoved.top(), aboutBefore.top());
    QVERIFY(desktop::click(about, TunerProcess::aboutOkButton()));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop::isViewable(about.id), 10000);

    // The main window's menu is taller (six rows against two); Up from the top reaches its last
    // entry, Close, which ends the program.
    const QString mainMenu = openMenu(main.id);
    QVERIFY2(!mainMenu.isEmpty(), "no menu opened on the main window's title bar");
    const QRect mainMenuRect = desktop::geometry(mainMenu);
    QVERIFY2(mainMenuRect.height() > 2 * aboutMenuRect.height(),
             qPrintable(QStringLiteral("menus %1 and %2 high")
                            .arg(mainMenuRect.height())
                            .arg(aboutMenuRect.height())));
    QVERIFY(desktop::key({QStringLiteral("Escape")}));
    // Closed for good once its window is gone (a click before that only ends the closing).
    QTRY_VERIFY_WITH_TIMEOUT(desktop::geometry(mainMenu).isNull(), 10000);
    QVERIFY2(m_tuner->isRunning(), "Escape on the menu ended the program");
    // At once, so the second right click comes as a double click.
    const QString again = openMenu(main.id);
    QVERIFY(!again.isEmpty());
    QVERIFY(desktop::key({QStringLiteral("Up"), QStringLiteral("Return")}));
    QTRY_VERIFY2_WITH_TIMEOUT(!m_tuner->isRunning(), "the menu's Close did not end the program",
                              10000);
}

QTEST_MAIN(FramesOnDesktopTest)
#include "FramesOnDesktopTest.moc"
