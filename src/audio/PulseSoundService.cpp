// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseSoundService.h"

#include "PulseConnection.h"
#include "PulseProperties.h"
#include "RiffWave.h"

#include <QtEndian>

#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace sonaveld {

namespace {

// Whole buffering of the stream, sink included (the server's default is 2 seconds). With this
// the sink keeps only tens of milliseconds ahead, so a switch or stop is heard at once even
// where the server cannot rewind, while a loaded machine (server or this process late by tens
// of milliseconds) still does not starve the stream: at 50 ms it did, a gap of silence.
constexpr pa_usec_t TargetLatency = 100 * PA_USEC_PER_MSEC;

} // namespace

// Everything here is touched with the loop lock held: on the server's thread in callbacks and
// requests, or on the GUI thread inside submit() and the destructor.
struct PulseSoundService::Player
{
    // Number of the newest play/stop request (written on the GUI thread); an older request that
    // was queued while connecting is then stale and does nothing.
    std::atomic<quint64> latest{0};

    pa_stream* stream = nullptr;
    std::optional<RiffWave> tone; // set while `stream` is
    qsizetype position = 0;       // next frame of `tone` to hand over

    void open(pa_context* context, const RiffWave& newTone)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(newTone.sampleRate()),
                                  uint8_t(newTone.channels())};
        if (!pa_sample_spec_valid(&spec))
            return;
        stream = pa_stream_new_with_proplist(context, "Reference tone", &spec, nullptr,
                                             toneProperties().get());
        if (!stream)
            return;
        tone = newTone;
        position = 0;
        pa_stream_set_state_callback(stream, &Player::onState, this);
        pa_stream_set_write_callback(stream, &Player::onWrite, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(pa_usec_to_bytes(TargetLatency, &spec));
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        // ADJUST_LATENCY: tlength is the whole latency, the sink's own buffer included.
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0)
            close();
    }

    // Ends the stream at once; the server drops whatever it had queued of it.
    void close()
    {
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
        tone.reset();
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

    static void onWrite(pa_stream* stream, size_t wanted, void* self)
    {
        auto* player = static_cast<Player*>(self);
        const size_t frameBytes = size_t(player->tone->channels()) * sizeof(qint16);
        while (wanted >= frameBytes) {
            void* buffer = nullptr;
            size_t size = wanted;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
                return;
            size = std::min(size, wanted) / frameBytes * frameBytes;
            if (size == 0) {
                pa_stream_cancel_write(stream);
                return;
            }
            player->render(static_cast<qint16*>(buffer), qsizetype(size / frameBytes));
            if (pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            wanted -= size;
        }
    }

    static void onState(pa_stream* stream, void* self)
    {
        // Failed or ended by the server (it went away, or the sink vanished): silence. The
        // stream is freed here; libpulse holds its own reference during this callback.
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            static_cast<Player*>(self)->close();
    }
};

PulseSoundService::PulseSoundService(PulseConnection& connection)
    : m_connection(connection), m_player(std::make_shared<Player>())
{
}

PulseSoundService::~PulseSoundService()
{
    ++m_player->latest; // queued requests now do nothing
    PulseConnection::Lock lock(m_connection);
    m_player->close();
}

void PulseSoundService::playLooping(QByteArrayView wave)
{
    request(wave);
}

void PulseSoundService::stop()
{
    request({});
}

void PulseSoundService::request(QByteArrayView wave)
{
    // Parsed here, on the GUI thread: a file that cannot be played still ends the old sound.
    const std::optional<RiffWave> tone = RiffWave::read(wave);
    const quint64 number = ++m_player->latest;
    m_connection.submit([player = m_player, tone, number](pa_context* context) {
        if (number != player->latest.load())
            return;
        player->close();
        if (context && tone)
            player->open(context, *tone);
    });
}

} // namespace sonaveld
