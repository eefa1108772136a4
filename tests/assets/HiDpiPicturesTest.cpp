// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set by the test's environment) the guitar
// and the glyphs on screen are the pictures drawn at 2x, pixel for pixel, not the 1x ones
// enlarged; the title bar and its buttons come from the theme's doubled art.

#include "EmbeddedPictures.h"
#include "PictureBox.h"
#include "PngReader.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "ThemedPanel.h"
#include "ThemedToolBar.h"
#include "TitleBar.h"
#include "ToolButton.h"
#include "Unit1.h"
#include "WindowFrame.h"

#include <QTest>

using namespace sonaveld;
using namespace sonaveld::testing;
using sonaveld::imaging::decodePng;

namespace {

QImage straightPicture(QStringView name)
{
    return decodePng(ResourceCatalog::find(u"PNG", name))
        .image.convertToFormat(QImage::Format_ARGB32);
}

// The pixel of `small` under device pixel (x, y) of its image enlarged twice, pixel by pixel.
QRgb enlarged(const QImage& small, int x, int y)
{
    return small.pixel(x / 2, y / 2);
}

} // namespace

class HiDpiPicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void guitarIsTheSharpPicture();
    void glyphIsTheSharpGlyph();
    void titleButtonsAreNotEnlarged();

private:
    RecordingSound m_sound;
    RecordingVolume m_volume;
};

void HiDpiPicturesTest::initTestCase()
{
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
    QVERIFY(imaging::hasHiDpiScreen());
}

void HiDpiPicturesTest::guitarIsTheSharpPicture()
{
    TForm1 form({m_sound, m_volume});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage sharp = straightPicture(u"GUITAR_MAIN_2X");
    const QImage small = straightPicture(u"GUITAR_MAIN");
    QCOMPARE(sharp.size(), small.size() * 2);
    QCOMPARE(form.Image1->hiDpiPicture().size(), sharp.size());

    // Where the 2x picture is opaque the screen shows exactly it. Among those pixels, the ones
    // where the enlarged 1x picture would show something else tell the two apart.
    const QImage shown = form.Image1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    int opaque = 0;
    int telling = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width() && x < sharp.width(); ++x) {
            const QRgb want = sharp.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            QVERIFY2(shown.pixel(x, y) == want,
                     qPrintable(QStringLiteral("at %1, %2: %3 where %4 belongs")
                                    .arg(x)
                                    .arg(y)
                                    .arg(shown.pixel(x, y), 8, 16)
                                    .arg(want, 8, 16)));
            telling += enlarged(small, x, y) != want ? 1 : 0;
        }
    QVERIFY(opaque > 1000);
    QVERIFY2(telling > opaque / 10, qPrintable(QString::number(telling)));
}

void HiDpiPicturesTest::glyphIsTheSharpGlyph()
{
    TForm1 form({m_sound, m_volume});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QVector<QImage> sharp = imaging::hiDpiButtonGlyphs();
    const QVector<QImage> small = imaging::buttonGlyphs();
    QCOMPARE(sharp.size(), 7);

    // String 3's glyph, the button up and the pointer away: black exactly where the 2x glyph
    // is, also where the enlarged 1x glyph would differ.
    ToolButton* button = form.ToolButton3;
    const QPoint origin = button->glyphOrigin() * 2;
    const QImage glyph = sharp[2].convertToFormat(QImage::Format_ARGB32);
    const QImage smallGlyph = small[2].convertToFormat(QImage::Format_ARGB32);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int telling = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const bool ink = qAlpha(glyph.pixel(x, y)) == 255;
            const bool black = (shown.pixel(origin + QPoint(x, y)) & 0xffffffu) == 0;
            QVERIFY2(ink == black, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            telling += (qAlpha(enlarged(smallGlyph, x, y)) == 255) != ink ? 1 : 0;
        }
    QVERIFY2(telling > 20, qPrintable(QString::number(telling)));
}

void HiDpiPicturesTest::titleButtonsAreNotEnlarged()
{
    TForm1 form({m_sound, m_volume});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A picture enlarged pixel by pixel is one colour in each 2 x 2 block of the screen; the
    // close and minimize buttons drawn from the doubled art have the cross's diagonals and the
    // buttons' round corners in finer steps.
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const TitleBar* bar = form.frame()->titleBar();
    for (TitleButtonKind kind : {TitleButtonKind::Close, TitleButtonKind::Minimize}) {
        const QRect button = bar->buttonRect(kind).translated(bar->pos());
        QVERIFY(!button.isEmpty());
        int finer = 0;
        for (int y = button.top(); y <= button.bottom(); ++y)
            for (int x = button.left(); x <= button.right(); ++x) {
                const QRgb corner = shown.pixel(2 * x, 2 * y);
                finer += shown.pixel(2 * x + 1, 2 * y) != corner ||
                         shown.pixel(2 * x, 2 * y + 1) != corner ||
                         shown.pixel(2 * x + 1, 2 * y + 1) != corner;
            }
        QVERIFY2(finer > 10, qPrintable(QString::number(finer)));
    }
}

QTEST_MAIN(HiDpiPicturesTest)
#include "HiDpiPicturesTest.moc"
