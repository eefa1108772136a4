// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

struct pa_stream;

namespace sonaveld {

/// Ends the streams of one owner (the tone player, the meter's listener). A stream can be
/// disconnected only once it exists on the server: one ended while the server is still creating
/// it (a slow or stalled server) is kept here until it exists there and is then disconnected,
/// so the server never keeps a stream behind.
///
/// Threads: used with the connection's loop lock held (in server callbacks and requests, or
/// under PulseConnection::Lock).
class PulseEndingStreams
{
public:
    PulseEndingStreams() = default;
    PulseEndingStreams(const PulseEndingStreams&) = delete;
    PulseEndingStreams& operator=(const PulseEndingStreams&) = delete;

    /// Ends `stream` and takes over the owner's reference to it: from now on the stream calls
    /// its owner no more. Ready, it is disconnected and freed at once; being created, when it
    /// is ready (then disconnected) or has failed; otherwise freed at once. May be called in
    /// one of the stream's own callbacks.
    void end(pa_stream* stream);

    /// Lets go of the streams still being created, without waiting for them: for the owner's
    /// end, when the connection ends too and with it what the server holds of them.
    void release();

private:
    static void onState(pa_stream* stream, void* self);

    std::vector<pa_stream*> m_creating; // ended, waiting until the server has made them
};

} // namespace sonaveld
