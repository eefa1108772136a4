// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace sonaveld {

/// Reads the system's font configuration and font cache on a thread of its own.
///
/// That reading is most of what the first text of a program costs, and it needs no display: made
/// before the application object connects to the window system, it runs while that connection
/// is made. finish() (or the destructor) waits for it; call it before the first font is used, so
/// the font database finds the configuration loaded instead of loading it a second time.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void finish();

private:
    std::thread m_thread;
};

} // namespace sonaveld
