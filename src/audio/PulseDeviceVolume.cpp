// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseDeviceVolume.h"

#include "PulseConnection.h"
#include "PulseOutputSink.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>

#include <optional>

namespace sonaveld {

// Guarded by the loop lock.
struct PulseDeviceVolume::Writer
{
    explicit Writer(PulseOutputSink& sink) : output(sink) {}

    PulseOutputSink& output;
    bool busy = false;           // a write is on its way; the next one waits for it
    std::optional<quint32> next; // the newest word not yet sent

    // The write on its way: first the sink's current channel volumes are asked for, then the
    // new ones set. When it ends, the next word goes.
    struct Job
    {
        std::shared_ptr<Writer> writer;
        pa_context* context;
    };

    // Runs with the loop lock held and busy already true; busy is cleared only here (nothing to
    // send, or no context) or in cancel(), so exactly one chain of query, set and onWritten is
    // active at a time.
    static void sendNext(const std::shared_ptr<Writer>& writer, pa_context* context)
    {
        if (!writer->next || !context) {
            // Nothing more, or no server: what waits is dropped.
            writer->next.reset();
            writer->busy = false;
            return;
        }
        // next is taken and cleared before the query goes out, so a word written while this write
        // is on its way lands in next again and is sent by the following round.
        const quint32 word = *writer->next;
        writer->next.reset();
        writer->output.query(
            context, [writer, context, word](const pa_sink_info* sink, bool connectionLost) {
                if (connectionLost) {
                    cancel(*writer);
                    return;
                }
                if (sink) {
                    // The sink's full channel volume goes back with only front-left and
                    // front-right replaced, so other channels keep their values.
                    const pa_cvolume volume = withWord(sink->volume, sink->channel_map, word);
                    pa_operation* operation = pa_context_set_sink_volume_by_index(
                        context, sink->index, &volume, nullptr, nullptr);
                    if (operation) {
                        // The Job is deleted in onWritten once the operation leaves the running
                        // state; no completion callback is given to the set call itself.
                        pa_operation_set_state_callback(operation, &onWritten,
                                                        new Job{writer, context});
                        pa_operation_unref(operation);
                        return;
                    }
                }
                sendNext(writer, context); // no sink to write to: the word is dropped
            });
    }

    // Called on every state change; only the end of the operation (done or cancelled) moves the
    // chain on.
    static void onWritten(pa_operation* operation, void* userdata)
    {
        const pa_operation_state_t state = pa_operation_get_state(operation);
        if (state == PA_OPERATION_RUNNING)
            return;
        auto* job = static_cast<Job*>(userdata);
        // Cancelled means the connection went away, so the context must not be used again; any
        // other end, success or failure, goes on to the newest word.
        if (state == PA_OPERATION_CANCELLED)
            cancel(*job->writer);
        else
            sendNext(job->writer, job->context);
        delete job;
    }

    // The connection went away under a write: drop what waits; the next write reconnects.
    static void cancel(Writer& writer)
    {
        writer.next.reset();
        writer.busy = false;
    }
};

// The Writer is shared, not owned outright, because queries and operations on their way hold their
// own shared_ptr to it (in the lambda and in each Job), so it stays alive until the last server
// callback has run, whatever happens to this object.
PulseDeviceVolume::PulseDeviceVolume(PulseConnection& connection, PulseOutputSink& output)
    : m_connection(connection), m_output(output), m_writer(std::make_shared<Writer>(output))
{
}

PulseDeviceVolume::~PulseDeviceVolume() = default;

void PulseDeviceVolume::read(std::function<void(quint32)> done)
{
    PulseConnection* connection = &m_connection;
    PulseOutputSink* output = &m_output;
    // Pointers, not this, are captured; done is called on the GUI thread with 0 when there is no
    // server or no sink.
    m_connection.submit([connection, output, done = std::move(done)](pa_context* context) {
        if (!context) {
            connection->postToGui([done] { done(0); });
            return;
        }
        // The connection-lost flag does not matter here: the sink is null then, so the answer is 0
        // as well.
        output->query(context, [connection, done](const pa_sink_info* sink, bool) {
            const quint32 word = sink ? wordOf(sink->volume, sink->channel_map) : 0;
            connection->postToGui([done, word] { done(word); });
        });
    });
}

void PulseDeviceVolume::write(quint32 word)
{
    {
        // busy and next are also touched on the server's thread, so they change only under the
        // loop lock.
        PulseConnection::Lock lock(m_connection);
        m_writer->next = word;
        // Words 5, 6 and 7 written while busy leave next at 7; 6 is never sent.
        if (m_writer->busy)
            return; // goes out when the write on its way is done
        m_writer->busy = true;
    }
    m_connection.submit(
        [writer = m_writer](pa_context* context) { Writer::sendNext(writer, context); });
}

pa_volume_t PulseDeviceVolume::sinkVolumeOf(quint16 level)
{
    // Rounds to the nearest value: level 32768 gives (32768 × 65536 + 32767) / 65535 = 32769, and
    // level 65535 gives PA_VOLUME_NORM.
    return pa_volume_t((quint64(level) * PA_VOLUME_NORM + 65535 / 2) / 65535);
}

quint16 PulseDeviceVolume::levelOf(pa_volume_t volume)
{
    if (volume >= PA_VOLUME_NORM)
        return 65535;
    // Adding half of NORM minus one rounds ties down: volume 32769 gives (32769 × 65535 + 32767) /
    // 65536 = 32768, the level it came from.
    return quint16((quint64(volume) * 65535 + (PA_VOLUME_NORM / 2 - 1)) / PA_VOLUME_NORM);
}

quint32 PulseDeviceVolume::wordOf(const pa_cvolume& volume, const pa_channel_map& map)
{
    // A volume that is not valid reads as level 0 on both sides.
    if (!pa_cvolume_valid(&volume))
        return 0;
    pa_volume_t left = volume.values[0];
    pa_volume_t right = volume.values[0];
    // Channel positions are used only when the volume's channel count fits the map; otherwise the
    // first two channels stand for left and right.
    const bool positioned = pa_cvolume_compatible_with_channel_map(&volume, &map);
    if (volume.channels > 1) {
        right = volume.values[1];
        if (positioned && pa_channel_map_has_position(&map, PA_CHANNEL_POSITION_FRONT_LEFT))
            left = pa_cvolume_get_position(&volume, &map, PA_CHANNEL_POSITION_FRONT_LEFT);
        if (positioned && pa_channel_map_has_position(&map, PA_CHANNEL_POSITION_FRONT_RIGHT))
            right = pa_cvolume_get_position(&volume, &map, PA_CHANNEL_POSITION_FRONT_RIGHT);
    }
    return volumeWord(levelOf(left), levelOf(right));
}

pa_cvolume PulseDeviceVolume::withWord(const pa_cvolume& volume, const pa_channel_map& map,
                                       quint32 word)
{
    pa_cvolume result = volume;
    if (!pa_cvolume_valid(&result))
        return result;
    const pa_volume_t left = sinkVolumeOf(leftLevel(word));
    const pa_volume_t right = sinkVolumeOf(rightLevel(word));
    // A mono sink takes only the left level.
    if (result.channels == 1) {
        result.values[0] = left;
        return result;
    }
    const bool positioned = pa_cvolume_compatible_with_channel_map(&result, &map);
    if (positioned && pa_channel_map_has_position(&map, PA_CHANNEL_POSITION_FRONT_LEFT))
        pa_cvolume_set_position(&result, &map, PA_CHANNEL_POSITION_FRONT_LEFT, left);
    else
        result.values[0] = left;
    if (positioned && pa_channel_map_has_position(&map, PA_CHANNEL_POSITION_FRONT_RIGHT))
        pa_cvolume_set_position(&result, &map, PA_CHANNEL_POSITION_FRONT_RIGHT, right);
    else
        result.values[1] = right;
    return result;
}

} // namespace sonaveld
