// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include "SkinState.h"
#include "WindowMover.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sonaveld {

TitleBar::TitleBar(QWidget* window, const WindowDecoration* decoration, WindowMover* mover)
    : QWidget(window), m_decoration(decoration), m_mover(mover)
{
    setObjectName(QStringLiteral("TitleBar"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // buttons light up under the pointer
}

void TitleBar::setButtons(const QVector<TitleButtonKind>& buttons)
{
    m_buttons = buttons;
    m_hovered = m_pressed = -1;
    layoutButtons();
    update();
}

void TitleBar::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TitleBar::layoutButtons()
{
    m_buttonRects = WindowDecoration::buttonRects(size(), int(m_buttons.size()));
}

void TitleBar::resizeEvent(QResizeEvent*)
{
    layoutButtons();
}

QRect TitleBar::buttonRect(TitleButtonKind kind) const
{
    const qsizetype index = m_buttons.indexOf(kind);
    return index < 0 ? QRect() : m_buttonRects[index];
}

int TitleBar::buttonAt(QPoint pos) const
{
    for (int i = 0; i < m_buttonRects.size(); ++i)
        if (m_buttonRects[i].contains(pos))
            return i;
    return -1;
}

TitleBarView TitleBar::view() const
{
    TitleBarView bar{.size = size(),
                     .caption = m_caption,
                     .font = window()->font(),
                     .active = window()->isActiveWindow(),
                     .buttons = {}};
    for (int i = 0; i < m_buttons.size(); ++i) {
        // A pressed button shows pressed only while the pointer is still over it.
        const bool held = m_pressed == i && m_hovered == i;
        const SkinState state =
            skinState({.hovered = m_hovered == i && m_pressed < 0, .pressed = held});
        bar.buttons.push_back({m_buttons[i], m_buttonRects[i], state});
    }
    return bar;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_decoration->paintTitleBar(painter, view(), palette());
}

void TitleBar::setHovered(int index)
{
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = buttonAt(event->position().toPoint());
    setHovered(m_pressed);
    if (m_pressed >= 0)
        update();
    else
        m_mover->startDrag(event->globalPosition().toPoint());
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mover->isDragging()) {
        m_mover->dragTo(event->globalPosition().toPoint());
        return;
    }
    setHovered(buttonAt(event->position().toPoint()));
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_mover->endDrag();
    const int pressed = m_pressed;
    m_pressed = -1;
    const int under = buttonAt(event->position().toPoint());
    setHovered(under);
    update();
    if (pressed >= 0 && pressed == under)
        emit buttonClicked(m_buttons[pressed]);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second click on a button is one more press of it; on the caption a double click
    // is nothing (no maximising, no restoring).
    if (event->button() == Qt::LeftButton && buttonAt(event->position().toPoint()) >= 0)
        mousePressEvent(event);
}

void TitleBar::leaveEvent(QEvent* event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void TitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Asked for once the click is over: a quick second right click comes as a press and then a
    // double click, which would reach the menu already open and close it again.
    const QPoint at = event->globalPos();
    QMetaObject::invokeMethod(
        this, [this, at] { emit menuRequested(at); }, Qt::QueuedConnection);
}

} // namespace sonaveld
