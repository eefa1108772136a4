// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's own frame and title bar: outer size, title-bar buttons and window menu by the
// border icons, what the buttons do, moving the window, and repainting on activation from
// pictures held while the size holds.

#include "WindowFrame.h"
#include "FontStandIns.h"
#include "SkinManager.h"
#include "SkinPainter.h"
#include "SkinProvider.h"
#include "ThemeFiles.h"
#include "TitleBar.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace sonaveld;
using Icons = SkinProvider::BorderIcons;

// Registering the flag type lets it serve as a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(Icons)

namespace {

constexpr QSize kClient{445, 268};

// A top-level form holding a WindowFrame. The SkinManager exists only when `skinned` is true;
// otherwise the provider is given a null manager and the frame draws without a skin, as the size
// test checks.
struct Window
{
    QWidget form{nullptr, Qt::Window};
    WindowFrame* frame = new WindowFrame(&form);
    SkinManager* manager;
    SkinProvider* provider;

    // The default icons are the main window's: system menu and minimise.
    explicit Window(Icons icons = Icons(SkinProvider::SystemMenu | SkinProvider::Minimize),
                    bool skinned = true)
        : manager(skinned ? new SkinManager(&form, testing::themeFiles()) : nullptr),
          provider(new SkinProvider(&form, manager))
    {
        frame->setSkinProvider(provider);
        frame->setCaption(QStringLiteral("Caption"));
        frame->setClientSize(kClient.width(), kClient.height());
        // The title bar's height follows the form's font, so this font fixes the 20-pixel bar the
        // size test expects.
        form.setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
        provider->setBorderIcons(icons);
    }

    bool show()
    {
        form.show();
        form.activateWindow();
        // Returns false if the window never becomes active. Callers check this, since hover, key
        // and menu events need an active window.
        return QTest::qWaitForWindowActive(&form);
    }

    TitleBar* bar() const { return frame->titleBar(); }
    QPoint buttonMiddle(TitleButtonKind kind) const { return bar()->buttonRect(kind).center(); }
    // Returns −1 when the bar has no button of that kind. From the tests, 0 is normal, 1 is under
    // the pointer and 2 is pressed.
    int buttonState(TitleButtonKind kind) const
    {
        for (const TitleButtonView& b : bar()->view().buttons)
            if (b.kind == kind)
                return int(b.state);
        return -1;
    }
};

/// The menu's entries as shown: text, with "(greyed)" after a disabled one; "-" a separator.
QStringList entries(QMenu* menu)
{
    // Separators show as "-" and disabled entries get " (greyed)", so one list captures both
    // layout and enabled state.
    QStringList shown;
    for (const QAction* action : menu->actions())
        shown << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() +
                            (action->isEnabled() ? QString() : QStringLiteral(" (greyed)")));
    return shown;
}

} // namespace

class WindowFrameTest : public QObject
{
    Q_OBJECT
private slots:
    // Installed before any Window is built, because every Window sets the "MS Sans Serif" pixel
    // font.
    void initTestCase() { installFontStandIns(); }
    void outerSizeIsClientPlusFrame_data();
    void outerSizeIsClientPlusFrame();
    void buttonsAndMenuFollowTheBorderIcons_data();
    void buttonsAndMenuFollowTheBorderIcons();
    void buttonsLightUpAndActOnRelease();
    void minimiseMinimisesTheMainWindow();
    void draggingTheCaptionMovesTheWindow();
    void keyboardMoveByItself_data();
    void keyboardMoveByItself();
    void altF4ClosesOnlyAWindowWithClose();
    void activationRepaintsFromHeldPictures();
};

void WindowFrameTest::outerSizeIsClientPlusFrame_data()
{
    QTest::addColumn<bool>("skinned");
    // Both rows must give the same outer size: a skinned frame and a plain frame are both 4 pixels
    // thick.
    QTest::newRow("skinned") << true;
    QTest::newRow("without skin") << false;
}

void WindowFrameTest::outerSizeIsClientPlusFrame()
{
    QFETCH(bool, skinned);
    Window w({}, skinned);
    // FORM's frame is 4 pixels thick; the plain one too. The title bar is as high as the
    // 16-pixel buttons with 2 pixels above and below (the bold 11-pixel caption needs less).
    const int border = 4;
    const int title = 20;
    QCOMPARE(w.frame->decoration().isSkinned(), skinned);
    // Worked: 445 + 2 × 4 = 453 wide and 268 + 2 × 4 + 20 = 296 high.
    QCOMPARE(w.form.size(), kClient + QSize(2 * border, 2 * border + title));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize());
    QCOMPARE(w.frame->client()->geometry(), QRect(QPoint(border, border + title), kClient));
    QCOMPARE(w.bar()->geometry(), QRect(border, border, kClient.width(), title));

    // A larger font makes a higher title bar; the client area keeps its size.
    w.form.setFont(pixelFont(QStringLiteral("MS Sans Serif"), 24));
    QVERIFY(w.bar()->height() > title);
    QCOMPARE(w.frame->client()->size(), kClient);
    QCOMPARE(w.form.height(), kClient.height() + 2 * border + w.bar()->height());
    QCOMPARE(w.frame->client()->y(), border + w.bar()->height());
}

// Restore and Size are always greyed. Minimise is greyed when the Minimize icon is absent. Without
// SystemMenu there are no buttons and the menu keeps only Move and Size. Maximize never adds a
// button.
void WindowFrameTest::buttonsAndMenuFollowTheBorderIcons_data()
{
    QTest::addColumn<Icons>("icons");
    QTest::addColumn<QVector<TitleButtonKind>>("buttons");
    QTest::addColumn<QStringList>("menu");
    const QString restore = QStringLiteral("Восстановить (greyed)");
    const QString move = QStringLiteral("Переместить");
    const QString size = QStringLiteral("Размер (greyed)");
    const QString minimise = QStringLiteral("Свернуть");
    // The Close entry carries its shortcut after a tab.
    const QString close = QStringLiteral("Закрыть\tAlt+F4");
    using K = TitleButtonKind;
    QTest::newRow("main window: system menu and minimise")
        << Icons(SkinProvider::SystemMenu | SkinProvider::Minimize)
        << QVector<K>{K::Close, K::Minimize}
        << QStringList{restore, move, size, minimise, QStringLiteral("-"), close};
    QTest::newRow("About window: minimise and maximise without system menu")
        << Icons(SkinProvider::Minimize | SkinProvider::Maximize) << QVector<K>{}
        << QStringList{move, size};
    QTest::newRow("system menu only")
        << Icons(SkinProvider::SystemMenu) << QVector<K>{K::Close}
        << QStringList{
               restore, move, size, minimise + QStringLiteral(" (greyed)"), QStringLiteral("-"),
               close};
    QTest::newRow("system menu and maximise: no maximise button")
        << Icons(SkinProvider::SystemMenu | SkinProvider::Maximize) << QVector<K>{K::Close}
        << QStringList{
               restore, move, size, minimise + QStringLiteral(" (greyed)"), QStringLiteral("-"),
               close};
}

void WindowFrameTest::buttonsAndMenuFollowTheBorderIcons()
{
    QFETCH(Icons, icons);
    QFETCH(QVector<TitleButtonKind>, buttons);
    QFETCH(QStringList, menu);
    Window w(icons);
    QCOMPARE(w.bar()->buttons(), buttons);
    QCOMPARE(entries(w.frame->windowMenu()), menu);

    // A right click on the title bar opens it at the pointer.
    QVERIFY(w.show());
    const QPoint at(60, 10);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, w.bar()->mapToGlobal(at));
    QApplication::sendEvent(w.bar(), &click);
    QTRY_VERIFY(w.frame->windowMenu()->isVisible());
    // The menu's top-left corner is the click's global position.
    QCOMPARE(w.frame->windowMenu()->pos(), w.bar()->mapToGlobal(at));
    // Greyed entries never light up: walking down visits only the others.
    QStringList visited;
    // One Down press per entry is enough to walk the whole menu. A greyed entry's action text
    // lacks the " (greyed)" suffix, so it cannot match a `menu` entry; if one ever became active,
    // the check below would fail.
    for (int i = 0; i < menu.size(); ++i) {
        QTest::keyClick(w.frame->windowMenu(), Qt::Key_Down);
        if (QAction* active = w.frame->windowMenu()->activeAction())
            visited << active->text();
    }
    QVERIFY(!visited.isEmpty());
    for (const QString& text : std::as_const(visited))
        QVERIFY2(menu.contains(text), qPrintable(text));
    // Closed so the popup does not stay open after the test ends.
    w.frame->windowMenu()->close();
}

void WindowFrameTest::buttonsLightUpAndActOnRelease()
{
    Window w;
    QVERIFY(w.show());
    using K = TitleButtonKind;
    const QPoint close = w.buttonMiddle(K::Close);
    QTest::mouseMove(w.bar(), close);
    // Polled, since the hover state may update only after event processing.
    QTRY_COMPARE(w.buttonState(K::Close), 1);
    QCOMPARE(w.buttonState(K::Minimize), 0);

    // Pressed, it shows pressed; dragged off, normal; released off, nothing happens.
    QTest::mousePress(w.bar(), Qt::LeftButton, {}, close);
    QCOMPARE(w.buttonState(K::Close), 2);
    // (60, 10) is the same point the menu test right-clicks on the bar. Moving there while pressed
    // drops the button back to normal, and releasing there does nothing.
    QTest::mouseMove(w.bar(), QPoint(60, 10));
    QCOMPARE(w.buttonState(K::Close), 0);
    QTest::mouseRelease(w.bar(), Qt::LeftButton, {}, QPoint(60, 10));
    QVERIFY(w.form.isVisible());

    // Released over it, Close closes the window.
    QTest::mouseClick(w.bar(), Qt::LeftButton, {}, close);
    QVERIFY(!w.form.isVisible());
}

// The dialog shares the main window's skin manager but has its own provider. Its Minimize button
// minimises the form it belongs to, and the check is polled because the state change may come
// later.
void WindowFrameTest::minimiseMinimisesTheMainWindow()
{
    // A window that belongs to another minimises the program: the main window.
    Window main;
    QVERIFY(main.show());
    QWidget dialog(&main.form, Qt::Dialog);
    auto* dialogFrame = new WindowFrame(&dialog);
    SkinProvider provider(&dialog, main.manager);
    dialogFrame->setSkinProvider(&provider);
    provider.setBorderIcons(SkinProvider::SystemMenu | SkinProvider::Minimize);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialogFrame->titleBar(), Qt::LeftButton, {},
                      dialogFrame->titleBar()->buttonRect(TitleButtonKind::Minimize).center());
    QTRY_VERIFY(main.form.isMinimized());
}

void WindowFrameTest::draggingTheCaptionMovesTheWindow()
{
    // No window manager here: the window moves by itself.
    Window w;
    QVERIFY(w.show());
    const QPoint start = w.form.pos();
    QTest::mousePress(w.bar(), Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(w.bar(), QPoint(150, 40));
    QTest::mouseRelease(w.bar(), Qt::LeftButton, {}, QPoint(150, 40));
    // The window moves by the pointer's motion: (150, 40) − (100, 10) = (50, 30).
    QCOMPARE(w.form.pos(), start + QPoint(50, 30));

    // A double click on the caption does nothing.
    const QPoint moved = w.form.pos();
    // Neither the position nor the window state may change, and the window must stay shown.
    QTest::mouseDClick(w.bar(), Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(w.form.pos(), moved);
    QCOMPARE(w.form.windowState(), Qt::WindowNoState);
    QVERIFY(w.form.isVisible());
}

void WindowFrameTest::keyboardMoveByItself_data()
{
    // An `endKey` of 0 means ending with a mouse click instead of a key.
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QPoint>("moved");
    // Two steps right, one down, one pixel right with Ctrl.
    QTest::newRow("Enter keeps the place") << int(Qt::Key_Return) << QPoint(17, 8);
    QTest::newRow("Escape goes back") << int(Qt::Key_Escape) << QPoint(0, 0);
    QTest::newRow("a click keeps the place") << 0 << QPoint(17, 8);
}

void WindowFrameTest::keyboardMoveByItself()
{
    QFETCH(int, endKey);
    QFETCH(QPoint, moved);
    Window w;
    QVERIFY(w.show());
    const QPoint start = w.form.pos();
    // Chosen from the menu, as a user does.
    QAction* move = w.frame->windowMenu()->actions().at(1);
    QCOMPARE(move->text(), QStringLiteral("Переместить"));
    move->trigger();
    // Triggering Move makes the form grab the keyboard until the move ends.
    QCOMPARE(QWidget::keyboardGrabber(), &w.form);
    QWindow* handle = w.form.windowHandle();
    QTest::keyClick(handle, Qt::Key_Right);
    QTest::keyClick(handle, Qt::Key_Right);
    QTest::keyClick(handle, Qt::Key_Down);
    QTest::keyClick(handle, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(w.form.pos(), start + QPoint(17, 8));
    if (endKey)
        QTest::keyClick(handle, Qt::Key(endKey));
    else
        QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(200, 100));
    // Escape puts the window back at `start`; Enter or a click keep it where the keys left it.
    QCOMPARE(w.form.pos(), start + moved);
    // Every way of ending releases both grabs.
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // Keys reach the window as before.
    QTest::keyClick(handle, Qt::Key_Right);
    // After the move has ended, Right no longer moves the window.
    QCOMPARE(w.form.pos(), start + moved);
}

// The About window has no SystemMenu icon, so it has no Close and Alt+F4 leaves it open. The main
// window has one, so Alt+F4 hides it.
void WindowFrameTest::altF4ClosesOnlyAWindowWithClose()
{
    Window about(Icons(SkinProvider::Minimize | SkinProvider::Maximize));
    QVERIFY(about.show());
    QTest::keyClick(about.form.windowHandle(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(about.form.isVisible());
    // Hidden so it cannot take activation from the next window.
    about.form.hide();

    Window main;
    QVERIFY(main.show());
    QTest::keyClick(main.form.windowHandle(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!main.form.isVisible());
}

void WindowFrameTest::activationRepaintsFromHeldPictures()
{
    Window a;
    Window b;
    a.form.move(0, 0);
    b.form.move(500, 0);
    QVERIFY(b.show());
    // `a` is shown last, so it is active when `active` is read.
    QVERIFY(a.show());
    // The middle of the caption row, mapped to form coordinates because the pixel is read from a
    // grab of the whole form.
    const QPoint caption = a.bar()->mapTo(&a.form, QPoint(a.bar()->width() / 2, 8));
    auto titlePixel = [&] { return a.form.grab().toImage().pixel(caption); };
    auto activate = [](Window& w) {
        w.form.activateWindow();
        return QTest::qWaitForWindowActive(&w.form);
    };

    const QRgb active = titlePixel();
    QVERIFY(activate(b));
    QVERIFY(!a.bar()->view().active);
    const QRgb inactive = titlePixel();
    QVERIFY(active != inactive);

    // Both states have been painted: switching again renders no frame, bar or button anew.
    const int rendered = renderedElementCount();
    for (int i = 0; i < 5; ++i) {
        QVERIFY(activate(a));
        QCOMPARE(titlePixel(), active);
        QVERIFY(activate(b));
        QCOMPARE(titlePixel(), inactive);
    }
    QCOMPARE(renderedElementCount(), rendered);
}

QTEST_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
