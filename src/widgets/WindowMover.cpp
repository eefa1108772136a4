// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowMover.h"

#include "KeyboardMove.h"
#include "WindowManager.h"

#include <QWidget>
#include <QWindow>

namespace sonaveld {

WindowMover::WindowMover(QWidget* window) : QObject(window), m_window(window) {}

void WindowMover::startDrag(QPoint pointer)
{
    QWindow* handle = m_window->windowHandle();
    if (handle && windowmanager::mayMoveWindows()) {
        // Qt starts the move from its own idea of the window's place, which trails a window
        // manager's placement of a new window for a while.
        const std::optional<QPoint> place = windowmanager::screenPosition(handle);
        if (place && *place != m_window->geometry().topLeft())
            handle->setPosition(*place);
        if (windowmanager::startMove(handle, pointer) || handle->startSystemMove())
            return;
    }
    // No window manager to move it: the window follows the pointer until the button is up.
    m_dragging = true;
    m_grip = pointer - m_window->pos();
}

void WindowMover::dragTo(QPoint pointer)
{
    if (m_dragging)
        m_window->move(pointer - m_grip);
}

void WindowMover::endDrag()
{
    m_dragging = false;
}

void WindowMover::startKeyboardMove()
{
    if (windowmanager::startKeyboardMove(m_window->windowHandle()))
        return;
    if (!m_keyboardMove)
        m_keyboardMove = new KeyboardMove(m_window);
    m_keyboardMove->start();
}

} // namespace sonaveld
