// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThemedCheckBox.h"

#include "InteractionWatcher.h"
#include "PreparedSkin.h"
#include "SkinPainter.h"
#include "SkinState.h"

#include <QPainter>

namespace sonaveld {

namespace {
// The check glyphs are the skin's global ones.
constexpr auto kGlyphSection = u"GLOBALINFO";
// Space between the glyph and the caption.
constexpr int kCaptionGap = 4;
} // namespace

ThemedCheckBox::ThemedCheckBox(QWidget* parent, SkinManager* manager, const QString& section)
    : QCheckBox(parent), Themed(manager, section)
{
    setFocusPolicy(Qt::StrongFocus);
    // The hot look follows the pointer; the standard box repaints only for its own indicator.
    connect(new InteractionWatcher(this), &InteractionWatcher::changed, this,
            qOverload<>(&QWidget::update));
}

const SkinPicture* ThemedCheckBox::glyph() const
{
    const PreparedSkin* prepared = skin();
    if (!prepared)
        return nullptr;
    switch (checkState()) {
    case Qt::Checked:
        return prepared->picture(kGlyphSection, u"BOXCHECKED");
    case Qt::PartiallyChecked:
        return prepared->picture(kGlyphSection, u"BOXGRAYED");
    case Qt::Unchecked:
        break;
    }
    return prepared->picture(kGlyphSection, u"BOXUNCHECKED");
}

SkinState ThemedCheckBox::skinState() const
{
    return sonaveld::skinState(
        {.hovered = underMouse(), .focused = hasFocus(), .pressed = isDown()});
}

QRect ThemedCheckBox::glyphRect() const
{
    const SkinPicture* picture = glyph();
    if (!picture)
        return {};
    const QSize size = picture->frameSize;
    return QRect(QPoint(0, (height() - size.height()) / 2), size);
}

bool ThemedCheckBox::hitButton(const QPoint& pos) const
{
    // Skinned, the glyph and the caption fill the box: all of it takes the click.
    return look() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

void ThemedCheckBox::paintEvent(QPaintEvent* event)
{
    const SectionLook* section = look();
    if (!section) {
        QCheckBox::paintEvent(event);
        return;
    }
    const SkinState state = skinState();
    QPainter painter(this);
    paintElement(painter, {}, {.look = section, .frame = frame(), .state = state, .size = size()});
    const QRect box = glyphRect();
    if (const SkinPicture* picture = glyph())
        paintGlyph(painter, *picture, state, box);
    QRect caption = rect();
    caption.setLeft(box.right() + 1 + kCaptionGap);
    painter.setFont(font());
    paintSkinText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text(),
                  section->forState(state).font);
}

} // namespace sonaveld
