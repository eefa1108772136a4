// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <pulse/context.h>
#include <pulse/introspect.h>

#include <functional>

namespace sonaveld {

/// The one sink the tones sound on, shared by the tone player (which knows its stream) and the
/// device volume (which acts there):
/// - while a stream plays, the sink the server has it on now: asked of the server each time,
///   so a move by the server, a routing rule or a mixer is followed without relying on its
///   notice;
/// - otherwise the sink a new stream would go to: the one PULSE_SINK names, else the server's
///   default sink.
///
/// Threads: used with the connection's loop lock held (in server callbacks and requests).
class PulseOutputSink
{
public:
    /// What a query ends in, exactly once: the sink (valid only during the call), or null when
    /// there is none or the connection went away (`connectionLost`: the context must not be
    /// used any more).
    using Answer = std::function<void(const pa_sink_info* sink, bool connectionLost)>;

    /// Reads PULSE_SINK, as libpulse does for a new stream.
    PulseOutputSink();

    /// The tone player's stream is sink input `index`; PA_INVALID_INDEX when none plays (or
    /// the server has not created it yet).
    void setPlayingStream(uint32_t index) { m_stream = index; }

    /// Asks the server about the sink; `answer` runs on the server's thread (or at once when the
    /// request cannot be made).
    void query(pa_context* context, Answer answer) const;

private:
    uint32_t m_stream = PA_INVALID_INDEX;
    QByteArray m_newStreamSink; // a sink name, or "@DEFAULT_SINK@"
};

} // namespace sonaveld
