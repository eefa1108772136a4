// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolButton.h"

#include "ImageList.h"
#include "SkinPainter.h"
#include "SkinState.h"
#include "ThemedToolBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace sonaveld {

ToolButton::ToolButton(ThemedToolBar* toolBar)
    : QWidget(toolBar), Themed(toolBar->skinData().manager, QStringLiteral("TOOLBUTTON")),
      m_toolBar(toolBar)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    toolBar->addButton(this);
}

void ToolButton::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    update();
}

void ToolButton::setImageIndex(int index)
{
    m_imageIndex = index;
    update();
}

QPoint ToolButton::glyphOrigin() const
{
    const QSize glyph = m_toolBar->images() ? m_toolBar->images()->imageSize() : QSize(40, 40);
    QPoint origin((width() - glyph.width()) / 2 + 1, (height() - glyph.height()) / 2);
    if (m_down || m_pressed)
        origin += QPoint(1, 1);
    return origin;
}

SkinState ToolButton::skinState() const
{
    return sonaveld::skinState({.hovered = m_hot, .pressed = m_pressed && m_hot, .down = m_down});
}

void ToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (look()) {
        paintElement(painter, {},
                     {.look = look(),
                      .frame = frame(),
                      .state = skinState(),
                      .size = size(),
                      .fillsInterior = true});
        if (const ImageList* images = m_toolBar->images())
            images->draw(painter, glyphOrigin(), m_imageIndex);
        return;
    }
    // Without a skin, a standard tool button face.
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= (m_down || m_pressed) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (m_hot)
        option.state |= QStyle::State_MouseOver;
    if (m_down || m_hot || m_pressed)
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    if (const ImageList* images = m_toolBar->images())
        images->draw(painter, glyphOrigin(), m_imageIndex);
}

void ToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
}

void ToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_hot) {
        m_hot = inside;
        update();
    }
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    // A click counts only when the button is released over the button it was pressed on.
    if (rect().contains(event->position().toPoint()))
        m_toolBar->buttonClicked(this);
}

void ToolButton::click()
{
    m_toolBar->buttonClicked(this);
}

void ToolButton::enterEvent(QEnterEvent*)
{
    m_hot = true;
    update();
}

void ToolButton::leaveEvent(QEvent*)
{
    m_hot = false;
    update();
}

} // namespace sonaveld
