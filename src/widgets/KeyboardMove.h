// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace sonaveld {

/// Moves a window with the keyboard and the pointer where no window manager does it: while it
/// runs, the arrow keys move the window 8 pixels (1 with Ctrl), moving the pointer drags it
/// along, and Enter or a click ends the move where the window is; Escape ends it where the
/// window was at the start.
class KeyboardMove : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStep = 8;

    explicit KeyboardMove(QWidget* window);

    void start();
    bool isRunning() const { return m_running; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(bool keep);

    QWidget* m_window;
    bool m_running = false;
    QPoint m_startPos;
    /// The pointer's last place, once it has moved during the move.
    QPoint m_pointer;
    bool m_pointerSeen = false;
    bool m_wasTracking = false;
};

} // namespace sonaveld
