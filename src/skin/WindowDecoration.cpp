// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDecoration.h"

#include "ColorRef.h"
#include "FrameLayout.h"
#include "PreparedSkin.h"
#include "SectionLook.h"
#include "SkinPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace sonaveld {

namespace {

// Section and property names that the constructor asks the prepared skin for.
constexpr auto kFrameSection = u"FORM";
constexpr auto kTitleSection = u"FORMTITLE";
constexpr auto kGlyphSection = u"GLOBALINFO";
constexpr auto kMenuSection = u"MAINMENU";
constexpr auto kItemSection = u"MENUITEM";
constexpr auto kFrameProperty = u"BORDERSMASK";

/// Title buttons are drawn at half strength while their window is inactive.
constexpr qreal kInactiveButtonOpacity = 0.5;

/// The four edges of a window of `outer` size with a frame `border` thick.
QVector<QRect> edges(QSize outer, int border)
{
    // The top and bottom strips span the full width, and the side strips fit between them, so each
    // corner belongs to the top or bottom edge. For example, outer 200x100 with border 4 gives
    // (0,0,200,4), (0,96,200,4), (0,4,4,92) and (196,4,4,92).
    const int w = outer.width();
    const int h = outer.height();
    return {QRect(0, 0, w, border), QRect(0, h - border, w, border),
            QRect(0, border, border, h - 2 * border),
            QRect(w - border, border, border, h - 2 * border)};
}

// Only the text colour is set; every other field of FontColors keeps its default.
FontColors plainColors(const QColor& text)
{
    FontColors colors;
    colors.text = toColorRef(text);
    return colors;
}

} // namespace

WindowDecoration::WindowDecoration(const PreparedSkin* skin)
{
    // With no skin, or an empty one, every look and picture member keeps its initial value. Each
    // lookup below can still come back null, so the painting methods check before use.
    if (!skin || skin->isEmpty())
        return;
    m_frameLook = skin->look(kFrameSection);
    m_frame = skin->picture(kFrameSection, kFrameProperty);
    m_titleLook = skin->look(kTitleSection);
    m_titleFrame = skin->picture(kTitleSection, kFrameProperty);
    m_minimize = skin->picture(kGlyphSection, u"BICONMIN");
    m_close = skin->picture(kGlyphSection, u"BICONCLOSE");
    m_menuLook = skin->look(kMenuSection);
    m_menuFrame = skin->picture(kMenuSection, kFrameProperty);
    m_itemLook = skin->look(kItemSection);
    m_itemFrame = skin->picture(kItemSection, kFrameProperty);
}

int WindowDecoration::borderWidth() const
{
    // Without a frame picture, a skinned window has no border, and an unskinned one gets
    // kPlainBorder.
    if (!m_frame)
        return isSkinned() ? 0 : kPlainBorder;
    // As thick as the frame's corner pieces on an element large enough for whole corners.
    const QSize large = m_frame->frameSize * 3;
    const QVector<FramePiece> pieces =
        framePieces(m_frame->frameSize, m_frame->borderWidth, large, false);
    return pieces.isEmpty() ? 0 : pieces.front().target.width();
}

QFont WindowDecoration::captionFont(const QFont& windowFont)
{
    // Bold copy of the window's font; used for both measuring and painting, so the height and the
    // elision agree with what is drawn.
    QFont font = windowFont;
    font.setBold(true);
    return font;
}

int WindowDecoration::titleHeight(const QFont& windowFont) const
{
    const int line = QFontMetrics(captionFont(windowFont)).height();
    // The taller of two needs: a button with its margins above and below, or one caption line with
    // its margins.
    return std::max(kButtonSize.height() + 2 * kButtonMargin, line + 2 * kCaptionMargin);
}

QVector<QRect> WindowDecoration::buttonRects(QSize barSize, int count)
{
    // Buttons are laid out from right to left, so the first rect is the rightmost one,
    // kButtonMargin in from the edge. Vertical centring uses integer division, so an odd spare
    // pixel falls below. A count of 0 gives no rects.
    QVector<QRect> rects;
    int right = barSize.width() - kButtonMargin;
    const int top = (barSize.height() - kButtonSize.height()) / 2;
    for (int i = 0; i < count; ++i) {
        rects.push_back(QRect(QPoint(right - kButtonSize.width(), top), kButtonSize));
        right -= kButtonSize.width() + kButtonGap;
    }
    return rects;
}

QRect WindowDecoration::captionRect(QSize size, int buttonsLeft)
{
    // The caption stops kCaptionMargin short of the leftmost button or of the bar's end. Its width
    // is clamped at 0 when the buttons reach into the indent.
    const int right = std::min(size.width(), buttonsLeft) - kCaptionMargin;
    return QRect(kCaptionIndent, 0, std::max(0, right - kCaptionIndent), size.height());
}

ElementRequest WindowDecoration::frameRequest(QSize outer, bool active) const
{
    // A window's frame has nothing below it, and never draws its middle piece.
    return {.look = m_frameLook,
            .frame = m_frame,
            .state = skinState({.active = active}),
            .size = outer,
            .fillsInterior = false,
            .onParentBackground = false};
}

bool WindowDecoration::keepsFrame() const
{
    // False when the skin has no FORM look.
    return m_frameLook && m_frameLook->keepsFrame;
}

QVector<QRect> WindowDecoration::frameEdges(QSize outer) const
{
    return edges(outer, borderWidth());
}

void WindowDecoration::paintFrame(QPainter& painter, QSize outer, bool active,
                                  const QPalette& palette) const
{
    if (isSkinned()) {
        // Each edge is rendered alone, as it lies in the frame of the whole window; from the
        // 2x art on a screen of a higher pixel ratio, smoothly where that ratio is not 2.
        ElementRequest frame = frameRequest(outer, active);
        // With no paint device, a pixel ratio of 1 is assumed.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        frame.devicePixelRatio = ratio;
        // Smoothing is off when the art is drawn at scale 1 or exactly at the device ratio, where
        // pixels map one to one. It is on otherwise, such as on a 1.5 ratio screen.
        const bool smooth = renderScale(frame) != 1 && renderScale(frame) != ratio;
        // save() and restore() keep the smoothing hint from reaching what the caller paints next.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        // Each edge is drawn at its own top-left. keepsFrame() selects elementPicture(); otherwise
        // the edge is rendered to an image and converted.
        for (const QRect& edge : frameEdges(outer))
            painter.drawPixmap(edge.topLeft(),
                               keepsFrame() ? elementPicture(frame, edge)
                                            : QPixmap::fromImage(renderElement(frame, edge)));
        painter.restore();
        return;
    }
    // A plain raised frame in the window's colour.
    const int border = borderWidth();
    for (const QRect& edge : edges(outer, border))
        painter.fillRect(edge, palette.color(QPalette::Window));
    const QRect outline(QPoint(0, 0), outer);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(outline.topLeft(), outline.topRight());
    painter.drawLine(outline.topLeft(), outline.bottomLeft());
    painter.setPen(palette.color(QPalette::Shadow));
    painter.drawLine(outline.bottomLeft(), outline.bottomRight());
    painter.drawLine(outline.topRight(), outline.bottomRight());
}

FontColors WindowDecoration::captionColors(bool active) const
{
    // With no title look, default font colours are returned.
    return m_titleLook ? m_titleLook->forState(skinState({.active = active})).font : FontColors{};
}

FontColors WindowDecoration::menuRowColors(bool highlighted) const
{
    return m_itemLook ? m_itemLook->forState(skinState({.hovered = highlighted})).font
                      : FontColors{};
}

const SkinPicture* WindowDecoration::glyph(TitleButtonKind kind) const
{
    // Any kind other than Minimize takes the close glyph.
    return kind == TitleButtonKind::Minimize ? m_minimize : m_close;
}

void WindowDecoration::paintPlainButton(QPainter& painter, const TitleButtonView& button,
                                        const QPalette& palette) const
{
    // Shrinking by one pixel keeps the outline inside button.rect, since QRect's right() and
    // bottom() are inclusive.
    const QRect r = button.rect.adjusted(0, 0, -1, -1);
    painter.fillRect(button.rect, button.state == SkinState::Hot ? palette.color(QPalette::Light)
                                                                 : palette.color(QPalette::Button));
    // A pressed button swaps light and shadow, which makes it look sunken.
    const bool sunken = button.state == SkinState::Down;
    painter.setPen(palette.color(sunken ? QPalette::Shadow : QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette.color(sunken ? QPalette::Light : QPalette::Shadow));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 2));
    // The glyph box is inset 5 pixels at the sides and 4 at the top and bottom. Minimize draws a
    // bar along its bottom; every other kind draws an X.
    const QRect glyph = r.adjusted(5, 4, -5, -4);
    if (button.kind == TitleButtonKind::Minimize) {
        painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
    } else {
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.bottomLeft(), glyph.topRight());
    }
}

void WindowDecoration::paintTitleBar(QPainter& painter, const TitleBarView& bar,
                                     const QPalette& palette) const
{
    const SkinState state = skinState({.active = bar.active});
    FontColors colors;
    // Skinned bars draw the title element from the origin. Plain ones use Highlight or Mid, taken
    // from the palette group that matches the window's activity.
    if (isSkinned()) {
        paintElement(
            painter, {},
            {.look = m_titleLook, .frame = m_titleFrame, .state = state, .size = bar.size});
        colors = captionColors(bar.active);
    } else {
        const QPalette::ColorGroup group = bar.active ? QPalette::Active : QPalette::Inactive;
        painter.fillRect(QRect(QPoint(0, 0), bar.size),
                         palette.color(group, bar.active ? QPalette::Highlight : QPalette::Mid));
        colors = plainColors(
            palette.color(group, bar.active ? QPalette::HighlightedText : QPalette::WindowText));
    }

    // Starting at the bar's width means that with no buttons the caption runs to the right end,
    // less its margin.
    int buttonsLeft = bar.size.width();
    for (const TitleButtonView& button : bar.buttons) {
        buttonsLeft = std::min(buttonsLeft, button.rect.left());
        painter.save();
        // The opacity is set inside save(), so it is undone after each button.
        if (!bar.active)
            painter.setOpacity(kInactiveButtonOpacity);
        // A skinned bar still falls back to a plain button when the skin lacks that glyph's
        // picture.
        if (const SkinPicture* picture = isSkinned() ? glyph(button.kind) : nullptr)
            paintGlyph(painter, *picture, button.state, button.rect);
        else
            paintPlainButton(painter, button, palette);
        painter.restore();
    }

    const QFont font = captionFont(bar.font);
    const QRect caption = captionRect(bar.size, buttonsLeft);
    // Text too long for the caption rect is cut at the right with an ellipsis.
    const QString text =
        QFontMetrics(font).elidedText(bar.caption, Qt::ElideRight, caption.width());
    painter.setFont(font);
    paintSkinText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text,
                  colors);
}

void WindowDecoration::paintMenuBackground(QPainter& painter, QSize size,
                                           const QPalette& palette) const
{
    // Without a MAINMENU look, the pop-up gets a window-coloured fill with a one-pixel shadow
    // outline just inside its edges.
    if (!m_menuLook) {
        painter.fillRect(QRect(QPoint(0, 0), size), palette.color(QPalette::Window));
        painter.setPen(palette.color(QPalette::Shadow));
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
        return;
    }
    // A pop-up has nothing below it.
    paintElement(
        painter, {},
        {.look = m_menuLook, .frame = m_menuFrame, .size = size, .onParentBackground = false});
}

namespace {

// A tick in the row's left margin, in the text's colour.
void paintMenuTick(QPainter& painter, const QRect& row, const QColor& color)
{
    // The tick is centred in the left text indent. The 0.5 offset puts its middle on a pixel
    // centre for the antialiased stroke.
    const QPointF mid(row.left() + WindowDecoration::kMenuTextIndent / 2.0, row.center().y() + 0.5);
    QPainterPath tick;
    tick.moveTo(mid + QPointF(-4.0, 0.0));
    tick.lineTo(mid + QPointF(-1.5, 2.5));
    tick.lineTo(mid + QPointF(4.0, -3.5));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.restore();
}

// A small triangle at the row's right end: the row opens a menu.
void paintMenuArrow(QPainter& painter, const QRect& row, const QColor& color)
{
    // The arrow is centred in the right shortcut margin, one pixel left of its middle, and points
    // right.
    const qreal x = row.right() - WindowDecoration::kMenuShortcutMargin / 2.0 - 1.0;
    const qreal y = row.center().y() + 0.5;
    const QPointF points[] = {{x - 3.0, y - 4.0}, {x + 1.0, y}, {x - 3.0, y + 4.0}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(points, 3);
    painter.restore();
}

} // namespace

void WindowDecoration::paintMenuRow(QPainter& painter, const MenuRowView& row, const QFont& font,
                                    const QPalette& palette) const
{
    // Here "skinned" means only that a MENUITEM look exists, independent of isSkinned().
    const bool skinned = m_itemLook != nullptr;
    if (row.separator) {
        const int y = row.rect.center().y();
        const QColor dark =
            skinned ? fromColorRef(quint32(std::max<qint64>(0, menuRowColors(false).text)))
                    : palette.color(QPalette::Shadow);
        painter.save();
        painter.setOpacity(0.5);
        painter.setPen(dark);
        // A dark line with a light line one pixel below it, both at half opacity and inset 2
        // pixels from each end.
        painter.drawLine(row.rect.left() + 2, y, row.rect.right() - 2, y);
        painter.setPen(palette.color(QPalette::Light));
        painter.drawLine(row.rect.left() + 2, y + 1, row.rect.right() - 2, y + 1);
        painter.restore();
        return;
    }

    // A disabled row is never highlighted, even under the pointer.
    const bool highlighted = row.highlighted && row.enabled;
    FontColors colors;
    if (skinned) {
        if (highlighted)
            paintElement(painter, row.rect.topLeft(),
                         {.look = m_itemLook,
                          .frame = m_itemFrame,
                          .state = SkinState::Hot,
                          .size = row.rect.size()});
        colors = menuRowColors(highlighted);
    } else {
        if (highlighted)
            painter.fillRect(row.rect, palette.color(QPalette::Highlight));
        colors = plainColors(
            palette.color(highlighted ? QPalette::HighlightedText : QPalette::WindowText));
    }

    painter.save();
    // A greyed row: its normal text at half strength, without contours.
    if (!row.enabled) {
        colors.contours = {-1, -1, -1, -1};
        painter.setOpacity(0.5);
    }
    painter.setFont(font);
    // Text and shortcut share this rect: the text is aligned left and the shortcut right, between
    // the left indent and the right margin.
    const QRect text = row.rect.adjusted(kMenuTextIndent, 0, -kMenuShortcutMargin, 0);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    paintSkinText(painter, text, flags | Qt::AlignLeft, row.text, colors);
    if (!row.shortcut.isEmpty())
        paintSkinText(painter, text, flags | Qt::AlignRight, row.shortcut, colors);
    // The mark takes the row's text colour and is drawn before restore(), so a greyed row's tick
    // and arrow are at half strength as well.
    const QColor mark = fromColorRef(quint32(std::max<qint64>(0, colors.text)));
    if (row.checked)
        paintMenuTick(painter, row.rect, mark);
    if (row.submenu)
        paintMenuArrow(painter, row.rect, mark);
    painter.restore();
}

} // namespace sonaveld
