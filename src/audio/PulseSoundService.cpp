// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseSoundService.h"

#include "PulseConnection.h"
#include "PulseEndingStreams.h"
#include "PulseOutputSink.h"
#include "PulseProperties.h"
#include "RiffWave.h"

#include <QCoreApplication>
#include <QtEndian>

#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace sonaveld {

namespace {

// The stream's buffering, asked for as PULSE_LATENCY_MSEC does (tlength with
// PA_STREAM_ADJUST_LATENCY) and with the refill size as well: both servers then keep
// (TargetLatency - 2 * RefillLatency) / 2 = 10 ms in the sink (pipewire-pulse makes that the
// node's latency, and with it the graph's period) and queue the rest before it. A switch flushes
// the queue, so only those 10 ms stand between a click and its tone where the sink cannot rewind
// (PipeWire). The queue never runs below half of TargetLatency before it is refilled, so a
// loaded machine (this process or the server late by 200 ms) still does not starve the stream;
// the size of the queue costs no latency, as a switch drops it.
constexpr pa_usec_t TargetLatency = 400 * PA_USEC_PER_MSEC;
constexpr pa_usec_t RefillLatency = 190 * PA_USEC_PER_MSEC;

bool sameFormat(const RiffWave& a, const RiffWave& b)
{
    return a.sampleRate() == b.sampleRate() && a.channels() == b.channels();
}

} // namespace

// Everything here is touched with the loop lock held: on the server's thread in callbacks and
// requests, or on the GUI thread inside submit() and the destructor.
struct PulseSoundService::Player
{
    Player(PulseConnection& server, PulseOutputSink& sink) : connection(server), output(sink) {}

    // Number of the newest play/stop request (written on the GUI thread); an older request that
    // was queued while connecting is then stale and does nothing.
    std::atomic<quint64> latest{0};

    PulseConnection& connection;
    PulseOutputSink& output;
    pa_stream* stream = nullptr;  // the tone's stream, being created or playing
    bool underrunTold = false;    // the log has heard of an underrun of `stream`
    std::optional<RiffWave> tone; // set while `stream` is
    QByteArray held;              // the bytes of `tone`, where the caller shared them
    qsizetype position = 0;       // next frame of `tone` to hand over
    PulseEndingStreams ending;    // streams ended, some perhaps still being created

    // Plays `newTone` from its first sample, on the stream there is when it fits, else on a new
    // one.
    void play(pa_context* context, const RiffWave& newTone, const QByteArray& newHeld)
    {
        if (stream && tone && sameFormat(*tone, newTone)) {
            switch (pa_stream_get_state(stream)) {
            case PA_STREAM_CREATING: // nothing handed over yet: the first request gets the new tone
                take(newTone, newHeld);
                return;
            case PA_STREAM_READY:
                restart(newTone, newHeld);
                return;
            default:
                break;
            }
        }
        end();
        open(context, newTone, newHeld);
    }

    // The tone to read from now on, from its first sample; the one before is no longer read.
    void take(const RiffWave& newTone, const QByteArray& newHeld)
    {
        tone = newTone;
        held = newHeld;
        position = 0;
    }

    // Drops what the stream has queued and queues the new tone behind it at once, in one go, so
    // the server finds it there when it next reads: no new stream to set up, no gap.
    void restart(const RiffWave& newTone, const QByteArray& newHeld)
    {
        if (pa_operation* flush = pa_stream_flush(stream, nullptr, nullptr))
            pa_operation_unref(flush);
        take(newTone, newHeld);
        const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(stream);
        fill(stream, buffer ? buffer->tlength : 0);
    }

    void open(pa_context* context, const RiffWave& newTone, const QByteArray& newHeld)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(newTone.sampleRate()),
                                  uint8_t(newTone.channels())};
        if (!pa_sample_spec_valid(&spec))
            return;
        // The sound settings list the stream by this name, in the user's language.
        const QByteArray name =
            QCoreApplication::translate("PulseSoundService", "Reference tone").toUtf8();
        stream = pa_stream_new_with_proplist(context, name.constData(), &spec, nullptr,
                                             toneProperties().get());
        if (!stream)
            return;
        take(newTone, newHeld);
        underrunTold = false;
        pa_stream_set_state_callback(stream, &Player::onState, this);
        pa_stream_set_write_callback(stream, &Player::onWrite, this);
        pa_stream_set_underflow_callback(stream, &Player::onUnderflow, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(pa_usec_to_bytes(TargetLatency, &spec));
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(pa_usec_to_bytes(RefillLatency, &spec));
        buffer.fragsize = uint32_t(-1);
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0)
            end();
    }

    // Ends the tone: the server drops whatever it had queued of it. A stream the server is still
    // creating is ended as soon as it exists.
    void end()
    {
        if (!stream)
            return;
        pa_stream* old = std::exchange(stream, nullptr);
        tone.reset();
        held = QByteArray();
        output.setPlayingStream(PA_INVALID_INDEX);
        ending.end(old);
    }

    // On destruction: the connection ends with this object, and with it what the server still
    // holds of these streams.
    void release()
    {
        end();
        ending.release();
    }

    // Fills `out` with the next `frames` frames of the loop, as 16-bit samples. Real-time path:
    // no allocation, no locks.
    void render(qint16* out, qsizetype frames)
    {
        const qsizetype frameCount = tone->frameCount();
        while (frames > 0) {
            const qsizetype run = std::min(frames, frameCount - position);
            const qsizetype count = run * tone->channels();
            const char* in = tone->samples().data() + position * tone->bytesPerFrame();
            if (tone->bitsPerSample() == 8) {
                for (qsizetype i = 0; i < count; ++i)
                    out[i] = qint16((int(quint8(in[i])) - 128) * 256);
            } else {
                for (qsizetype i = 0; i < count; ++i)
                    out[i] = qFromLittleEndian<qint16>(in + 2 * i);
            }
            out += count;
            frames -= run;
            position += run;
            if (position == frameCount)
                position = 0;
        }
    }

    // Hands the server the next `wanted` bytes (whole frames) of the loop.
    void fill(pa_stream* target, size_t wanted)
    {
        const size_t frameBytes = size_t(tone->channels()) * sizeof(qint16);
        while (wanted >= frameBytes) {
            void* buffer = nullptr;
            size_t size = wanted;
            if (pa_stream_begin_write(target, &buffer, &size) < 0 || !buffer)
                return;
            size = std::min(size, wanted) / frameBytes * frameBytes;
            if (size == 0) {
                pa_stream_cancel_write(target);
                return;
            }
            render(static_cast<qint16*>(buffer), qsizetype(size / frameBytes));
            if (pa_stream_write(target, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            wanted -= size;
        }
    }

    static void onWrite(pa_stream* stream, size_t wanted, void* self)
    {
        static_cast<Player*>(self)->fill(stream, wanted);
    }

    // The server had nothing of the tone to play when it needed it (this process or the server
    // was held up for longer than the queue lasts): a gap was heard. Said once per stream, and
    // on the GUI thread: this runs beside the write path, on the same thread.
    static void onUnderflow(pa_stream* stream, void* self)
    {
        auto* player = static_cast<Player*>(self);
        if (stream != player->stream || player->underrunTold)
            return;
        player->underrunTold = true;
        player->connection.postToGui([] {
            qWarning("sonaveld: the sound server ran out of the tone's samples (an underrun): "
                     "a gap was heard");
        });
    }

    static void onState(pa_stream* stream, void* self)
    {
        auto* player = static_cast<Player*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            player->output.setPlayingStream(pa_stream_get_index(stream));
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            // Ended by the server (it went away, or the sink vanished): silence. The stream is
            // freed here; libpulse holds its own reference during this callback.
            player->end();
            break;
        default:
            break;
        }
    }
};

PulseSoundService::PulseSoundService(PulseConnection& connection, PulseOutputSink& output)
    : m_connection(connection), m_player(std::make_shared<Player>(connection, output))
{
}

PulseSoundService::~PulseSoundService()
{
    ++m_player->latest; // queued requests now do nothing
    PulseConnection::Lock lock(m_connection);
    m_player->release();
}

void PulseSoundService::playLooping(QByteArrayView wave)
{
    request(wave, {});
}

void PulseSoundService::playLoopingShared(const QByteArray& wave)
{
    request(wave, wave);
}

void PulseSoundService::stop()
{
    request({}, {});
}

void PulseSoundService::request(QByteArrayView wave, const QByteArray& held)
{
    // Parsed here, on the GUI thread: a file that cannot be played still ends the old sound.
    const std::optional<RiffWave> tone = RiffWave::read(wave);
    const quint64 number = ++m_player->latest;
    // A shared file stays with the request until it plays, then with the player until the
    // next tone replaces it.
    m_connection.submit([player = m_player, tone, held, number](pa_context* context) {
        if (number != player->latest.load())
            return;
        if (context && tone)
            player->play(context, *tone, held);
        else
            player->end();
    });
}

} // namespace sonaveld
