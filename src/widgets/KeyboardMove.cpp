// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardMove.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace sonaveld {

KeyboardMove::KeyboardMove(QWidget* window) : QObject(window), m_window(window) {}

void KeyboardMove::start()
{
    // A second start while running is ignored, so the saved start place and mouse-tracking state
    // are not overwritten.
    if (m_running)
        return;
    m_running = true;
    // The first pointer move after a start only records a place, so the window does not jump by
    // the distance moved since an earlier run.
    m_pointerSeen = false;
    m_startPos = m_window->pos();
    // Pointer moves without a button held reach only a window that tracks the mouse.
    m_wasTracking = m_window->hasMouseTracking();
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
    // Both grabs send all input to this window, where the filter below takes it; finish releases
    // them.
    m_window->grabKeyboard();
    m_window->grabMouse(Qt::SizeAllCursor);
}

void KeyboardMove::finish(bool keep)
{
    m_running = false;
    m_window->releaseMouse();
    m_window->releaseKeyboard();
    m_window->removeEventFilter(this);
    m_window->setMouseTracking(m_wasTracking);
    if (!keep)
        m_window->move(m_startPos);
}

bool KeyboardMove::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !m_running)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl gives one-pixel steps: Ctrl+Left moves the window 1 pixel left, Left alone moves it
        // 8.
        const int step = key->modifiers() & Qt::ControlModifier ? 1 : kStep;
        QPoint by;
        switch (key->key()) {
        case Qt::Key_Left:
            by = {-step, 0};
            break;
        case Qt::Key_Right:
            by = {step, 0};
            break;
        case Qt::Key_Up:
            by = {0, -step};
            break;
        case Qt::Key_Down:
            by = {0, step};
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finish(true);
            return true;
        case Qt::Key_Escape:
            finish(false);
            return true;
        default:
            return true; // nothing else reaches the window meanwhile
        }
        m_window->move(m_window->pos() + by);
        return true;
    }
    case QEvent::KeyRelease:
    // Key releases and shortcut overrides are consumed as well, so the window's own handlers see
    // none of them during the move.
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The window follows the pointer's change since the last move event: from (100,100) to
        // (105,98) moves it 5 right and 2 up.
        if (m_pointerSeen)
            m_window->move(m_window->pos() + at - m_pointer);
        m_pointer = at;
        m_pointerSeen = true;
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        finish(true);
        return true;
    case QEvent::MouseButtonRelease:
        return true;
    // Losing activation ends the move where the window is; the event is still passed on to the
    // window.
    case QEvent::WindowDeactivate:
        finish(true);
        return false;
    default:
        return false;
    }
}

} // namespace sonaveld
