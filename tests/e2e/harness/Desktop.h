// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace sonaveld::harness {

/// The X server of DISPLAY as a user sees it, driven through xdotool, xwininfo and import.
/// Every call is bounded in time.
namespace desktop {

/// A top-level window of the program under test and where its client area lies in it.
struct ClientWindow
{
    QString id;   ///< the X window; empty when there is none
    QRect client; ///< in the window's coordinates

    bool isEmpty() const { return id.isEmpty(); }
    QPoint toWindow(QPoint clientPoint) const { return clientPoint + client.topLeft(); }
};

/// The id of the visible top-level window of process `pid` titled exactly `title`, or empty.
QString findWindow(qint64 pid, const QString& title);

/// The window `id` with its client area of `clientSize`. The program draws its own frame and
/// title bar around the client area: the frame is equally thick on the left, right and bottom
/// edges, and the title bar lies between the top edge and the client area, so where the client
/// area lies follows from the window's outer size. A window without a frame has its client area
/// at (0, 0). Empty when the window is gone or smaller than `clientSize`.
ClientWindow clientWindow(const QString& id, QSize clientSize);

/// The ids of the mapped windows of process `pid` (top-levels and pop-ups).
QStringList visibleWindows(qint64 pid);

/// Moves the pointer to `at` (window coordinates) and clicks the left button there.
bool click(const QString& window, QPoint at);
/// The same at `at` in the client area.
bool click(const ClientWindow& window, QPoint at);

/// Moves the pointer to `at` (window coordinates) without clicking.
bool movePointer(const QString& window, QPoint at);
bool movePointer(const ClientWindow& window, QPoint at);

/// What the window shows now, or a null image.
QImage grab(const QString& window);
/// What its client area shows now, or a null image.
QImage grab(const ClientWindow& window);

/// Where the window lies on the screen, or a null rectangle. The program's windows carry no
/// frame of the window manager's, so this is their outer rectangle.
QRect geometry(const QString& window);

/// Presses the left button at `from` (window coordinates), moves the pointer by `by` in
/// `steps` equal steps, each once the window has answered the one before (or after a bounded
/// wait), and releases it. With `heldProcess`, that process is stopped while the button goes
/// down and the first step is made, as a busy machine may hold a program up: it sees the press
/// only once the pointer has moved on.
bool drag(const QString& window, QPoint from, QPoint by, int steps = 6, qint64 heldProcess = 0);

/// Double-clicks the left button at `at` (window coordinates).
bool doubleClick(const QString& window, QPoint at);

/// Clicks the right button at `at` (window coordinates).
bool rightClick(const QString& window, QPoint at);

/// Types `keys` (xdotool key names: "Down", "Return", "alt+F4") to the focused window.
bool key(const QStringList& keys);

/// The text xprop gives for `property` of the window (empty when it cannot be read).
QString property(const QString& window, const QString& name);

/// The whole screen's size.
QSize screenSize();

/// True when the window is mapped and viewable.
bool isViewable(const QString& window);

/// True when the X server answers.
bool serverAnswers();

} // namespace desktop
} // namespace sonaveld::harness
