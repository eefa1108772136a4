// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>

namespace sonaveld::harness {

namespace {
constexpr int kChannels = 2;
// Each frame is two interleaved 16-bit samples, left then right: 4 bytes.
constexpr int kFrameBytes = kChannels * int(sizeof(qint16));
} // namespace

// The recording comes from the sink's monitor source, which PulseAudio names after the sink with
// ".monitor" appended.
MonitorRecorder::MonitorRecorder(QByteArray server, int fragmentFrames, QByteArray sink)
    : m_server(std::move(server)), m_fragmentFrames(fragmentFrames), m_source(sink + ".monitor")
{
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

// Giving maxlength as −1 leaves it to the server. fragsize makes each read deliver
// m_fragmentFrames frames; for example, 256 frames are 1024 bytes. An empty server name passes
// nullptr, which means the default server. The reading thread starts only once the stream exists.
bool MonitorRecorder::start(QString* error)
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = Rate;
    spec.channels = kChannels;
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.fragsize = uint32_t(m_fragmentFrames * kFrameBytes);
    int code = 0;
    m_stream = pa_simple_new(m_server.isEmpty() ? nullptr : m_server.constData(),
                             "sonaveld-harness", PA_STREAM_RECORD, m_source.constData(), "monitor",
                             &spec, nullptr, &attr, &code);
    if (!m_stream) {
        if (error)
            *error = QStringLiteral("cannot record %1: %2")
                         .arg(QString::fromLatin1(m_source), QString::fromUtf8(pa_strerror(code)));
        return false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

// The thread sees the flag only after its current blocking read returns. The stream is freed after
// the join, so no read is left using it, and a second call finds nothing left to do.
void MonitorRecorder::stop()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_stream) {
        pa_simple_free(m_stream);
        m_stream = nullptr;
    }
}

void MonitorRecorder::run()
{
    std::vector<qint16> buffer(size_t(m_fragmentFrames) * kChannels);
    while (!m_stopping) {
        int code = 0;
        if (pa_simple_read(m_stream, buffer.data(), buffer.size() * sizeof(qint16), &code) < 0) {
            std::lock_guard lock(m_mutex);
            m_failure = QString::fromUtf8(pa_strerror(code));
            return;
        }
        const auto at = Clock::now();
        std::lock_guard lock(m_mutex);
        const qint64 first = qint64(m_left.size());
        // Only the left channel is kept. Frames where the channels differ are stored as half-open
        // ranges, and a range grows while the mismatches run on: frames 10, 11 and 12 give one
        // pair (10, 13).
        for (int i = 0; i < m_fragmentFrames; ++i) {
            const qint16 left = buffer[size_t(i) * 2];
            const qint16 right = buffer[size_t(i) * 2 + 1];
            if (left != right) {
                const qint64 frame = first + i;
                if (m_channelMismatch.load() < 0)
                    m_channelMismatch = frame;
                if (!m_mismatches.empty() && m_mismatches.back().second == frame)
                    ++m_mismatches.back().second;
                else
                    m_mismatches.push_back({frame, frame + 1});
            }
            m_left.push_back(left);
        }
        // Each read records the frame count it reached and when it arrived, which availableAt
        // searches.
        m_reads.push_back({qint64(m_left.size()), at});
        m_frames = qint64(m_left.size());
    }
}

std::vector<qint16> MonitorRecorder::samples(qint64 from) const
{
    std::lock_guard lock(m_mutex);
    from = std::clamp<qint64>(from, 0, qint64(m_left.size()));
    return {m_left.begin() + from, m_left.end()};
}

std::vector<std::pair<qint64, qint64>> MonitorRecorder::channelMismatches() const
{
    std::lock_guard lock(m_mutex);
    return m_mismatches;
}

// upper_bound finds the first read ending after `frame`, which is the read that delivered it. With
// reads ending at 256 and 512, frame 256 gets the second read's time, and frame 512 gives false.
bool MonitorRecorder::availableAt(qint64 frame, Clock::time_point* at) const
{
    std::lock_guard lock(m_mutex);
    const auto it = std::upper_bound(m_reads.begin(), m_reads.end(), frame,
                                     [](qint64 f, const Read& r) { return f < r.endFrame; });
    if (it == m_reads.end())
        return false;
    *at = it->at;
    return true;
}

QString MonitorRecorder::failure() const
{
    std::lock_guard lock(m_mutex);
    return m_failure;
}

} // namespace sonaveld::harness
