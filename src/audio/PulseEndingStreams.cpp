// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseEndingStreams.h"

#include <pulse/stream.h>

#include <algorithm>

namespace sonaveld {

namespace {

// Nothing of the stream reaches its owner any more, whatever the owner had asked to hear.
void silence(pa_stream* stream)
{
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_overflow_callback(stream, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream, nullptr, nullptr);
    pa_stream_set_started_callback(stream, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
    pa_stream_set_moved_callback(stream, nullptr, nullptr);
    pa_stream_set_suspended_callback(stream, nullptr, nullptr);
    pa_stream_set_event_callback(stream, nullptr, nullptr);
    pa_stream_set_buffer_attr_callback(stream, nullptr, nullptr);
}

// Disconnects a stream that exists on the server and drops the reference; libpulse keeps its
// own while it runs one of the stream's callbacks, so this may be one of them.
void close(pa_stream* stream)
{
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

} // namespace

void PulseEndingStreams::end(pa_stream* stream)
{
    if (!stream)
        return;
    silence(stream);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        pa_stream_set_state_callback(stream, &PulseEndingStreams::onState, this);
        m_creating.push_back(stream);
        return;
    }
    close(stream);
}

void PulseEndingStreams::release()
{
    for (pa_stream* stream : m_creating) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
    }
    m_creating.clear();
}

void PulseEndingStreams::onState(pa_stream* stream, void* self)
{
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING)
        return;
    std::erase(static_cast<PulseEndingStreams*>(self)->m_creating, stream);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    close(stream);
}

} // namespace sonaveld
