// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseOutputSink.h"

namespace sonaveld {

PulseOutputSink::PulseOutputSink() : m_newStreamSink(qgetenv("PULSE_SINK"))
{
    if (m_newStreamSink.isEmpty())
        m_newStreamSink = "@DEFAULT_SINK@";
}

pa_operation* PulseOutputSink::query(pa_context* context, pa_sink_info_cb_t callback,
                                     void* userdata) const
{
    if (m_streamSink != PA_INVALID_INDEX)
        return pa_context_get_sink_info_by_index(context, m_streamSink, callback, userdata);
    return pa_context_get_sink_info_by_name(context, m_newStreamSink.constData(), callback,
                                            userdata);
}

} // namespace sonaveld
