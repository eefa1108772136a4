// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <pulse/def.h>
#include <pulse/introspect.h>

namespace sonaveld {

/// The one sink the tones sound on, shared by the tone player (which knows where its stream
/// plays) and the device volume (which acts there):
/// - while a stream plays, the sink the server put it on, following it when it is moved;
/// - otherwise the sink a new stream would go to: the one PULSE_SINK names, else the server's
///   default sink.
///
/// Threads: used with the connection's loop lock held (in server callbacks and requests).
class PulseOutputSink
{
public:
    /// Reads PULSE_SINK, as libpulse does for a new stream.
    PulseOutputSink();

    /// The tone player's stream plays on sink `index`; PA_INVALID_INDEX when none plays (or its
    /// sink is not known yet).
    void setStreamSink(uint32_t index) { m_streamSink = index; }

    /// Asks the server about that sink, as pa_context_get_sink_info_by_index() or _by_name()
    /// would; null when the request could not be made.
    pa_operation* query(pa_context* context, pa_sink_info_cb_t callback, void* userdata) const;

private:
    uint32_t m_streamSink = PA_INVALID_INDEX;
    QByteArray m_newStreamSink; // a sink name, or "@DEFAULT_SINK@"
};

} // namespace sonaveld
