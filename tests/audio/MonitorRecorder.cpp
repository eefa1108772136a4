/*
 * Opens a record stream on the "tuner.monitor" source and, once it opens, starts a thread that
 * reads 10 ms blocks into a mutex-guarded buffer, which frames() and samples() read from other
 * threads. The destructor sets the stop flag, joins, then frees the stream.
 */
#include "MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>

MonitorRecorder::MonitorRecorder()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, Channels};
    // Small fragments: recorded data arrives every 10 ms rather than in large lumps.
    const pa_buffer_attr buffer{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                                uint32_t(pa_usec_to_bytes(10000, &spec))};
    int error = 0;
    m_stream = pa_simple_new(nullptr, "sonaveld test recorder", PA_STREAM_RECORD, "tuner.monitor",
                             "monitor", &spec, nullptr, &buffer, &error);
    if (!m_stream) {
        m_error = QString::fromUtf8(pa_strerror(error));
        return;
    }
    // Room for 20 seconds of stereo samples, so appends in a short test need not reallocate.
    m_samples.reserve(size_t(Rate) * Channels * 20);
    m_thread = std::thread([this] { run(); });
}

MonitorRecorder::~MonitorRecorder()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join(); // the next read ends within a fragment, or fails if the server is gone
    // Freed only after the join, because run() reads from m_stream until it returns.
    if (m_stream)
        pa_simple_free(m_stream);
}

qsizetype MonitorRecorder::frames() const
{
    const std::lock_guard lock(m_mutex);
    return qsizetype(m_samples.size() / Channels);
}

std::vector<qint16> MonitorRecorder::samples() const
{
    const std::lock_guard lock(m_mutex);
    return m_samples;
}

void MonitorRecorder::run()
{
    // 44100 / 100 = 441 frames × 2 channels = 882 samples, one 10 ms fragment.
    std::array<qint16, Rate / 100 * Channels> block;
    while (!m_stop) {
        int error = 0;
        // A failed read ends the thread; what was recorded so far stays readable.
        if (pa_simple_read(m_stream, block.data(), sizeof block, &error) < 0)
            return;
        const std::lock_guard lock(m_mutex);
        m_samples.insert(m_samples.end(), block.begin(), block.end());
    }
}
