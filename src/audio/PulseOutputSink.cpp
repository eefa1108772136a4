// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseOutputSink.h"

#include <pulse/operation.h>

namespace sonaveld {

namespace {

// One query on its way: one or two server operations (the stream's sink input, then its sink;
// or the sink by name). It answers once, when the last operation has ended.
struct Query
{
    PulseOutputSink::Answer answer;
    QByteArray fallbackSink; // asked when the stream is gone by the time the server answers
    int running = 0;         // operations on their way
    bool answered = false;
    bool lost = false;
};

void onOperationState(pa_operation* operation, void* userdata)
{
    const pa_operation_state_t state = pa_operation_get_state(operation);
    if (state == PA_OPERATION_RUNNING)
        return;
    auto* query = static_cast<Query*>(userdata);
    query->lost |= state == PA_OPERATION_CANCELLED;
    if (--query->running > 0)
        return;
    if (!query->answered)
        query->answer(nullptr, query->lost);
    delete query;
}

// Counts `operation` as part of `query`; false when it could not be made.
bool follow(Query* query, pa_operation* operation)
{
    if (!operation)
        return false;
    ++query->running;
    pa_operation_set_state_callback(operation, &onOperationState, query);
    pa_operation_unref(operation);
    return true;
}

void onSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* query = static_cast<Query*>(userdata);
    if (eol == 0 && info && !query->answered) {
        query->answered = true;
        query->answer(info, false);
    }
}

void onSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* userdata)
{
    auto* query = static_cast<Query*>(userdata);
    if (eol == 0 && info)
        follow(query, pa_context_get_sink_info_by_index(context, info->sink, &onSink, query));
    else if (eol < 0) // the stream ended meanwhile: where a new one would go
        follow(query, pa_context_get_sink_info_by_name(context, query->fallbackSink.constData(),
                                                       &onSink, query));
}

} // namespace

PulseOutputSink::PulseOutputSink() : m_newStreamSink(qgetenv("PULSE_SINK"))
{
    if (m_newStreamSink.isEmpty())
        m_newStreamSink = "@DEFAULT_SINK@";
}

void PulseOutputSink::query(pa_context* context, Answer answer) const
{
    auto* query = new Query{std::move(answer), m_newStreamSink};
    const bool asked =
        m_stream != PA_INVALID_INDEX
            ? follow(query, pa_context_get_sink_input_info(context, m_stream, &onSinkInput, query))
            : follow(query, pa_context_get_sink_info_by_name(context, m_newStreamSink.constData(),
                                                             &onSink, query));
    if (!asked) {
        query->answer(nullptr, false);
        delete query;
    }
}

} // namespace sonaveld
