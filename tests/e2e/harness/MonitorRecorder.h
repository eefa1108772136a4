// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

struct pa_simple;

namespace sonaveld::harness {

/// Records what a sound server's null sink plays ("tuner" unless told), from its monitor, as
/// 16-bit stereo at 44100 Hz, on a thread of its own (the reads block; the caller keeps its event
/// loop).
///
/// The tones are mono, upmixed to both channels by the server, so one channel is kept and the
/// first frame whose channels differ is remembered. Every read is time-stamped, so a benchmark
/// can tell when a frame became available.
class MonitorRecorder
{
public:
    using Clock = std::chrono::steady_clock;

    /// Frames a second.
    static constexpr int Rate = 44100;

    /// `server` as in PULSE_SERVER (empty: the environment's). `fragmentFrames` sets how often
    /// the server hands recorded data over, and with it the sink's block size.
    explicit MonitorRecorder(QByteArray server = {}, int fragmentFrames = 256,
                             QByteArray sink = "tuner");
    ~MonitorRecorder();

    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    /// Connects and starts recording. False, with the reason in `error`, when the server or the
    /// sink is not there.
    bool start(QString* error);

    /// Ends recording (returns within one fragment, or at once when the server is gone).
    void stop();

    /// Frames recorded so far.
    qint64 frames() const { return m_frames.load(); }

    /// The left channel of frames [from, frames()).
    std::vector<qint16> samples(qint64 from = 0) const;

    /// Index of the first frame whose two channels differ, or -1.
    qint64 firstChannelMismatch() const { return m_channelMismatch.load(); }

    /// Every run of frames whose two channels differ, as [first, end) frame ranges.
    std::vector<std::pair<qint64, qint64>> channelMismatches() const;

    /// The moment frame `frame` became available to this recorder (the return of the read that
    /// held it), or nothing when it has not been recorded yet.
    bool availableAt(qint64 frame, Clock::time_point* at) const;

    /// Why recording ended early (the server went away), or empty.
    QString failure() const;

private:
    struct Read
    {
        qint64 endFrame;      // frames recorded once this read returned
        Clock::time_point at; // when it returned
    };

    void run();

    QByteArray m_server;
    int m_fragmentFrames;
    QByteArray m_source; // the sink's monitor
    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<qint64> m_frames{0};
    std::atomic<qint64> m_channelMismatch{-1};
    mutable std::mutex m_mutex;
    std::vector<qint16> m_left;
    std::vector<std::pair<qint64, qint64>> m_mismatches;
    std::vector<Read> m_reads;
    QString m_failure;
};

} // namespace sonaveld::harness
