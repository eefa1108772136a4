// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pixel-art doubler's rule on tiny pictures drawn in text, and the master bitmap it makes.

#include "EdgeScale2x.h"
#include "MasterBitmap2x.h"
#include "MasterRegions.h"

#include <QTest>

using namespace pixelscale;

namespace {

constexpr QRgb kKey = 0xffff00ff;
constexpr QRgb kLight = 0xffdcc8a0;
constexpr QRgb kDark = 0xff3c2814;

// '.' light, '#' dark, 'k' the key colour, '0' to '9' a gentle grey ramp.
QImage picture(const QStringList& rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            QRgb pixel = kLight;
            if (c == u'#')
                pixel = kDark;
            else if (c == u'k')
                pixel = kKey;
            else if (c.isDigit())
                pixel = qRgb(120 + 4 * c.digitValue(), 120 + 4 * c.digitValue(),
                             120 + 4 * c.digitValue());
            image.setPixel(x, y, pixel);
        }
    return image;
}

QImage nearestDoubling(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32).scaled(image.size() * 2);
}

bool isKey(QRgb pixel)
{
    return (pixel | 0xff000000u) == kKey;
}

// A diagonal edge of a dark area: the staircase x + y >= 4.
const QStringList kStaircase = {"....#", "...##", "..###", ".####", "#####"};

} // namespace

class PixelScaleTest : public QObject
{
    Q_OBJECT
private slots:
    void keepsWhatIsNoDiagonalEdge_data();
    void keepsWhatIsNoDiagonalEdge();
    void smoothsDiagonalEdge();
    void interpolatesShading();
    void holesStayWholeHoles();
    void maskTakesTheColoursDecisions();
    void tileWrapsAround();
    void masterFramesAreDoubledOnTheirOwn();
    void masterHolesMatch();
};

void PixelScaleTest::keepsWhatIsNoDiagonalEdge_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("flat area") << QStringList{"....", "....", "....", "...."};
    QTest::newRow("straight edges")
        << QStringList{"......", "..####", "..####", "..####", "......", "......"};
    QTest::newRow("one-pixel line") << QStringList{".....", ".....", "#####", ".....", "....."};
    QTest::newRow("isolated pixel") << QStringList{".....", ".....", "..#..", ".....", "....."};
    QTest::newRow("hole in a flat area") << QStringList{".....", ".kk..", ".k...", "....."};
}

void PixelScaleTest::keepsWhatIsNoDiagonalEdge()
{
    QFETCH(QStringList, rows);
    const QImage source = picture(rows);
    QCOMPARE(scaled(source, kKey), nearestDoubling(source));
}

void PixelScaleTest::smoothsDiagonalEdge()
{
    const QImage source = picture(kStaircase);
    const QImage doubled = scaled(source, kKey);
    const QImage nearest = nearestDoubling(source);
    const QRgb half =
        qRgb((qRed(kLight) + qRed(kDark) + 1) / 2, (qGreen(kLight) + qGreen(kDark) + 1) / 2,
             (qBlue(kLight) + qBlue(kDark) + 1) / 2);
    // Along the inner steps (not at the picture's border, where the edge cannot be seen whole)
    // the light pixel's quarter towards the dark area and the dark pixel's quarter towards the
    // light one are halfway: the 2x edge runs diagonally, not in 2-pixel stairs.
    for (const QPoint light : {QPoint(2, 1), QPoint(1, 2)}) {
        QCOMPARE(QColor(doubled.pixel(2 * light.x() + 1, 2 * light.y() + 1)), QColor(half));
        const QPoint dark = light + QPoint(1, 0);
        QCOMPARE(QColor(doubled.pixel(2 * dark.x(), 2 * dark.y())), QColor(half));
    }
    // Every other quarter is as it was, and nothing but the two colours and their mean occurs.
    int mixed = 0;
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x) {
            const QRgb p = doubled.pixel(x, y);
            QVERIFY2(p == kLight || p == kDark || p == half, qPrintable(QString::number(p, 16)));
            if (p != nearest.pixel(x, y))
                ++mixed;
        }
    QVERIFY(mixed >= 4);
    // Mirrored, the same edge is smoothed the same way.
    QCOMPARE(scaled(source.mirrored(true, false), kKey), doubled.mirrored(true, false));
}

void PixelScaleTest::interpolatesShading()
{
    // A gentle ramp (4 grey levels a pixel) comes out in twice as many steps, each between its
    // neighbours, rather than in 2-pixel bands; beside a hard edge nothing is blurred.
    const QImage source = picture({"012345##", "012345##", "012345##"});
    const QImage doubled = scaled(source, kKey);
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 1; x < 11; ++x)
            QVERIFY2(qRed(doubled.pixel(x, y)) > qRed(doubled.pixel(x - 1, y)),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        for (int x = 11; x < 16; ++x)
            QCOMPARE(doubled.pixel(x, y), nearestDoubling(source).pixel(x, y));
    }
}

void PixelScaleTest::holesStayWholeHoles()
{
    // A dark shape on the key colour with diagonal sides, and the staircase with a hole in its
    // dark part: smoothing would blend into the holes if it were let.
    for (const QStringList& rows : {QStringList{"kkkkk", "kk#kk", "k###k", "kk#kk", "kkkkk"},
                                    QStringList{"....#", "...##", "..#k#", ".####", "#####"}}) {
        const QImage source = picture(rows);
        const QImage doubled = scaled(source, kKey);
        for (int y = 0; y < doubled.height(); ++y)
            for (int x = 0; x < doubled.width(); ++x) {
                const QRgb p = doubled.pixel(x, y);
                QCOMPARE(isKey(p), isKey(source.pixel(x / 2, y / 2)));
                // Nothing is mixed with the key colour: no magenta tint on the shape.
                if (!isKey(p))
                    QVERIFY(qRed(p) >= qBlue(p) && qGreen(p) >= qBlue(p) - 1);
            }
    }
}

void PixelScaleTest::maskTakesTheColoursDecisions()
{
    // A grey mask shaped like the colours (black under the dark area) doubled by the colours'
    // plan is shaped like the doubled colours: each mixed colour has its mask mixed alike.
    const QImage colours = picture(kStaircase);
    QImage mask(colours.size(), QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, colours.pixel(x, y) == kDark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const Plan p = plan(colours, colours.rect(), Edges::Clamp, kKey, mask, {});
    QImage doubledMask(mask.size() * 2, QImage::Format_RGB32);
    apply(p, mask, mask.rect(), doubledMask, {});
    const QImage doubledColours = scaled(colours, kKey);
    for (int y = 0; y < doubledMask.height(); ++y)
        for (int x = 0; x < doubledMask.width(); ++x) {
            const QRgb c = doubledColours.pixel(x, y);
            const int grey = qRed(doubledMask.pixel(x, y));
            const int expected = c == kDark ? 0 : (c == kLight ? 255 : 128);
            QCOMPARE(grey, expected);
        }
}

void PixelScaleTest::tileWrapsAround()
{
    // A diagonal stripe that runs out at one side of the tile and on at the other: doubled as a
    // tile, its ends are smoothed as the middle is, so the doubled tile repeats without a seam.
    const QImage tile = picture({"#...", ".#..", "..#.", "...#"});
    const Plan p = plan(tile, tile.rect(), Edges::Wrap, kKey);
    QImage doubled(tile.size() * 2, QImage::Format_RGB32);
    apply(p, tile, tile.rect(), doubled, {});
    // Shifting the tile by one pixel diagonally shifts its doubled picture by two.
    QImage shifted(tile.size(), QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            shifted.setPixel(x, y, tile.pixel((x + 1) % 4, (y + 1) % 4));
    QImage doubledShifted(doubled.size(), QImage::Format_RGB32);
    apply(plan(shifted, shifted.rect(), Edges::Wrap, kKey), shifted, shifted.rect(), doubledShifted,
          {});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(doubledShifted.pixel(x, y), doubled.pixel((x + 2) % 8, (y + 2) % 8));
    QVERIFY(doubled != nearestDoubling(tile));
}

void PixelScaleTest::masterFramesAreDoubledOnTheirOwn()
{
    const QImage master =
        QImage(QStringLiteral(SONAVELD_MASTER_BITMAP)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(master.size(), QSize(artgen::kMasterWidth, artgen::kMasterHeight));
    const QImage doubled = masterBitmap2x(master);
    QCOMPARE(doubled.size(), master.size() * 2);
    // Each frame of a picture is doubled as if it stood alone: nothing of the frame beside it
    // leaks in at its edges (the title buttons' three frames touch each other).
    auto holdsTile = [](const QRect& area) {
        for (const artgen::MasterRegion& r : artgen::kMasterRegions)
            if (artgen::isPattern(r) && artgen::regionArea(r).intersects(area))
                return true;
        return false;
    };
    int sharper = 0;
    for (const artgen::MasterRegion& r : artgen::kMasterRegions) {
        if (artgen::isPattern(r))
            continue;
        const QRect whole = artgen::regionArea(r);
        const QRect frame(whole.left(), whole.top(), whole.width() / r.frames,
                          whole.height() / (artgen::hasMaskHalf(r) ? 2 : 1));
        for (int i = 0; i < r.frames; ++i) {
            const QRect area = frame.translated(i * frame.width(), 0);
            const QImage colours = master.copy(area);
            auto inPlace = [&](const QRect& part) {
                return doubled.copy(QRect(part.topLeft() * 2, part.size() * 2));
            };
            QImage alone = scaled(colours, artgen::kKey);
            if (artgen::hasMaskHalf(r)) {
                // The mask, under the frame, by the plan made on both.
                const QRect maskArea = area.translated(0, frame.height());
                const QImage mask = master.copy(maskArea);
                const Plan p = plan(colours, colours.rect(), Edges::Clamp, artgen::kKey, mask, {});
                apply(p, colours, colours.rect(), alone, {});
                QImage maskAlone(alone.size(), QImage::Format_RGB32);
                apply(p, mask, mask.rect(), maskAlone, {});
                QVERIFY2(maskAlone == inPlace(maskArea), r.section.data());
            }
            // A tile lying inside a frame (the window frame's stripes) is doubled as a tile.
            if (!holdsTile(area))
                QVERIFY2(alone == inPlace(area), r.section.data());
            if (alone != nearestDoubling(colours))
                ++sharper;
        }
    }
    QVERIFY(sharper > 0);
}

void PixelScaleTest::masterHolesMatch()
{
    // The key-colour holes of every picture are where the 1x picture has them, block for block.
    const QImage master =
        QImage(QStringLiteral(SONAVELD_MASTER_BITMAP)).convertToFormat(QImage::Format_RGB32);
    const QImage doubled = masterBitmap2x(master);
    for (const artgen::MasterRegion& r : artgen::kMasterRegions) {
        const QRect area = artgen::regionArea(r);
        for (int y = area.top(); y < area.bottom() + 1; ++y)
            for (int x = area.left(); x < area.right() + 1; ++x)
                for (int q = 0; q < 4; ++q)
                    QCOMPARE(isKey(doubled.pixel(2 * x + q % 2, 2 * y + q / 2)),
                             isKey(master.pixel(x, y)));
    }
}

QTEST_GUILESS_MAIN(PixelScaleTest)
#include "PixelScaleTest.moc"
