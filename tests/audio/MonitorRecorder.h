#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct pa_simple;

/// Records what the test sink "tuner" plays, from its monitor, as interleaved 16-bit stereo at
/// 44100 Hz (the sink's own format, so nothing is converted on the way), on a thread of its own.
class MonitorRecorder
{
public:
    static constexpr int Channels = 2;
    static constexpr int Rate = 44100;

    MonitorRecorder();
    ~MonitorRecorder();

    /// Empty when recording runs; otherwise why it could not start.
    QString error() const { return m_error; }

    /// Frames recorded so far.
    qsizetype frames() const;

    /// A copy of everything recorded so far, channels interleaved.
    std::vector<qint16> samples() const;

private:
    void run();

    pa_simple* m_stream = nullptr;
    QString m_error;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples; // guarded by m_mutex
};
