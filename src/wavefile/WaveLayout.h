// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sonaveld::wavefile {

enum class SampleEncoding {
    UnsignedInteger, ///< 8-bit PCM
    SignedInteger,   ///< 16-, 24- and 32-bit PCM
    Float,           ///< 32- and 64-bit IEEE float
};

struct WaveFormat
{
    SampleEncoding encoding = SampleEncoding::SignedInteger;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; ///< of each sample's container
    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

/// Where a WAVE file's samples are and how they are stored.
struct WaveLayout
{
    WaveFormat format;
    std::uint64_t dataOffset = 0;
    std::uint64_t frameCount = 0;
};

/// A layout, or why there is none (a sentence for the user, in lower case).
struct LayoutResult
{
    std::optional<WaveLayout> layout;
    std::string error;
};

/// Reads a RIFF/WAVE file's chunks: PCM 8/16/24/32-bit or IEEE float 32/64-bit, plain or
/// WAVE_FORMAT_EXTENSIBLE, 1 to 8 channels, 8 to 768 kHz. Chunks it does not need are skipped;
/// a chunk that runs past the end of the file makes it truncated, as does a data chunk that
/// claims more than follows. A trailing part of a frame is left out.
LayoutResult readWaveLayout(const ByteSource& source);

} // namespace sonaveld::wavefile
