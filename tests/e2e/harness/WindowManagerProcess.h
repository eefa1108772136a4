// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>

namespace sonaveld::harness {

/// A real window manager (openbox) on the X server of DISPLAY, for tests where window
/// management matters. Stopped when this object goes.
class WindowManagerProcess
{
public:
    WindowManagerProcess() = default;
    ~WindowManagerProcess();

    WindowManagerProcess(const WindowManagerProcess&) = delete;
    WindowManagerProcess& operator=(const WindowManagerProcess&) = delete;

    /// Starts openbox and waits (bounded) until it manages the screen: its check window
    /// answers. False when it did not (another manager runs, or openbox is missing).
    bool start();
    void stop();

    /// Whether a manager that follows the desktop conventions runs on DISPLAY now.
    static bool running();

private:
    QProcess m_process;
};

} // namespace sonaveld::harness
