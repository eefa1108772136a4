// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace sonaveld::windowmanager {

/// Whether a window manager may be asked to move windows: on X11 only while a manager that
/// follows the desktop conventions runs (its check window answers; a manager that has gone
/// leaves its list of supported requests behind on the root window). Elsewhere the platform
/// decides for itself, so true.
bool mayMoveWindows();

/// Where no window manager runs (X11), gives `window` the input focus once it is first shown,
/// as a manager gives a new window: nobody else would, and it would stay inactive. Under a
/// manager, or not on X11, nothing.
void activateWhereUnmanaged(QWindow* window);

/// Asks the window manager to move `window` with the pointer while its first button is held,
/// from `pressedAt` (where the button went down, in global coordinates). The manager then
/// counts the pointer's way from the press, so a pointer that moved on before the manager took
/// over is caught up with (Qt's own request gives the pointer's position at the time of
/// asking, and the window trails by what it had moved). False when no running manager offers
/// that, or not on X11.
bool startMove(QWindow* window, QPoint pressedAt);

/// Asks the window manager to start moving `window` with the keyboard (arrows move, Enter
/// ends), as its own window menu's Move does (X11 _NET_WM_MOVERESIZE). False when no running
/// manager offers that, or not on X11.
bool startKeyboardMove(QWindow* window);

/// Where `window`'s top-left corner lies on the screen as the X server has it now: a window
/// manager's placement of a new window can reach the X server well before it reaches Qt.
/// Nothing when not on X11.
std::optional<QPoint> screenPosition(const QWindow* window);

} // namespace sonaveld::windowmanager
