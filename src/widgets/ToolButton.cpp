// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolButton.h"

#include "ImageList.h"
#include "ThemedToolBar.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>

namespace sonaveld {

ToolButton::ToolButton(ThemedToolBar* toolBar)
    : QAbstractButton(toolBar), Themed(toolBar->skinData().manager, QStringLiteral("TOOLBUTTON")),
      m_toolBar(toolBar)
{
    // The tool bar's skin manager is reused and the section is fixed; the button appends itself
    // only after its own setup is done.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    toolBar->addButton(this);
}

void ToolButton::setDown(bool down)
{
    // Down is the checked state, so an unchanged state returns before the group's exclusivity is
    // touched.
    if (isChecked() == down)
        return;
    // An exclusive group refuses to raise its checked button; from code it may be raised.
    QButtonGroup* exclusive = group() && group()->exclusive() ? group() : nullptr;
    // Exclusivity is lifted only to raise; putting a button down keeps it, so Qt itself unchecks
    // the others of the group.
    if (exclusive && !down)
        exclusive->setExclusive(false);
    // setChecked emits toggled but not clicked, so no click handler runs from here.
    setChecked(down);
    // Raising the one down button of a group (A down, B up) leaves both up once exclusivity
    // returns.
    if (exclusive && !down)
        exclusive->setExclusive(true);
}

void ToolButton::setImageIndex(int index)
{
    m_imageIndex = index;
    update();
}

void ToolButton::setGrouped(bool grouped)
{
    if (m_grouped == grouped)
        return;
    m_grouped = grouped;
    m_toolBar->regroup();
}

void ToolButton::setButtonStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    setCheckable(style == Style::Check);
    // The tool bar rebuilds its groups because a Check button may now join one, or a Button leave
    // one.
    m_toolBar->regroup();
}

QPoint ToolButton::glyphOrigin() const
{
    // Without an image list, the glyph is taken as 40 by 40.
    const QSize glyph = m_toolBar->images() ? m_toolBar->images()->imageSize() : QSize(40, 40);
    // A 23 by 22 button with a 16 by 16 glyph gives (4, 3), and (5, 4) while down or held.
    QPoint origin((width() - glyph.width()) / 2 + 1, (height() - glyph.height()) / 2);
    if (isDown() || m_held)
        origin += QPoint(1, 1);
    return origin;
}

SkinState ToolButton::skinState() const
{
    // A held button dragged off shows unpressed, because m_hot goes false.
    return sonaveld::skinState({.hovered = m_hot, .pressed = m_held && m_hot, .down = isDown()});
}

void ToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_toolBar->paintButton(painter, *this);
}

void ToolButton::setHot(bool hot)
{
    if (m_hot == hot)
        return;
    m_hot = hot;
    update();
}

void ToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_held = true;
        update();
    }
    QAbstractButton::mousePressEvent(event);
}

void ToolButton::mouseMoveEvent(QMouseEvent* event)
{
    // Held, it looks pressed only while the pointer is over it.
    if (m_held)
        setHot(rect().contains(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_held) {
        // Cleared before the base handler emits clicked, so handlers already see isHeld() false.
        m_held = false;
        update();
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void ToolButton::enterEvent(QEnterEvent* event)
{
    setHot(true);
    QAbstractButton::enterEvent(event);
}

void ToolButton::leaveEvent(QEvent* event)
{
    setHot(false);
    QAbstractButton::leaveEvent(event);
}

} // namespace sonaveld
