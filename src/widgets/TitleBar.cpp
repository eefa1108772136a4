// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include "Form.h"
#include "SkinState.h"
#include "WindowManager.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace sonaveld {

TitleBar::TitleBar(Form* window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("TitleBar"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // buttons light up under the pointer
}

void TitleBar::setButtons(const QVector<TitleButtonKind>& buttons)
{
    m_buttons = buttons;
    m_hovered = m_pressed = -1;
    update();
}

QRect TitleBar::buttonRect(TitleButtonKind kind) const
{
    const qsizetype index = m_buttons.indexOf(kind);
    return index < 0 ? QRect()
                     : WindowDecoration::buttonRects(size(), int(m_buttons.size()))[index];
}

int TitleBar::buttonAt(QPoint pos) const
{
    const QVector<QRect> rects = WindowDecoration::buttonRects(size(), int(m_buttons.size()));
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i].contains(pos))
            return i;
    return -1;
}

TitleBarView TitleBar::view() const
{
    TitleBarView bar{.size = size(),
                     .caption = m_window->caption(),
                     .font = m_window->font(),
                     .active = m_window->isActiveWindow(),
                     .buttons = {}};
    const QVector<QRect> rects = WindowDecoration::buttonRects(size(), int(m_buttons.size()));
    for (int i = 0; i < m_buttons.size(); ++i) {
        // A pressed button shows pressed only while the pointer is still over it.
        const bool held = m_pressed == i && m_hovered == i;
        const SkinState state =
            skinState({.hovered = m_hovered == i && m_pressed < 0, .pressed = held});
        bar.buttons.push_back({m_buttons[i], rects[i], state});
    }
    return bar;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_window->decoration().paintTitleBar(painter, view(), palette());
}

void TitleBar::setHovered(int index)
{
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
}

void TitleBar::startMove(QMouseEvent* event)
{
    QWindow* handle = m_window->windowHandle();
    if (handle && windowmanager::mayMoveWindows()) {
        // Qt starts the move from its own idea of the window's place, which trails a window
        // manager's placement of a new window for a while.
        const std::optional<QPoint> place = windowmanager::screenPosition(handle);
        if (place && *place != m_window->geometry().topLeft())
            handle->setPosition(*place);
        if (handle->startSystemMove())
            return;
    }
    // No window manager to move it: the window follows the pointer until the button is up.
    m_dragging = true;
    m_grip = event->globalPosition().toPoint() - m_window->pos();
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
        startMove(event);
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        m_window->move(event->globalPosition().toPoint() - m_grip);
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
    m_dragging = false;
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
    // Opened once the click is over: a quick second right click comes as a press and then a
    // double click, which would reach the menu already open and close it again.
    const QPoint at = event->globalPos();
    QMetaObject::invokeMethod(
        this, [this, at] { m_window->showWindowMenu(at); }, Qt::QueuedConnection);
}

} // namespace sonaveld
