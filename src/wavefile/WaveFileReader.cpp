// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveFileReader.h"

#include "SampleDecoder.h"

#include <algorithm>

namespace sonaveld::wavefile {

bool WaveFileReader::open(const std::string& path, std::string& error)
{
    // The layout is read through this file source, so the samples are later fetched piece by piece
    // from the same open file.
    if (!m_file.open(path, error))
        return false;
    LayoutResult result = readWaveLayout(m_file);
    if (!result.layout) {
        error = std::move(result.error);
        return false;
    }
    m_layout = *result.layout;
    // Reading starts again at the first frame after each successful open.
    m_framesRead = 0;
    return true;
}

std::size_t WaveFileReader::read(std::span<float> mono, std::string& error)
{
    const std::uint64_t left = m_layout.frameCount - m_framesRead;
    // At most the frames still left are decoded, so the last call may return fewer than
    // mono.size().
    const std::size_t frames = std::size_t(std::min<std::uint64_t>(left, mono.size()));
    if (frames == 0)
        return 0;
    const std::size_t frameBytes = std::size_t(m_layout.format.bytesPerFrame());
    // The buffer is kept between calls and only resized, so repeated reads of the same size do not
    // allocate again.
    m_buffer.resize(frames * frameBytes);
    if (!m_file.read(m_layout.dataOffset + m_framesRead * frameBytes, m_buffer)) {
        error = "cannot read the samples";
        // Marking every frame as read makes each later call return 0, so a failed read ends the
        // stream.
        m_framesRead = m_layout.frameCount;
        return 0;
    }
    decodeToMono(m_layout.format, m_buffer, mono.first(frames));
    m_framesRead += frames;
    return frames;
}

std::vector<float> readMonoFile(const std::string& path, int& sampleRate, std::string& error)
{
    WaveFileReader reader;
    if (!reader.open(path, error))
        return {};
    sampleRate = reader.format().sampleRate;
    std::vector<float> samples(std::size_t(reader.frameCount()));
    std::size_t at = 0;
    while (at < samples.size()) {
        // The vector is sized to frameCount, so a 0 before it is full can only come from a read
        // error, and `error` has been set.
        const std::size_t n = reader.read(std::span(samples).subspan(at), error);
        if (n == 0)
            return {};
        at += n;
    }
    return samples;
}

} // namespace sonaveld::wavefile
