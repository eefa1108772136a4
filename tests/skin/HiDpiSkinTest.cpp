// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set by the test's environment) the skin's
// frames, title-bar buttons and track-bar thumbs are drawn from the master bitmap doubled at
// build time: sharper than the 1x art enlarged pixel by pixel, yet the same picture, with its
// key-colour holes where the 1x art has them.

#include "EmbeddedPictures.h"
#include "SkinManager.h"
#include "SkinPainter.h"
#include "SkinPicture.h"
#include "StoredTheme.h"
#include "WindowDecoration.h"

#include <QPainter>
#include <QTest>

#include <functional>

using namespace sonaveld;

namespace {

/// The program's theme with its compiled-in pictures, the 2x ones made at build time included.
ThemeSource themeWithArt()
{
    return {.records = storedTheme(),
            .picture = [](QStringView name) { return imaging::embeddedPicture(name); },
            .picture2x =
                [](QStringView name) {
                    const qsizetype slash = name.indexOf(u'/');
                    return imaging::hiDpiPicture(name.left(slash), name.mid(slash + 1));
                }};
}

using Paint = std::function<void(QPainter&)>;

/// What `paint` draws over nothing on a device of `ratio`, as an image of size * ratio pixels.
QImage paintAt(QSize size, qreal ratio, const Paint& paint)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

QImage nearestDoubling(const QImage& image)
{
    return image.scaled(image.size() * 2);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

Q_DECLARE_METATYPE(Paint)

class HiDpiSkinTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void artIsSharpAndTheSamePicture_data();
    void artIsSharpAndTheSamePicture();
    void holesMatchThe1xOnes_data();
    void holesMatchThe1xOnes();
    void windowFrameFromTheDoubledArt();

private:
    void addElements(bool frameOnly);

    SkinManager m_manager{nullptr, themeWithArt()};
    const PreparedSkin& skin() const { return m_manager.prepared(); }
};

void HiDpiSkinTest::initTestCase()
{
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
    QVERIFY(!skin().isEmpty());
    const SkinPicture* close = skin().picture(u"GLOBALINFO", u"BICONCLOSE");
    QVERIFY(close && close->hasHiDpi());
    QCOMPARE(close->frame(0, 2.0).keyed.devicePixelRatio(), 2.0);
    QCOMPARE(close->frame(0, 2.0).keyed.deviceIndependentSize(), QSizeF(17, 16));
}

// Each themed picture drawn as the program draws it: `frameOnly` leaves out the section's fill,
// whose gradient and wood are enlarged smoothly rather than doubled by the art scaler.
void HiDpiSkinTest::addElements(bool frameOnly)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Paint>("paint");
    auto element = [this, frameOnly](const char* section, const char* property, int state,
                                     QSize size, bool fills, bool onParent = true) {
        const SectionLook* look = frameOnly ? nullptr : skin().look(QString::fromLatin1(section));
        const SkinPicture* frame =
            skin().picture(QString::fromLatin1(section), QString::fromLatin1(property));
        QVERIFY(frame);
        const ElementRequest request{.look = look,
                                     .frame = frame,
                                     .state = SkinState(state),
                                     .size = size,
                                     .fillsInterior = fills,
                                     .onParentBackground = onParent};
        QTest::addRow("%s %s %d", section, property, state)
            << size << Paint([request](QPainter& p) { paintElement(p, {}, request); });
    };
    auto glyph = [this](const char* section, const char* property, int state, QSize size) {
        const SkinPicture* picture =
            skin().picture(QString::fromLatin1(section), QString::fromLatin1(property));
        QVERIFY(picture);
        QTest::addRow("%s %d", property, state)
            << size << Paint([picture, state, size](QPainter& p) {
                   paintGlyph(p, *picture, SkinState(state), QRect(QPoint(0, 0), size));
               });
    };
    element("FORM", "BORDERSMASK", 1, QSize(120, 90), false, false);
    element("FORMTITLE", "BORDERSMASK", 0, QSize(120, 20), false);
    element("FORMTITLE", "BORDERSMASK", 1, QSize(120, 20), false);
    element("BUTTON_BIG", "BORDERSMASK", 2, QSize(75, 25), true);
    element("SPEEDBUTTON", "BORDERSMASK", 1, QSize(45, 36), true);
    element("PANEL_LOW", "BORDERSMASK", 0, QSize(60, 50), false);
    for (int state : {0, 1, 2}) {
        glyph("GLOBALINFO", "BICONCLOSE", state, QSize(17, 16));
        glyph("GLOBALINFO", "BICONMIN", state, QSize(17, 16));
        glyph("TRACKBAR", "SLIDERMASK", state, QSize(11, 21));
    }
    glyph("GLOBALINFO", "BOXCHECKED", 1, QSize(16, 18));
}

void HiDpiSkinTest::artIsSharpAndTheSamePicture_data()
{
    addElements(true);
}

void HiDpiSkinTest::artIsSharpAndTheSamePicture()
{
    QFETCH(QSize, size);
    QFETCH(Paint, paint);
    const QImage small = paintAt(size, 1, paint);
    const QImage sharp = paintAt(size, 2, paint);
    QCOMPARE(sharp.size(), small.size() * 2);
    const QImage doubled = nearestDoubling(small);
    // Where edges run diagonally and where shading runs the doubled art has pixels of its own:
    // it is not the 1x art enlarged pixel by pixel.
    int own = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            own += sharp.pixel(x, y) != doubled.pixel(x, y);
    QVERIFY2(own >= 8, qPrintable(QStringLiteral("%1 pixels differ").arg(own)));
    // Yet it is the same picture: each 2 x 2 block averages to about its 1x pixel (a frame cut
    // from the wrong place, or shifted by a pixel, is far off along every edge).
    int off = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int sum[4] = {};
            for (int q = 0; q < 4; ++q) {
                const QRgb p = sharp.pixel(2 * x + q % 2, 2 * y + q / 2);
                sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
            }
            const QRgb mean = qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4);
            off += channelDistance(mean, small.pixel(x, y)) > 32;
        }
    const int pixels = small.width() * small.height();
    QVERIFY2(off <= pixels / 50, qPrintable(QStringLiteral("%1 of %2 off").arg(off).arg(pixels)));
}

void HiDpiSkinTest::holesMatchThe1xOnes_data()
{
    addElements(false);
}

void HiDpiSkinTest::holesMatchThe1xOnes()
{
    QFETCH(QSize, size);
    QFETCH(Paint, paint);
    const QImage small = paintAt(size, 1, paint);
    const QImage sharp = paintAt(size, 2, paint);
    // Every pixel the 1x element leaves clear (the key colour's holes) is clear in all four of
    // its 2x pixels, and every pixel it covers is covered in all four.
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x) {
            const bool clear = qAlpha(small.pixel(x / 2, y / 2)) == 0;
            if ((qAlpha(sharp.pixel(x, y)) == 0) != clear)
                QFAIL(qPrintable(QStringLiteral("2x pixel %1,%2 is %3 where 1x is %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(qAlpha(sharp.pixel(x, y)))
                                     .arg(qAlpha(small.pixel(x / 2, y / 2)))));
        }
}

void HiDpiSkinTest::windowFrameFromTheDoubledArt()
{
    // The window frame as a window paints it (WindowDecoration::paintFrame on a 2x device) is
    // the element rendered at 2x, edge by edge: not its 1x picture enlarged.
    const WindowDecoration decoration(&skin());
    const QSize outer(160, 120);
    QPalette palette;
    const QImage shown =
        paintAt(outer, 2, [&](QPainter& p) { decoration.paintFrame(p, outer, true, palette); });
    ElementRequest request = decoration.frameRequest(outer, true);
    request.devicePixelRatio = 2;
    QImage element = elementPicture(request).toImage();
    QCOMPARE(element.devicePixelRatio(), 2.0);
    element.setDevicePixelRatio(1);
    element = element.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int border = decoration.borderWidth() * 2;
    QVERIFY(border > 0);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool onEdge = x < border || y < border || x >= shown.width() - border ||
                                y >= shown.height() - border;
            QCOMPARE(shown.pixel(x, y), onEdge ? element.pixel(x, y) : 0u);
        }
}

QTEST_MAIN(HiDpiSkinTest)
#include "HiDpiSkinTest.moc"
