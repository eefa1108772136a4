// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' own frame, title bar and window menu as the skin draws them, pixel by pixel, in
// both activation states.

#include "WindowDecoration.h"
#include "ColorRef.h"
#include "PreparedSkin.h"
#include "SkinManager.h"
#include "SkinPicture.h"
#include "ThemeFiles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using namespace sonaveld;

namespace {

// Opaque green under every drawing; any pixel still equal to it was left untouched.
constexpr QRgb kMarker = 0xff00ff00; // what lies under a decoration in these tests
// 445 by 20 is the bar used below. The button layout arithmetic in titleBarLayout is worked from
// these numbers.
constexpr QSize kBarSize{445, 20};

/// A caption font whose glyphs have hard edges, so text and contour pixels keep their colours.
QFont hardFont()
{
    // With antialiasing off, each glyph pixel is either fully the text or contour colour or
    // untouched, so exact colour searches work.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The painter is ended before the image is returned, so all painting is finished when callers read
// pixels.
template <typename Paint> QImage paintOver(QSize size, Paint paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kMarker);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

QRgb opaque(const QColor& c)
{
    // Sets full alpha, so the colour compares equal to pixels read from opaque images.
    return c.rgb() | 0xff000000u;
}

/// `over` drawn on `under` at `opacity`, as the painter blends (within rounding).
QRgb blend(QRgb under, QRgb over, qreal opacity)
{
    // The channels of `over` are taken as already scaled by its alpha, so only `opacity` weights
    // them, while `under` keeps a share of 1 − alpha·opacity. For an opaque pixel at 0.5, each
    // channel is the mean of the two. A fully transparent pixel with zero channels leaves `under`
    // as it was.
    const qreal a = qAlpha(over) / 255.0 * opacity;
    auto channel = [&](int u, int o) { return int(std::lround(o * opacity + u * (1 - a))); };
    return qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
                channel(qBlue(under), qBlue(over)));
}

bool near(QRgb a, QRgb b, int tolerance)
{
    // Alpha is not compared; the tolerance absorbs rounding in the painter's blending.
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

/// The bounding box of the pixels of colour `c`.
QRect pixelsOf(const QImage& image, QRgb c)
{
    // Unites 1 by 1 rectangles, so it returns an empty rectangle when no pixel matches. Matching
    // is exact, alpha included, so callers pass opaque colours.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Both ends of the range are included.
bool columnHas(const QImage& image, int x, int top, int bottom, QRgb c)
{
    for (int y = top; y <= bottom; ++y)
        if (image.pixel(x, y) == c)
            return true;
    return false;
}

bool rowHas(const QImage& image, int y, int left, int right, QRgb c)
{
    for (int x = left; x <= right; ++x)
        if (image.pixel(x, y) == c)
            return true;
    return false;
}

} // namespace

class WindowDecorationTest : public QObject
{
    Q_OBJECT
private slots:
    void frameIsTheFormElementAtItsEdges_data();
    void frameIsTheFormElementAtItsEdges();
    void titleBarIsTheFormTitleElement_data();
    void titleBarIsTheFormTitleElement();
    void captionColoursAndContourSides_data();
    void captionColoursAndContourSides();
    void buttonsByStateAtFullOrHalfStrength_data();
    void buttonsByStateAtFullOrHalfStrength();
    void titleBarLayout();
    void menuRows();
    void plainLookWithoutSkin();

private:
    // One manager, built from the test theme files, serves every test of this object; skin()
    // returns its prepared skin.
    SkinManager m_manager{nullptr, testing::themeFiles()};
    const PreparedSkin& skin() const { return m_manager.prepared(); }
};

void WindowDecorationTest::frameIsTheFormElementAtItsEdges_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("inactive") << false;
    QTest::newRow("active") << true;
}

// In both states, only a band 4 pixels wide (the border width) is painted: the interior keeps the
// marker and every other pixel equals the separately rendered element. Converting both images to
// RGB32 makes their pixels opaque, so they compare directly with kMarker.
void WindowDecorationTest::frameIsTheFormElementAtItsEdges()
{
    QFETCH(bool, active);
    const WindowDecoration decoration(&skin());
    QVERIFY(decoration.isSkinned());
    QCOMPARE(decoration.borderWidth(), 4); // FORM's BORDERSMASK: BorderWidth 4
    QVERIFY(decoration.keepsFrame());      // FORM's ReservedBoolean

    const QSize outer(453, 296);
    // The FORM section and its BORDERSMASK, hot while active, with nothing below and no middle.
    const ElementRequest request = decoration.frameRequest(outer, active);
    QCOMPARE(request.look, skin().look(u"FORM"));
    QCOMPARE(request.frame, skin().picture(u"FORM", u"BORDERSMASK"));
    QCOMPARE(request.state, active ? SkinState::Hot : SkinState::Normal);
    QVERIFY(!request.fillsInterior && !request.onParentBackground);

    const QImage element = renderElement(request).convertToFormat(QImage::Format_RGB32);
    const QImage shown = paintOver(outer, [&](QPainter& p) {
                             decoration.paintFrame(p, outer, active, {});
                         }).convertToFormat(QImage::Format_RGB32);
    const QRect inside = QRect(QPoint(0, 0), outer).adjusted(4, 4, -4, -4);
    for (int y = 0; y < outer.height(); ++y)
        for (int x = 0; x < outer.width(); ++x)
            QCOMPARE(shown.pixel(x, y), inside.contains(x, y) ? kMarker : element.pixel(x, y));

    // Its corners are the frame picture's own, where they are not the key colour.
    const QImage corner = request.frame->frame(0).keyed.convertToFormat(QImage::Format_ARGB32);
    // These offsets align the picture's bottom-right 4 by 4 corner with the window's bottom-right
    // corner.
    const QPoint far(corner.width() - 4, corner.height() - 4);
    const QPoint outerFar(outer.width() - 4, outer.height() - 4);
    int opaquePixels = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            if (qAlpha(corner.pixel(x, y)) == 255) {
                QCOMPARE(shown.pixel(x, y), corner.pixel(x, y));
                ++opaquePixels;
            }
            if (qAlpha(corner.pixel(far + QPoint(x, y))) == 255)
                QCOMPARE(shown.pixel(outerFar + QPoint(x, y)), corner.pixel(far + QPoint(x, y)));
        }
    // More than half of the 16 top-left pixels must be opaque, so the corner check cannot pass
    // without comparing anything.
    QVERIFY(opaquePixels > 8);
}

void WindowDecorationTest::titleBarIsTheFormTitleElement_data()
{
    frameIsTheFormElementAtItsEdges_data();
}

// A bar with no caption and no buttons must equal the FORMTITLE element painted alone, hot while
// active. A red channel on either side of 150 at row 8 tells the two gradients apart, and row 10
// must differ between the two states.
void WindowDecorationTest::titleBarIsTheFormTitleElement()
{
    QFETCH(bool, active);
    const WindowDecoration decoration(&skin());
    const QImage bar = paintOver(kBarSize, [&](QPainter& p) {
        decoration.paintTitleBar(p, {.size = kBarSize, .font = hardFont(), .active = active}, {});
    });
    const QImage element = paintOver(kBarSize, [&](QPainter& p) {
        paintElement(p, {},
                     {.look = skin().look(u"FORMTITLE"),
                      .frame = skin().picture(u"FORMTITLE", u"BORDERSMASK"),
                      .state = active ? SkinState::Hot : SkinState::Normal,
                      .size = kBarSize});
    });
    QCOMPARE(bar, element);

    // The gradients of the two states, top and bottom of the bar's middle column: the normal
    // one starts pale blue-white, the hot one dark brown.
    const int x = kBarSize.width() / 2;
    const QRgb top = bar.pixel(x, 8);
    QVERIFY2(active ? qRed(top) < 150 : qRed(top) > 150, qPrintable(QColor(top).name()));
    QVERIFY(bar.pixel(x, 10) !=
            paintOver(kBarSize, [&](QPainter& p) {
                decoration.paintTitleBar(
                    p, {.size = kBarSize, .font = hardFont(), .active = !active}, {});
            }).pixel(x, 10));
}

// Unpacked low byte first, these are the numbers in the title rows of the font colour test.
// 15925247 is (255, 255, 242) with contour 5419 = (43, 21, 0) in the first two contour places;
// 1863566 is (142, 111, 28) with contour 13562621 = (253, 242, 206) in the last two.
void WindowDecorationTest::captionColoursAndContourSides_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("contour");
    QTest::addColumn<bool>("contourUpLeft"); // else right and down
    QTest::newRow("active") << true << QColor(255, 255, 242) << QColor(43, 21, 0) << true;
    QTest::newRow("inactive") << false << QColor(142, 111, 28) << QColor(253, 242, 206) << false;
}

// The single upright stroke of "I" has straight edges, so the contour shows up in the column and
// row just outside the stroke. Up-left contours appear left of and above it and never right of or
// below it; the other setting is the reverse.
void WindowDecorationTest::captionColoursAndContourSides()
{
    QFETCH(bool, active);
    QFETCH(QColor, text);
    QFETCH(QColor, contour);
    QFETCH(bool, contourUpLeft);
    const WindowDecoration decoration(&skin());
    // A caption of one upright bar: its left, right, top and bottom edges are straight.
    const QImage bar = paintOver(kBarSize, [&](QPainter& p) {
        decoration.paintTitleBar(p,
                                 {.size = kBarSize,
                                  .caption = QStringLiteral("I"),
                                  .font = hardFont(),
                                  .active = active},
                                 {});
    });
    const QRect stroke = pixelsOf(bar, opaque(text));
    QVERIFY2(!stroke.isEmpty(), "no pixel of the caption's colour");
    QVERIFY(stroke.left() >= WindowDecoration::kCaptionIndent);
    const QRgb c = opaque(contour);
    const int top = stroke.top();
    const int bottom = stroke.bottom();
    QCOMPARE(columnHas(bar, stroke.left() - 1, top, bottom, c), contourUpLeft);
    QCOMPARE(rowHas(bar, top - 1, stroke.left(), stroke.right(), c), contourUpLeft);
    QCOMPARE(columnHas(bar, stroke.right() + 1, top, bottom, c), !contourUpLeft);
    QCOMPARE(rowHas(bar, bottom + 1, stroke.left(), stroke.right(), c), !contourUpLeft);
    // Bold, in the window's font.
    QVERIFY(WindowDecoration::captionFont(hardFont()).bold());
}

// Two kinds, three states and both activations give twelve rows; the kind travels as an int in the
// table.
void WindowDecorationTest::buttonsByStateAtFullOrHalfStrength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("active");
    for (const auto& [kind, name] : {std::pair{TitleButtonKind::Minimize, "minimise"},
                                     std::pair{TitleButtonKind::Close, "close"}})
        for (int state = 0; state <= 2; ++state)
            for (bool active : {true, false})
                QTest::addRow("%s, state %d, %s", name, state, active ? "active" : "inactive")
                    << int(kind) << state << active;
}

// The bar is painted twice: once without buttons as the background, and once with one button in
// the first button place. Each pixel of the glyph frame for the state must equal that frame
// blended over the background at full strength when active and half when inactive, within 2 per
// channel. The glyph is 17 by 16, as the place is, so the frame covers the place exactly.
void WindowDecorationTest::buttonsByStateAtFullOrHalfStrength()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(bool, active);
    const WindowDecoration decoration(&skin());
    const QRect place = WindowDecoration::buttonRects(kBarSize, 1).front();
    TitleBarView view{.size = kBarSize, .font = hardFont(), .active = active};
    const QImage under =
        paintOver(kBarSize, [&](QPainter& p) { decoration.paintTitleBar(p, view, {}); });
    view.buttons = {{TitleButtonKind(kind), place, SkinState(state)}};
    const QImage shown =
        paintOver(kBarSize, [&](QPainter& p) { decoration.paintTitleBar(p, view, {}); });

    const SkinPicture* glyph = skin().picture(
        u"GLOBALINFO",
        TitleButtonKind(kind) == TitleButtonKind::Minimize ? u"BICONMIN" : u"BICONCLOSE");
    QVERIFY(glyph);
    QCOMPARE(glyph->frameSize, QSize(17, 16));
    QCOMPARE(place.size(), glyph->frameSize);
    const QImage frame = glyph->frame(state).keyed.convertToFormat(QImage::Format_ARGB32);
    const qreal strength = active ? 1.0 : 0.5;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb expected =
                blend(under.pixel(place.topLeft() + QPoint(x, y)), frame.pixel(x, y), strength);
            const QRgb got = shown.pixel(place.topLeft() + QPoint(x, y));
            QVERIFY2(near(got, expected, 2),
                     qPrintable(QStringLiteral("(%1, %2): %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(got).name(), QColor(expected).name())));
        }
    // Nothing else of the bar changes.
    QCOMPARE(shown.copy(0, 0, place.left(), kBarSize.height()),
             under.copy(0, 0, place.left(), kBarSize.height()));
}

// The height is 20 for the small font: the 16-pixel buttons plus 2 above and 2 below. A large
// caption font instead sets it to the bold caption's line height plus 4. Close sits at 445 − 2 −
// 17 = 426, and Minimise one pixel further left at 408; both start at y 2, which centres 16 in 20.
void WindowDecorationTest::titleBarLayout()
{
    const WindowDecoration decoration(&skin());
    // At least the buttons with 2 pixels above and below; a large caption font makes it higher.
    QFont small = hardFont();
    QCOMPARE(decoration.titleHeight(small), 20);
    QFont large = small;
    large.setPixelSize(30);
    QCOMPARE(decoration.titleHeight(large),
             QFontMetrics(WindowDecoration::captionFont(large)).height() + 4);

    // Close at the right edge, Minimise to its left, both centred in height.
    const QVector<QRect> rects = WindowDecoration::buttonRects(kBarSize, 2);
    QCOMPARE(rects[0], QRect(445 - 2 - 17, 2, 17, 16));
    QCOMPARE(rects[1], QRect(445 - 2 - 17 - 1 - 17, 2, 17, 16));
    // A caption too long for the space before the buttons is cut short there.
    const QString caption(200, u'W');
    const QImage bar = paintOver(kBarSize, [&](QPainter& p) {
        decoration.paintTitleBar(
            p,
            {.size = kBarSize,
             .caption = caption,
             .font = small,
             .active = true,
             .buttons = {{TitleButtonKind::Close, rects[0], SkinState::Normal},
                         {TitleButtonKind::Minimize, rects[1], SkinState::Normal}}},
            {});
    });
    // 0xfffffff2 is the active caption colour (255, 255, 242). None of its pixels may lie from the
    // caption's limit, kCaptionMargin before Minimise, to the right edge.
    QVERIFY(!pixelsOf(bar, 0xfffffff2).isEmpty());
    const int captionEnd = rects[1].left() - WindowDecoration::kCaptionMargin;
    QVERIFY(pixelsOf(bar.copy(captionEnd, 0, 445 - captionEnd, 20), 0xfffffff2).isEmpty());
}

// The highlighted row must equal MENUITEM's hot element at a point 30 pixels from its right end
// and at its top-left corner. Its white text has contour pixels (128, 64, 0) in the column right
// of it.
void WindowDecorationTest::menuRows()
{
    const WindowDecoration decoration(&skin());
    const QSize size(160, 22);
    const QRect row(QPoint(0, 0), size);
    auto paintRow = [&](const MenuRowView& view) {
        return paintOver(size,
                         [&](QPainter& p) { decoration.paintMenuRow(p, view, hardFont(), {}); });
    };

    // The highlighted row: MENUITEM's hot element with its frame, white text, contours right and
    // down in (128, 64, 0).
    const QImage hot = paintRow({.rect = row, .text = QStringLiteral("I"), .highlighted = true});
    const QImage element = paintOver(size, [&](QPainter& p) {
        paintElement(p, {},
                     {.look = skin().look(u"MENUITEM"),
                      .frame = skin().picture(u"MENUITEM", u"BORDERSMASK"),
                      .state = SkinState::Hot,
                      .size = size});
    });
    QCOMPARE(hot.pixel(size.width() - 30, 11), element.pixel(size.width() - 30, 11));
    QCOMPARE(hot.pixel(0, 0), element.pixel(0, 0));
    const QRect white = pixelsOf(hot, 0xffffffff);
    QVERIFY(!white.isEmpty());
    QVERIFY(columnHas(hot, white.right() + 1, white.top(), white.bottom(), qRgb(128, 64, 0)));

    // Other rows draw only their text, in (60, 36, 0); a greyed one at half strength; the
    // shortcut text at the right.
    const QImage normal =
        paintRow({.rect = row, .text = QStringLiteral("I"), .shortcut = QStringLiteral("I")});
    const QRect text = pixelsOf(normal, qRgb(60, 36, 0));
    QVERIFY(text.left() >= WindowDecoration::kMenuTextIndent);
    QVERIFY(text.right() > size.width() - WindowDecoration::kMenuShortcutMargin - 10);
    QCOMPARE(normal.pixel(size.width() / 2, 11), kMarker);
    // A disabled row, even when highlighted, paints no element. Its text colour never appears at
    // full strength; a text pixel is that colour blended at half strength over the marker.
    const QImage greyed =
        paintRow({.rect = row, .text = QStringLiteral("I"), .enabled = false, .highlighted = true});
    QVERIFY(pixelsOf(greyed, qRgb(60, 36, 0)).isEmpty());
    QVERIFY(near(greyed.pixel(text.left(), text.center().y()), blend(kMarker, qRgb(60, 36, 0), 0.5),
                 2));
    QCOMPARE(greyed.pixel(size.width() / 2, 11), kMarker); // a greyed row never lights up

    // The menu's background is MAINMENU's, opaque.
    const QImage menu = paintOver(QSize(120, 100), [&](QPainter& p) {
        decoration.paintMenuBackground(p, QSize(120, 100), {});
    });
    // No marker pixel may remain, so MAINMENU's background covers the whole area.
    QVERIFY(pixelsOf(menu, kMarker).isEmpty());
}

// Without a skin the bar takes the palette: an active bar is filled with Highlight and draws white
// pixels for its caption and button. A view that leaves .active unset must paint with the Inactive
// group's Mid colour.
void WindowDecorationTest::plainLookWithoutSkin()
{
    const WindowDecoration plain(nullptr);
    QVERIFY(!plain.isSkinned());
    QCOMPARE(plain.borderWidth(), WindowDecoration::kPlainBorder);
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(10, 20, 200));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Mid, QColor(120, 120, 120));
    const QImage active = paintOver(kBarSize, [&](QPainter& p) {
        plain.paintTitleBar(
            p,
            {.size = kBarSize,
             .caption = QStringLiteral("I"),
             .font = hardFont(),
             .active = true,
             .buttons = {{TitleButtonKind::Close, QRect(420, 2, 17, 16), SkinState::Normal}}},
            palette);
    });
    QCOMPARE(active.pixel(200, 10), qRgb(10, 20, 200));
    QVERIFY(!pixelsOf(active, 0xffffffff).isEmpty());
    const QImage inactive = paintOver(kBarSize, [&](QPainter& p) {
        plain.paintTitleBar(p, {.size = kBarSize, .font = hardFont()}, palette);
    });
    QCOMPARE(inactive.pixel(200, 10), qRgb(120, 120, 120));
}

// QTEST_MAIN creates a GUI application, which painting text with QFont needs. The other two tests
// use the GUI-less main instead.
QTEST_MAIN(WindowDecorationTest)
#include "WindowDecorationTest.moc"
