// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace sonaveld::harness {

/// The X server of DISPLAY as a user sees it, driven through xdotool, xwininfo and import.
/// Every call is bounded in time.
namespace desktop {

/// The id of the visible top-level window of process `pid` titled exactly `title`, or empty.
QString findWindow(qint64 pid, const QString& title);

/// Moves the pointer to `at` (window coordinates) and clicks the left button there.
bool click(const QString& window, QPoint at);

/// Moves the pointer to `at` (window coordinates) without clicking.
bool movePointer(const QString& window, QPoint at);

/// What the window shows now, or a null image.
QImage grab(const QString& window);

/// Where the window lies on the screen, or a null rectangle. The test X server runs no window
/// manager, so this is also the window's outer rectangle: there is no frame.
QRect geometry(const QString& window);

/// True when the window is mapped and viewable.
bool isViewable(const QString& window);

/// True when the X server answers.
bool serverAnswers();

} // namespace desktop
} // namespace sonaveld::harness
