// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

namespace sonaveld {

/// Where a top-level window lies now, with the frame it draws itself: its own rectangle, at the
/// place the X server has for it while it is shown. (A window manager still puts a frame window
/// of its own around it, whose size and place reach Qt late: right after the manager maps a
/// window, Qt may count a frame of the wrong size and hold the place the window had inside it.)
QRect outerGeometry(const QWidget* window);

/// Centres `window` on the whole desktop (all monitors), never above or left of its corner.
void centreOnDesktop(QWidget* window);

/// Minimises the whole program: the main window that `window` belongs to, and with it the
/// windows that belong to that one.
void minimizeProgram(QWidget* window);

} // namespace sonaveld
