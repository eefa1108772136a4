// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sonaveld executable on a real X server wears the theme: chosen pixels of both
// windows, grabbed from the screen, against values computed here from the stored theme.

#include "Desktop.h"
#include "SkinManager.h"
#include "SkinPainter.h"
#include "ThemeFiles.h"
#include "TunerProcess.h"

#include <QFileInfo>
#include <QPainter>
#include <QTest>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

// No sound server: the volume bars stay at 0, so the thumbs' places are known.
const QByteArray kNoSoundServer = "unix:/nonexistent/sonaveld-look-test";

// `over` (premultiplied) laid on an opaque `under`.
QRgb over(QRgb under, QRgb over)
{
    const int a = qAlpha(over);
    auto channel = [&](int o, int u) { return o + (u * (255 - a) + 127) / 255; };
    return qRgb(channel(qRed(over), qRed(under)), channel(qGreen(over), qGreen(under)),
                channel(qBlue(over), qBlue(under)));
}

QString hex(QRgb c)
{
    return QString::number(c & 0xffffff, 16);
}

// The colours of a window grab against expected ones, with the place named in the message.
#define COMPARE_PIXEL(image, point, expected)                                                      \
    QVERIFY2((image).pixel(point) == (expected),                                                   \
             qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")                             \
                            .arg((point).x())                                                      \
                            .arg((point).y())                                                      \
                            .arg(hex((image).pixel(point)), hex(expected))))

} // namespace

class TunerLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowWearsTheTheme();
    void aboutButtonLightsUpUnderThePointer();
    void aboutWindowWearsTheTheme();
    void cleanupTestCase();

private:
    // The main window's panel as it lies under everything else, at window point `p`.
    QRgb panelAt(QPoint p) const { return over(m_windowColor, m_panel.pixel(p)); }
    QImage element(const char16_t* section, int state, QSize size, bool fillsInterior) const;
    QImage grabMain() const
    {
        return desktop::grab(m_window).convertToFormat(QImage::Format_RGB32);
    }

    QString m_executable = QStringLiteral(SONAVELD_EXECUTABLE);
    SkinManager m_skin{nullptr, testing::themeFiles()};
    QRgb m_windowColor = 0;
    QImage m_panel;
    TunerProcess* m_tuner = nullptr;
    desktop::ClientWindow m_window;
};

QImage TunerLookTest::element(const char16_t* section, int state, QSize size,
                              bool fillsInterior) const
{
    const PreparedSkin& skin = m_skin.prepared();
    return renderElement({.look = skin.look(section),
                          .frame = skin.picture(section, u"BORDERSMASK"),
                          .state = SkinState(state),
                          .size = size,
                          .fillsInterior = fillsInterior});
}

void TunerLookTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "DISPLAY is not set: no X server");
    QVERIFY2(desktop::serverAnswers(), "the X server of DISPLAY does not answer");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));
    QVERIFY(!m_skin.prepared().isEmpty());
    m_windowColor = m_skin.prepared().windowColor().rgb();
    m_panel = element(u"PANEL", 0, QSize(445, 268), false);

    m_tuner = new TunerProcess(m_executable, kNoSoundServer);
    QVERIFY(m_tuner->start());
    m_window = m_tuner->waitForWindow();
    QVERIFY2(!m_window.isEmpty(), qPrintable(m_tuner->state()));
    // Out of the way of every control until a test moves it.
    QVERIFY(desktop::movePointer(m_window, TunerProcess::restingPlace()));
}

void TunerLookTest::cleanupTestCase()
{
    delete m_tuner;
}

void TunerLookTest::mainWindowWearsTheTheme()
{
    const PreparedSkin& skin = m_skin.prepared();
    QImage shot;
    // The first grab may come before the first frame has reached the screen.
    QTRY_VERIFY_WITH_TIMEOUT((shot = grabMain()).pixel(160, 100) == panelAt({160, 100}), 5000);
    QCOMPARE(shot.size(), QSize(445, 268));

    // The client area: wood and gradient, and the panel's frame along its edges.
    for (const QPoint p : {QPoint(160, 30), QPoint(160, 260), QPoint(0, 134), QPoint(444, 0),
                           QPoint(200, 266), QPoint(440, 215)})
        COMPARE_PIXEL(shot, p, panelAt(p));

    // The guitar's sunken panel: see-through, its frame over the wood.
    const QImage low = element(u"PANEL_LOW", 0, QSize(145, 253), false);
    for (const QPoint p : {QPoint(1, 100), QPoint(143, 251), QPoint(70, 1)})
        COMPARE_PIXEL(shot, p + QPoint(8, 8), over(panelAt(p + QPoint(8, 8)), low.pixel(p)));

    // The About button has the focus (the window starts active, with or without a window
    // manager), which it shows in its hot look.
    const QImage about = element(u"BUTTON_BIG", 1, QSize(120, 33), true);
    for (const QPoint p : {QPoint(10, 16), QPoint(60, 4), QPoint(0, 0), QPoint(119, 32)})
        COMPARE_PIXEL(shot, p + QPoint(312, 220),
                      over(panelAt(p + QPoint(312, 220)), about.pixel(p)));

    // Tool buttons: string 1 normal (see-through face under its frame), Mute down.
    const QImage normal = element(u"TOOLBUTTON", 0, QSize(64, 60), true);
    const QImage down = element(u"TOOLBUTTON", 2, QSize(130, 60), true);
    const QPoint string1 = TunerProcess::stringButtonRect(1).topLeft();
    const QPoint mute = TunerProcess::muteButtonRect().topLeft();
    for (const QPoint p : {QPoint(5, 30), QPoint(32, 2), QPoint(60, 57)}) {
        COMPARE_PIXEL(shot, string1 + p, over(panelAt(string1 + p), normal.pixel(p)));
        COMPARE_PIXEL(shot, mute + p, over(panelAt(mute + p), down.pixel(p)));
    }
    // ... and their glyphs on top, black, one pixel further right and down while down.
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            black += shot.pixel(mute + QPoint(46 + 1 + x, 10 + 1 + y)) == qRgb(0, 0, 0);
    QVERIFY2(black > 100, qPrintable(QString::number(black)));

    // The ticked check box: every opaque pixel of the glyph's normal frame, at the left margin.
    const SkinPicture* box = skin.picture(u"GLOBALINFO", u"BOXCHECKED");
    QVERIFY(box);
    const QImage glyph = box->frame(0).keyed;
    const QPoint boxAt(312 + 17, 8 + 168 + (20 - glyph.height()) / 2);
    int opaque = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255) {
                ++opaque;
                COMPARE_PIXEL(shot, boxAt + QPoint(x, y), glyph.pixel(x, y) | 0xff000000u);
            }
    QVERIFY(opaque > 50);

    // The upper bar's thumb at position 0: the normal frame stretched to 11 x 23.
    const SkinPicture* thumb = skin.picture(u"TRACKBAR", u"SLIDERMASK");
    QVERIFY(thumb);
    QImage stretched(11, 23, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    {
        QPainter painter(&stretched);
        paintGlyph(painter, *thumb, SkinState::Normal, stretched.rect());
    }
    const QPoint thumbAt(312 + 8 + 8, 8 + 23 + 2);
    opaque = 0;
    for (int y = 0; y < stretched.height(); ++y)
        for (int x = 0; x < stretched.width(); ++x)
            if (qAlpha(stretched.pixel(x, y)) == 255) {
                ++opaque;
                COMPARE_PIXEL(shot, thumbAt + QPoint(x, y), stretched.pixel(x, y));
            }
    QVERIFY(opaque > 50);
}

void TunerLookTest::aboutButtonLightsUpUnderThePointer()
{
    const QImage hot = element(u"BUTTON_BIG", 1, QSize(120, 33), true);
    const QPoint face(312 + 10, 220 + 16);
    const QRgb lit = over(panelAt(face), hot.pixel(10, 16));
    // The focus shows in that look too: Tab takes it from the About button first.
    QVERIFY(desktop::key({QStringLiteral("Tab")}));
    QTRY_VERIFY_WITH_TIMEOUT(lit != grabMain().pixel(face), 10000);
    QVERIFY(desktop::movePointer(m_window, TunerProcess::aboutButton()));
    QTRY_COMPARE_WITH_TIMEOUT(grabMain().pixel(face), lit, 5000);
    QVERIFY(desktop::movePointer(m_window, TunerProcess::restingPlace()));
    const QImage normal = element(u"BUTTON_BIG", 0, QSize(120, 33), true);
    QTRY_COMPARE_WITH_TIMEOUT(grabMain().pixel(face), over(panelAt(face), normal.pixel(10, 16)),
                              5000);
}

void TunerLookTest::aboutWindowWearsTheTheme()
{
    QVERIFY(desktop::click(m_window, TunerProcess::aboutButton()));
    desktop::ClientWindow about;
    QTRY_VERIFY_WITH_TIMEOUT(!(about = m_tuner->aboutWindow()).isEmpty(), 5000);
    const QImage panel = element(u"PANEL", 0, QSize(288, 192), false);
    auto panelAt = [&](QPoint p) { return over(m_windowColor, panel.pixel(p)); };
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = desktop::grab(about).convertToFormat(QImage::Format_RGB32)).pixel(3, 170) ==
            panelAt({3, 170}),
        5000);
    for (const QPoint p : {QPoint(0, 0), QPoint(287, 191), QPoint(100, 160), QPoint(150, 188)})
        COMPARE_PIXEL(shot, p, panelAt(p));

    // The two title labels in the skin's light text colour (stored 12249087).
    const QRgb light = m_skin.prepared().effectLabelColor().rgb();
    QCOMPARE(light, qRgb(255, 231, 186));
    int lightPixels = 0;
    for (int y = 7 + 16; y < 7 + 16 + 32; ++y)
        for (int x = 8 + 48; x < 8 + 48 + 162; ++x)
            lightPixels += shot.pixel(x, y) == light;
    QVERIFY2(lightPixels > 100, qPrintable(QString::number(lightPixels)));

    QVERIFY(desktop::click(about, TunerProcess::aboutOkButton()));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop::isViewable(about.id), 5000);
}

QTEST_MAIN(TunerLookTest)
#include "TunerLookTest.moc"
