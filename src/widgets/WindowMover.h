// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace sonaveld {

class KeyboardMove;

/// Moves a window that has no frame of the window system's: by a drag on its title bar, and
/// with the keyboard from its window menu. Both go through the window manager's own move where
/// one runs; where none does, the window moves itself.
class WindowMover : public QObject
{
    Q_OBJECT
public:
    explicit WindowMover(QWidget* window);

    /// The left button went down at `pointer` (global) on the caption: the window manager takes
    /// the move from here, or else the window follows the pointer through dragTo() until
    /// endDrag().
    void startDrag(QPoint pointer);
    void dragTo(QPoint pointer);
    void endDrag();
    /// Whether the window is following the pointer by itself.
    bool isDragging() const { return m_dragging; }

    /// Starts moving the window with the keyboard: through the window manager where one offers
    /// it, else by itself (arrows move, Enter or a click ends, Escape goes back).
    void startKeyboardMove();

private:
    QWidget* m_window;
    KeyboardMove* m_keyboardMove = nullptr;
    /// While the window moves by itself: where the pointer holds it, from its top-left corner.
    bool m_dragging = false;
    QPoint m_grip;
};

} // namespace sonaveld
