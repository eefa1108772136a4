// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>

#include <future>
#include <thread>

namespace sonaveld {

/// Prepares the fonts of the first frame on a thread of its own, beside the GUI thread's work.
///
/// Reading the system's font configuration and font cache needs no display, so it starts at
/// once, while the application object connects to the window system. Once that object exists,
/// warm() hands the thread the fonts the windows use: it then fills the font database and the
/// fallback lists of those fonts' families, which every thread shares, while the GUI thread
/// builds the windows. finish() (or the destructor) waits for it; call it before the first
/// frame.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    /// Goes on with Qt's font database and `fonts`; only once the application object exists.
    void warm(const QList<QFont>& fonts);
    void finish();

private:
    std::promise<QList<QFont>> m_fonts;
    bool m_handedOver = false;
    std::thread m_thread;
};

} // namespace sonaveld
