// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The skin painter, pixel by pixel on small fixtures: frames cut from a tiny master bitmap, the
// composition of an element's fill, its transparency and its frame, glyphs and text contours.

#include "SkinPainter.h"
#include "FrameLayout.h"
#include "SectionLook.h"
#include "SkinManager.h"
#include "SkinPicture.h"
#include "Theme.h"
#include "ThemeFiles.h"

#include <QPainter>
#include <QTest>

using namespace sonaveld;

namespace {

constexpr QRgb kKey = 0xffff00ff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kWhite = 0xffffffff;

quint32 colorRef(QRgb c)
{
    return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16;
}

ImageRecord record(int left, int top, int right, int bottom, int count, int maskType,
                   int borderWidth = 0, int stretchMode = 1)
{
    ImageRecord r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    r.imageCount = count;
    r.maskType = maskType;
    r.borderWidth = borderWidth;
    r.stretchMode = stretchMode;
    return r;
}

// A 6 x 6 master bitmap with distinct colours per piece: one 6 x 3 frame with its mask below.
// Column c, row r of the frame holds qRgb(10 * c + 1, 10 * r + 1, 100); the top-left corner
// pixel and the top side's first pixel hold the key colour; the mask is black but for three
// pixels of the bottom row (grey 128, white) and the middle row's last pixel (white).
QImage maskedMaster()
{
    QImage m(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            m.setPixel(x, y, qRgb(10 * x + 1, 10 * y + 1, 100));
    m.setPixel(0, 0, kKey);
    m.setPixel(2, 0, kKey);
    for (int y = 3; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            m.setPixel(x, y, qRgb(0, 0, 0));
    m.setPixel(1, 5, qRgb(128, 128, 128));
    m.setPixel(2, 5, qRgb(255, 255, 255));
    m.setPixel(5, 4, qRgb(255, 255, 255));
    return m;
}

// A 9 x 3 master bitmap of three plain 3 x 3 frames, each filled with its own colour and one key
// pixel in its centre; frame 1's corners are keyed too.
QImage plainMaster()
{
    QImage m(9, 3, QImage::Format_RGB32);
    const QRgb colours[] = {kRed, kGreen, kBlue};
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                m.setPixel(3 * f + x, y, colours[f]);
    for (int f = 0; f < 3; ++f)
        m.setPixel(3 * f + 1, 1, kKey);
    m.setPixel(3, 0, kKey);
    return m;
}

StateLook plainLook(QRgb color, int transparency = 0)
{
    StateLook s;
    s.color = QColor::fromRgb(color);
    s.transparency = transparency;
    return s;
}

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

} // namespace

class SkinPainterTest : public QObject
{
    Q_OBJECT
private slots:
    void maskedFramesTakeTheirAlphaFromTheMask();
    void plainFramesKeyOnlyWhereDrawnWhole();
    void picturesOutsideTheMasterAreMissing();
    void framePieces_data();
    void framePieces();
    void fill_data();
    void fill();
    void fillIsTheWeightedSumAtEveryPixel_data();
    void fillIsTheWeightedSumAtEveryPixel();
    void gradientRunsAcrossWhenTheFirstGroupSaysSo();
    void transparencyLetsTheParentShow_data();
    void transparencyLetsTheParentShow();
    void maskedCornersShowTheParentSidesTheFill();
    void middlePieceOnlyForElementsThatFillTheirInterior();
    void sidesRepeatOrStretch();
    void glyphsAreDrawnWholeAndStretched();
    void contoursGoFirstInTheirOrder();
    void blendMixesTwoPicturesLinearly();
    void storedThemeLooksAndPictures();
    void partOfAnElementIsThatPartOfTheWhole_data();
    void partOfAnElementIsThatPartOfTheWhole();
    void elementPicturesAreCachedBySectionStateAndSize();
    void elementsKeptInPartsPaintAsTheWhole_data();
    void elementsKeptInPartsPaintAsTheWhole();
};

void SkinPainterTest::maskedFramesTakeTheirAlphaFromTheMask()
{
    const SkinPicture p = cutSkinPicture(record(0, 0, 6, 6, 1, 1), maskedMaster());
    QCOMPARE(p.frames.size(), 1);
    QCOMPARE(p.frameSize, QSize(6, 3));
    const QImage& f = p.frame(0).keyed;
    QCOMPARE(f.pixel(3, 1), qRgba(31, 11, 100, 255)); // mask black: covers
    QCOMPARE(qAlpha(f.pixel(1, 2)), 127);             // mask grey 128
    QCOMPARE(f.pixel(2, 2), 0u);                      // mask white: lets through
    QCOMPARE(f.pixel(5, 1), 0u);
    // Key colour: transparent wherever it is, and remembered as a hole.
    QCOMPARE(f.pixel(0, 0), 0u);
    QCOMPARE(f.pixel(2, 0), 0u);
    QCOMPARE(qAlpha(p.frame(0).holes.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(p.frame(0).holes.pixel(1, 0)), 0);
    // A state past the only frame takes it.
    QCOMPARE(&p.frame(2), &p.frame(0));
}

void SkinPainterTest::plainFramesKeyOnlyWhereDrawnWhole()
{
    const SkinPicture p = cutSkinPicture(record(0, 0, 9, 3, 3, 0), plainMaster());
    QCOMPARE(p.frames.size(), 3);
    QCOMPARE(p.frame(1).plain.pixel(1, 1), kKey); // sides and middle copy the key as it is
    QCOMPARE(p.frame(1).keyed.pixel(1, 1), 0u);   // corners and glyphs let it through
    QCOMPARE(p.frame(1).keyed.pixel(0, 1), kGreen);
    QVERIFY(p.frame(1).holes.isNull());
    QCOMPARE(p.frame(7).plain.pixel(0, 0), kBlue); // past the last frame: the last
}

void SkinPainterTest::picturesOutsideTheMasterAreMissing()
{
    QVERIFY(cutSkinPicture(record(3, 0, 12, 3, 3, 0), plainMaster()).isEmpty());
    QVERIFY(cutSkinPicture(record(0, 0, 9, 3, 0, 0), plainMaster()).isEmpty());
    QVERIFY(cutSkinPicture(record(0, 0, 9, 1, 3, 1), plainMaster()).isEmpty()); // no mask row
    QVERIFY(cutSkinPicture(record(0, 0, 9, 3, 3, 0), QImage()).isEmpty());
}

void SkinPainterTest::framePieces_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<QSize>("element");
    QTest::addColumn<bool>("withMiddle");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QRect>("bottomRightCorner"); // source rect
    QTest::addColumn<QRect>("bottomRightTarget");
    QTest::addColumn<QRect>("topSideTarget");

    QTest::newRow("thirds, with middle")
        << QSize(21, 21) << 0 << QSize(100, 50) << true << 9 << QRect(14, 14, 7, 7)
        << QRect(93, 43, 7, 7) << QRect(7, 0, 86, 7);
    QTest::newRow("thirds, without middle")
        << QSize(21, 21) << 0 << QSize(100, 50) << false << 8 << QRect(14, 14, 7, 7)
        << QRect(93, 43, 7, 7) << QRect(7, 0, 86, 7);
    QTest::newRow("border width 4 of 45")
        << QSize(45, 45) << 4 << QSize(100, 50) << false << 8 << QRect(41, 41, 4, 4)
        << QRect(96, 46, 4, 4) << QRect(4, 0, 92, 4);
    QTest::newRow("border width above a third")
        << QSize(6, 6) << 4 << QSize(20, 20) << false << 8 << QRect(4, 4, 2, 2)
        << QRect(18, 18, 2, 2) << QRect(2, 0, 16, 2);
    // Smaller than two corners: each corner takes at most half, the first the larger half.
    QTest::newRow("element smaller than two corners")
        << QSize(21, 21) << 0 << QSize(9, 6) << true << 4 << QRect(17, 18, 4, 3)
        << QRect(5, 3, 4, 3) << QRect();
}

void SkinPainterTest::framePieces()
{
    QFETCH(QSize, frame);
    QFETCH(int, borderWidth);
    QFETCH(QSize, element);
    QFETCH(bool, withMiddle);
    const QVector<FramePiece> pieces =
        sonaveld::framePieces(frame, borderWidth, element, withMiddle);
    QTEST(int(pieces.size()), "pieces");
    const FramePiece& last = pieces.last();
    QCOMPARE(last.kind, FramePiece::Kind::Corner);
    QTEST(last.source, "bottomRightCorner");
    QTEST(last.target, "bottomRightTarget");
    QRect topSide;
    for (const FramePiece& p : pieces)
        if (p.kind == FramePiece::Kind::HorizontalSide && p.target.top() == 0)
            topSide = p.target;
    QTEST(topSide, "topSideTarget");
    // The pieces cover the element exactly once (the interior only with the middle).
    QImage cover(element, QImage::Format_Grayscale8);
    cover.fill(0);
    for (const FramePiece& p : pieces)
        for (int y = p.target.top(); y <= p.target.bottom(); ++y)
            for (int x = p.target.left(); x <= p.target.right(); ++x)
                cover.scanLine(y)[x] += 1;
    int covered = 0;
    for (int y = 0; y < element.height(); ++y)
        for (int x = 0; x < element.width(); ++x) {
            QVERIFY(cover.scanLine(y)[x] <= 1);
            covered += cover.scanLine(y)[x];
        }
    if (withMiddle)
        QCOMPARE(covered, element.width() * element.height());
}

void SkinPainterTest::fill_data()
{
    // A 2 x 1 pattern of red and blue; a gradient from black to white over 3 rows; green colour.
    QTest::addColumn<int>("imagePercent");
    QTest::addColumn<int>("gradientPercent");
    QTest::addColumn<QString>("gradientText");
    QTest::addColumn<bool>("withPattern");
    QTest::addColumn<QRgb>("topLeft");     // pattern red, gradient black
    QTest::addColumn<QRgb>("bottomRight"); // pattern blue, gradient white

    const QString blackToWhite = QStringLiteral("0;16777215;100;0;0");
    QTest::newRow("shares 0: colour") << 0 << 0 << blackToWhite << true << kGreen << kGreen;
    QTest::newRow("shares 120: colour") << 60 << 60 << blackToWhite << true << kGreen << kGreen;
    QTest::newRow("shares 100: no colour")
        << 50 << 50 << blackToWhite << true << qRgb(128, 0, 0) << qRgb(128, 128, 255);
    QTest::newRow("shares 70: colour in the rest")
        << 30 << 40 << blackToWhite << true << qRgb(77, 77, 0) << qRgb(102, 179, 179);
    QTest::newRow("pattern only") << 100 << 0 << blackToWhite << true << kRed << kBlue;
    QTest::newRow("gradient only") << 0 << 100 << blackToWhite << true << qRgb(0, 0, 0) << kWhite;
    QTest::newRow("missing pattern: colour")
        << 50 << 50 << blackToWhite << false << qRgb(0, 128, 0) << qRgb(128, 255, 128);
    QTest::newRow("empty gradient text: colour")
        << 50 << 50 << QStringLiteral(" ") << true << qRgb(128, 128, 0) << qRgb(0, 128, 128);
}

void SkinPainterTest::fill()
{
    QFETCH(int, imagePercent);
    QFETCH(int, gradientPercent);
    QFETCH(QString, gradientText);
    QFETCH(bool, withPattern);
    StateLook look = plainLook(kGreen);
    look.imagePercent = imagePercent;
    look.gradientPercent = gradientPercent;
    look.gradient = parseGradient(gradientText);
    if (withPattern) {
        look.pattern = QImage(2, 1, QImage::Format_RGB32);
        look.pattern.setPixel(0, 0, kRed);
        look.pattern.setPixel(1, 0, kBlue);
    }
    const QImage fill = renderFill(look, QSize(3, 3));
    QTEST(at(fill, 0, 0), "topLeft");
    QTEST(at(fill, 1, 2), "bottomRight");
    // The pattern repeats from the top-left corner.
    QCOMPARE(at(fill, 2, 0), at(fill, 0, 0));
}

void SkinPainterTest::fillIsTheWeightedSumAtEveryPixel_data()
{
    QTest::addColumn<int>("imagePercent");
    QTest::addColumn<int>("gradientPercent");
    QTest::addColumn<QString>("gradientText");

    // Down, as the window's panel; across, each column its own weights.
    const QString down = QStringLiteral("3368652;1089776;100;0;0");
    const QString across = QStringLiteral("3368652;1089776;100;1;0");
    QTest::newRow("half and half, down") << 50 << 50 << down;
    QTest::newRow("colour in the rest, down") << 37 << 41 << down;
    QTest::newRow("pattern nearly alone, down") << 99 << 1 << down;
    QTest::newRow("pattern a trace, down") << 1 << 99 << down;
    QTest::newRow("pattern alone") << 100 << 0 << down;
    QTest::newRow("colour in the rest, across") << 37 << 41 << across;
}

void SkinPainterTest::fillIsTheWeightedSumAtEveryPixel()
{
    QFETCH(int, imagePercent);
    QFETCH(int, gradientPercent);
    QFETCH(QString, gradientText);
    // Every channel value from 0 to 255 in the pattern, which is narrower than the fill (so it
    // repeats mid-row) and of an odd width (rows that do not split into groups of four).
    StateLook look = plainLook(qRgb(200, 17, 93));
    look.imagePercent = imagePercent;
    look.gradientPercent = gradientPercent;
    look.gradient = parseGradient(gradientText);
    look.pattern = QImage(37, 7, QImage::Format_RGB32);
    for (int y = 0; y < look.pattern.height(); ++y)
        for (int x = 0; x < look.pattern.width(); ++x) {
            const int n = (y * look.pattern.width() + x) * 3;
            look.pattern.setPixel(x, y, qRgb(n % 256, (n + 85) % 256, 255 - n % 256));
        }
    const QSize size(101, 9);
    const bool runsAcross = gradientText.section(u';', 3, 3) == u"1";
    const QVector<quint32> line =
        gradientLine(look.gradient, runsAcross ? size.width() : size.height());
    const int rest = 100 - imagePercent - gradientPercent;
    const QRgb color = look.color.rgb();

    const QImage fill = renderFill(look, size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb wood =
                look.pattern.pixel(x % look.pattern.width(), y % look.pattern.height());
            const quint32 g = line[runsAcross ? x : y]; // red in the lowest byte
            auto channel = [&](int pattern, int shift, int own) {
                return (pattern * imagePercent + int((g >> shift) & 0xff) * gradientPercent +
                        own * rest + 50) /
                       100;
            };
            const QRgb expected =
                qRgb(channel(qRed(wood), 0, qRed(color)), channel(qGreen(wood), 8, qGreen(color)),
                     channel(qBlue(wood), 16, qBlue(color)));
            if (at(fill, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2): %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(at(fill, x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
}

void SkinPainterTest::gradientRunsAcrossWhenTheFirstGroupSaysSo()
{
    StateLook look = plainLook(kGreen);
    look.gradientPercent = 100;
    look.gradient = parseGradient(u"0;16777215;100;1;0");
    const QImage fill = renderFill(look, QSize(3, 2));
    QCOMPARE(at(fill, 0, 1), qRgb(0, 0, 0));
    QCOMPARE(at(fill, 2, 0), kWhite);
}

void SkinPainterTest::transparencyLetsTheParentShow_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("onParent");
    QTest::addColumn<QRgb>("pixel"); // premultiplied

    QTest::newRow("opaque") << 0 << true << kRed;
    QTest::newRow("half") << 1 << true << qRgba(0, 0, 128, 128);
    QTest::newRow("see-through") << 2 << true << QRgb(0);
    QTest::newRow("see-through, no parent") << 2 << false << qRgb(0, 0, 255);
}

void SkinPainterTest::transparencyLetsTheParentShow()
{
    QFETCH(int, state);
    QFETCH(bool, onParent);
    SectionLook section;
    section.normal = plainLook(kRed, 0);
    section.hot = plainLook(kBlue, state == 1 ? 50 : 100);
    const QImage picture = renderElement({.look = &section,
                                          .state = SkinState(state),
                                          .size = QSize(4, 4),
                                          .onParentBackground = onParent});
    QTEST(at(picture, 2, 2), "pixel");
}

void SkinPainterTest::maskedCornersShowTheParentSidesTheFill()
{
    const SkinPicture frame = cutSkinPicture(record(0, 0, 6, 6, 1, 1), maskedMaster());
    SectionLook section;
    section.normal = plainLook(kGreen);
    const QImage picture = renderElement({.look = &section, .frame = &frame, .size = QSize(10, 5)});
    QCOMPARE(at(picture, 0, 0), 0u);     // key in a corner: the parent shows
    QCOMPARE(at(picture, 2, 0), kGreen); // key on a side: the element's own fill
    QCOMPARE(at(picture, 1, 0), qRgb(11, 1, 100));
    // The bottom row's grey-masked pixel mixes frame and fill half and half.
    const QRgb mixed = at(picture, 1, 4);
    QVERIFY2(qAbs(qRed(mixed) - 5) <= 1 && qAbs(qGreen(mixed) - 138) <= 1,
             qPrintable(QString::number(mixed, 16)));
}

void SkinPainterTest::middlePieceOnlyForElementsThatFillTheirInterior()
{
    SectionLook section;
    section.normal = plainLook(kWhite);
    // Thirds of a 9-pixel plain frame: the middle piece is red's centre, the key colour.
    const SkinPicture thirds = cutSkinPicture(record(0, 0, 9, 3, 3, 0), plainMaster());
    ElementRequest request{.look = &section, .frame = &thirds, .size = QSize(5, 5)};
    QCOMPARE(at(renderElement(request), 2, 2), kWhite);
    request.fillsInterior = true;
    QCOMPARE(at(renderElement(request), 2, 2), kKey); // middle pieces copy the key as it is
    // A plain frame with a border width never draws its middle.
    SkinPicture bordered = thirds;
    bordered.borderWidth = 1;
    request.frame = &bordered;
    QCOMPARE(at(renderElement(request), 2, 2), kWhite);
}

void SkinPainterTest::sidesRepeatOrStretch()
{
    // A 3 x 1 frame row: left corner red, side green, right corner blue; the top side along a
    // wide element is the same green whether repeated or stretched; what differs shows on a
    // 6 x 3 frame whose side is two pixels, red then blue.
    QImage master(6, 3, QImage::Format_RGB32);
    master.fill(kWhite);
    master.setPixel(2, 0, kRed);
    master.setPixel(3, 0, kBlue);
    SkinPicture plain = cutSkinPicture(record(0, 0, 6, 3, 1, 0, 0, 1), master);
    QVERIFY(plain.stretch);
    QImage stretched = renderElement({.frame = &plain, .size = QSize(8, 3)});
    // Side 2 pixels -> 4: each source pixel twice.
    QCOMPARE(at(stretched, 2, 0), kRed);
    QCOMPARE(at(stretched, 3, 0), kRed);
    QCOMPARE(at(stretched, 4, 0), kBlue);
    plain.stretch = false;
    const QImage repeated = renderElement({.frame = &plain, .size = QSize(8, 3)});
    QCOMPARE(at(repeated, 2, 0), kRed);
    QCOMPARE(at(repeated, 3, 0), kBlue);
    QCOMPARE(at(repeated, 4, 0), kRed);
}

void SkinPainterTest::glyphsAreDrawnWholeAndStretched()
{
    const SkinPicture glyph = cutSkinPicture(record(0, 0, 9, 3, 3, 0), plainMaster());
    QImage target(6, 6, QImage::Format_RGB32);
    target.fill(kWhite);
    QPainter painter(&target);
    paintGlyph(painter, glyph, SkinState::Hot, QRect(0, 0, 3, 3));
    paintGlyph(painter, glyph, SkinState::Down, QRect(0, 3, 6, 3)); // twice as wide
    painter.end();
    QCOMPARE(at(target, 0, 0), kWhite); // frame 1's keyed corner
    QCOMPARE(at(target, 1, 1), kWhite); // its keyed centre: a whole glyph keys everywhere
    QCOMPARE(at(target, 2, 2), kGreen);
    QCOMPARE(at(target, 0, 4), kBlue);
    QCOMPARE(at(target, 2, 4), kWhite); // the key, stretched over two columns
    QCOMPARE(at(target, 3, 4), kWhite);
    QCOMPARE(at(target, 5, 4), kBlue);
}

void SkinPainterTest::contoursGoFirstInTheirOrder()
{
    // Each copy is drawn where a reference rendering of the text alone, shifted, has ink; a
    // later copy covers an earlier one, and the text covers them all.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString text = QStringLiteral("HX");
    const QRect rect(2, 2, 30, 18);
    const QRgb colours[] = {kRed, kGreen, kBlue, qRgb(255, 255, 0)};
    const QPoint shifts[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    auto ink = [&](QPoint shift) {
        QImage image(34, 22, QImage::Format_RGB32);
        image.fill(kWhite);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(rect.translated(shift), Qt::AlignLeft | Qt::AlignTop, text);
        return image;
    };
    QImage expected(34, 22, QImage::Format_RGB32);
    expected.fill(kWhite);
    for (int i = 0; i <= 4; ++i) {
        const QImage mask = ink(i < 4 ? shifts[i] : QPoint());
        const QRgb colour = i < 4 ? colours[i] : qRgb(1, 2, 3);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (mask.pixel(x, y) != kWhite)
                    expected.setPixel(x, y, colour);
    }
    FontColors colors;
    colors.text = colorRef(qRgb(1, 2, 3));
    for (int i = 0; i < 4; ++i)
        colors.contours[size_t(i)] = colorRef(colours[i]);
    QImage painted(34, 22, QImage::Format_RGB32);
    painted.fill(kWhite);
    QPainter painter(&painted);
    painter.setFont(font);
    paintSkinText(painter, rect, Qt::AlignLeft | Qt::AlignTop, text, colors);
    painter.end();
    QCOMPARE(painted, expected);

    // A contour of -1 is left out.
    colors.contours = {-1, -1, -1, -1};
    painted.fill(kWhite);
    painter.begin(&painted);
    painter.setFont(font);
    paintSkinText(painter, rect, Qt::AlignLeft | Qt::AlignTop, text, colors);
    painter.end();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            QVERIFY(painted.pixel(x, y) == kWhite || painted.pixel(x, y) == qRgb(1, 2, 3));
}

void SkinPainterTest::blendMixesTwoPicturesLinearly()
{
    QImage from(1, 1, QImage::Format_ARGB32_Premultiplied);
    from.fill(qRgba(200, 0, 0, 255));
    QImage to(1, 1, QImage::Format_ARGB32_Premultiplied);
    to.fill(qRgba(0, 0, 0, 0));
    const QRgb half = blendPictures(from, to, 0.5).pixel(0, 0);
    QCOMPARE(qAlpha(half), 128);
    QCOMPARE(qRed(half), 100); // premultiplied: half the red
    QCOMPARE(blendPictures(from, to, 0).pixel(0, 0), from.pixel(0, 0));
    QCOMPARE(blendPictures(from, to, 1).pixel(0, 0), to.pixel(0, 0));
}

void SkinPainterTest::partOfAnElementIsThatPartOfTheWhole_data()
{
    // Sections of the stored theme with what a part must get right: the wood tiled from the
    // element's corner (FORM, PANEL), a gradient across or down it (FORMTITLE, BUTTON_BIG),
    // masked corners with holes, repeated sides and the middle piece (BUTTON_BIG).
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("state");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fillsInterior");
    QTest::addColumn<QRect>("part");
    const QSize window(453, 296);
    QTest::newRow("window frame, top edge, hot")
        << "FORM" << 1 << window << false << QRect(0, 0, 453, 4);
    QTest::newRow("window frame, right edge")
        << "FORM" << 0 << window << false << QRect(449, 4, 4, 288);
    QTest::newRow("window frame, bottom edge")
        << "FORM" << 0 << window << false << QRect(0, 292, 453, 4);
    QTest::newRow("panel, off the tile's grid")
        << "PANEL" << 0 << QSize(445, 268) << false << QRect(37, 101, 150, 77);
    QTest::newRow("title bar, middle")
        << "FORMTITLE" << 1 << QSize(445, 20) << false << QRect(100, 3, 200, 15);
    QTest::newRow("button, a corner and a side")
        << "BUTTON_BIG" << 2 << QSize(120, 33) << true << QRect(0, 2, 50, 31);
}

void SkinPainterTest::partOfAnElementIsThatPartOfTheWhole()
{
    QFETCH(QString, section);
    QFETCH(int, state);
    QFETCH(QSize, size);
    QFETCH(bool, fillsInterior);
    QFETCH(QRect, part);
    const SkinManager manager(nullptr, testing::themeFiles());
    const PreparedSkin& skin = manager.prepared();
    const ElementRequest request{.look = skin.look(section),
                                 .frame = skin.picture(section, u"BORDERSMASK"),
                                 .state = SkinState(state),
                                 .size = size,
                                 .fillsInterior = fillsInterior};
    QVERIFY(request.look);
    const QImage alone = renderElement(request, part);
    QCOMPARE(alone.size(), part.size());
    QCOMPARE(alone, renderElement(request).copy(part));
    QCOMPARE(elementPicture(request, part).toImage().convertToFormat(alone.format()), alone);
}

void SkinPainterTest::storedThemeLooksAndPictures()
{
    const SkinManager manager(nullptr, testing::themeFiles());
    const PreparedSkin& skin = manager.prepared();
    QVERIFY(!skin.isEmpty());
    QCOMPARE(skin.look(u"panel"), skin.look(u"PANEL"));
    QVERIFY(!skin.look(u""));
    QVERIFY(!skin.look(u"NOSUCHSECTION"));

    // Tool buttons take SPEEDBUTTON's frames through their parent and are see-through when
    // normal; their normal image share has no picture behind it.
    const SkinPicture* toolFrame = skin.picture(u"TOOLBUTTON", u"BORDERSMASK");
    QVERIFY(toolFrame);
    QCOMPARE(toolFrame, skin.picture(u"SPEEDBUTTON", u"BORDERSMASK"));
    QCOMPARE(toolFrame->frameSize, QSize(45, 36));
    QCOMPARE(toolFrame->frames.size(), 3);
    const SectionLook* tool = skin.look(u"TOOLBUTTON");
    QCOMPARE(tool->normal.transparency, 100);
    QVERIFY(tool->normal.pattern.isNull());
    const QImage normal = renderElement({.look = tool, .size = QSize(64, 60)});
    QCOMPARE(at(normal, 30, 30), 0u);

    // The tool bars' section has no frame; the channel has a single frame.
    QVERIFY(!skin.picture(u"CHECKBOX", u"BORDERSMASK"));
    QCOMPARE(skin.picture(u"TRACKBAR", u"SLIDERCHANNEL")->frames.size(), 1);
    QCOMPARE(skin.picture(u"GROUPBOX", u"BORDERSMASK")->borderWidth, 2);

    // Panel: half wood, half gradient, no trace of its white colour.
    const SectionLook* panel = skin.look(u"PANEL");
    QCOMPARE(panel->normal.pattern.size(), QSize(398, 145));
    const QImage fill = renderFill(panel->normal, QSize(20, 100));
    const QVector<quint32> line = gradientLine(panel->normal.gradient, 100);
    for (const QPoint p : {QPoint(0, 0), QPoint(13, 57), QPoint(19, 99)}) {
        const QRgb wood = panel->normal.pattern.pixel(p);
        const quint32 g = line[p.y()];
        const QRgb expected = qRgb((qRed(wood) * 50 + int(g & 0xff) * 50 + 50) / 100,
                                   (qGreen(wood) * 50 + int((g >> 8) & 0xff) * 50 + 50) / 100,
                                   (qBlue(wood) * 50 + int((g >> 16) & 0xff) * 50 + 50) / 100);
        QCOMPARE(fill.pixel(p), expected);
    }

    QCOMPARE(skin.windowColor(), QColor(157, 131, 87));
    QCOMPARE(skin.effectLabelColor().rgb(), qRgb(255, 231, 186)); // stored as 12249087
    QCOMPARE(skin.look(u"BUTTON_BIG")->fade.iterations, 5);
    QVERIFY(skin.look(u"BUTTON_BIG")->fade.enabled);
}

void SkinPainterTest::elementPicturesAreCachedBySectionStateAndSize()
{
    const SkinManager manager(nullptr, testing::themeFiles());
    const PreparedSkin& skin = manager.prepared();
    const ElementRequest button{.look = skin.look(u"BUTTON_BIG"),
                                .frame = skin.picture(u"BUTTON_BIG", u"BORDERSMASK"),
                                .size = QSize(120, 33),
                                .fillsInterior = true};
    QImage target(130, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    const int before = renderedElementCount();
    paintElement(painter, {}, button);
    paintElement(painter, {}, button);
    QCOMPARE(renderedElementCount(), before + 1);
    ElementRequest hot = button;
    hot.state = SkinState::Hot;
    paintElement(painter, {}, hot);
    paintElement(painter, QPoint(3, 3), hot);
    QCOMPARE(renderedElementCount(), before + 2);
    ElementRequest wider = button;
    wider.size = QSize(121, 33);
    paintElement(painter, {}, wider);
    QCOMPARE(renderedElementCount(), before + 3);
}

void SkinPainterTest::elementsKeptInPartsPaintAsTheWhole_data()
{
    // A see-through element is drawn as its frame's four edges, and a filled one of a window's
    // size is rendered for the exposed part alone: either must put exactly the pixels of the
    // whole element where it is drawn, whatever part is exposed.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("exposed"); // in the target; empty: all of it
    const QPoint at(7, 5);
    QTest::newRow("sunken panel, whole") << "PANEL_LOW" << QSize(145, 253) << QRect();
    QTest::newRow("sunken panel, across an inner corner")
        << "PANEL_LOW" << QSize(145, 253) << QRect(at + QPoint(5, 8), QSize(40, 30));
    QTest::newRow("sunken panel, inside only")
        << "PANEL_LOW" << QSize(145, 253) << QRect(at + QPoint(40, 40), QSize(30, 30));
    QTest::newRow("group box, right edge")
        << "GROUPBOX" << QSize(121, 195) << QRect(at + QPoint(100, 20), QSize(21, 50));
    QTest::newRow("window's panel, whole") << "PANEL" << QSize(445, 268) << QRect();
    QTest::newRow("window's panel, a button's place")
        << "PANEL" << QSize(445, 268) << QRect(at + QPoint(312, 220), QSize(120, 33));
    QTest::newRow("window's panel, past its corner")
        << "PANEL" << QSize(445, 268) << QRect(at + QPoint(430, 250), QSize(40, 40));
}

void SkinPainterTest::elementsKeptInPartsPaintAsTheWhole()
{
    QFETCH(QString, section);
    QFETCH(QSize, size);
    QFETCH(QRect, exposed);
    const SkinManager manager(nullptr, testing::themeFiles());
    const PreparedSkin& skin = manager.prepared();
    const ElementRequest request{
        .look = skin.look(section), .frame = skin.picture(section, u"BORDERSMASK"), .size = size};
    QVERIFY(request.look && request.frame);
    const QPoint at(7, 5);
    QImage background(size + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, (x / 3 + y / 3) % 2 ? qRgb(10, 200, 30) : qRgb(90, 0, 140));
    QImage whole = background;
    {
        QPainter painter(&whole);
        painter.drawImage(at, renderElement(request));
    }
    QImage drawn = background;
    {
        QPainter painter(&drawn);
        paintElement(painter, at, request, exposed);
    }
    const QRect compared = exposed.isEmpty() ? drawn.rect() : exposed & drawn.rect();
    for (int y = compared.top(); y <= compared.bottom(); ++y)
        for (int x = compared.left(); x <= compared.right(); ++x)
            if (drawn.pixel(x, y) != whole.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
}

QTEST_MAIN(SkinPainterTest)
#include "SkinPainterTest.moc"
