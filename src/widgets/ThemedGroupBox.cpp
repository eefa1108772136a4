// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedGroupBox.h"

#include "PreparedSkin.h"
#include "SkinPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace sonaveld {

namespace {
// Room on either side of the caption text.
constexpr int kCaptionMargin = 4;
// The section the caption lies on.
constexpr auto kCaptionSection = u"CHECKBOX";
} // namespace

ThemedGroupBox::ThemedGroupBox(QWidget* parent, SkinManager* manager, const QString& section)
    : QGroupBox(parent), Themed(manager, section)
{
    // The title is centred in the standard look as well; captionRect() centres it either way.
    setAlignment(Qt::AlignHCenter);
    // The box only groups controls and never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

QRect ThemedGroupBox::captionRect() const
{
    // With no title the caption is empty: the body is drawn without a gap and no caption is
    // painted.
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics(font());
    // The text's advance plus 4 pixels on each side, capped at the box's width; a 60-pixel title
    // in a 200-wide box gives width 68 at x 66.
    const int width =
        std::min(metrics.horizontalAdvance(title()) + 2 * kCaptionMargin, this->width());
    return QRect((this->width() - width) / 2, 0, width, metrics.height());
}

QRect ThemedGroupBox::bodyRect() const
{
    // The body starts half a font height down, so its top edge runs through the middle of the
    // caption band.
    const int top = QFontMetrics(font()).height() / 2;
    return QRect(0, top, width(), height() - top);
}

void ThemedGroupBox::paintEvent(QPaintEvent* event)
{
    const SectionLook* section = look();
    if (!section) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect caption = captionRect();
    const QRect body = bodyRect();
    painter.save();
    // Clipping out the caption keeps the body's outline from showing behind it; save and restore
    // leave the caption itself unclipped.
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    paintElement(painter, body.topLeft(), {.look = section, .frame = frame(), .size = body.size()});
    painter.restore();
    if (caption.isEmpty())
        return;
    const PreparedSkin* prepared = skin();
    // The caption gets a background only when the skin has that section; otherwise its text lies
    // straight on the body.
    if (const SectionLook* captionLook = prepared->look(kCaptionSection))
        paintElement(painter, caption.topLeft(),
                     {.look = captionLook,
                      .frame = prepared->picture(kCaptionSection, u"BORDERSMASK"),
                      .size = caption.size()});
    painter.setFont(font());
    // Always the normal-state font settings: the group box has no hot or pressed look.
    paintSkinText(painter, caption, Qt::AlignCenter, title(), section->normal.font);
}

} // namespace sonaveld
