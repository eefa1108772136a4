// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "WaveLayout.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace sonaveld::wavefile {

/// Reads a WAVE file from disk as mono samples, a block at a time.
class WaveFileReader
{
public:
    /// Opens `path` and reads its layout; false with `error` set if it cannot be read as a
    /// WAVE file of a supported format.
    bool open(const std::string& path, std::string& error);
    const WaveFormat& format() const { return m_layout.format; }
    std::uint64_t frameCount() const { return m_layout.frameCount; }

    /// The next frames as mono samples, at most mono.size(); 0 at the end. Throws nothing;
    /// a read error (the file shrank meanwhile) ends the samples early and sets `error`.
    std::size_t read(std::span<float> mono, std::string& error);

private:
    FileByteSource m_file;
    WaveLayout m_layout;
    std::uint64_t m_framesRead = 0;
    std::vector<std::byte> m_buffer;
};

/// Reads a whole file (for tests and the benchmark); empty with `error` set on failure.
std::vector<float> readMonoFile(const std::string& path, int& sampleRate, std::string& error);

} // namespace sonaveld::wavefile
