// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleDecoder.h"

#include <bit>
#include <cassert>
#include <cstdint>

namespace sonaveld::wavefile {

namespace {

// Bytes are combined from the last to the first, so {0x34, 0x12} gives 0x1234.
std::uint64_t littleEndian(const std::byte* p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | std::uint64_t(p[i]);
    return value;
}

double sampleAt(const WaveFormat& format, const std::byte* p)
{
    const int bytes = format.bitsPerSample / 8;
    const std::uint64_t raw = littleEndian(p, bytes);
    switch (format.encoding) {
    case SampleEncoding::UnsignedInteger:
        // 8-bit PCM is offset by 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
        return (double(raw) - 128.0) / 128.0;
    case SampleEncoding::SignedInteger: {
        // Sign-extend from the container's width.
        const int shift = 64 - format.bitsPerSample;
        // Shifting left puts the sample's sign bit at bit 63, and the signed shift right copies it
        // down. For example, 24-bit 0xFFFFFF gives -1, divided by 2^23.
        const auto value = std::int64_t(raw << shift) >> shift;
        return double(value) / double(std::uint64_t(1) << (format.bitsPerSample - 1));
    }
    case SampleEncoding::Float:
        // Four bytes are read as a float and any other width as a double. The format reader allows
        // only 32 and 64 bits.
        return bytes == 4 ? double(std::bit_cast<float>(std::uint32_t(raw)))
                          : std::bit_cast<double>(raw);
    }
    // This is reached only for a value outside the enum.
    return 0.0;
}

} // namespace

void decodeToMono(const WaveFormat& format, std::span<const std::byte> bytes, std::span<float> mono)
{
    const int sampleBytes = format.bitsPerSample / 8;
    const std::size_t frameBytes = std::size_t(format.bytesPerFrame());
    assert(bytes.size() >= mono.size() * frameBytes);
    const std::byte* p = bytes.data();
    for (float& out : mono) {
        double sum = 0.0;
        // Each channel's sample lies sampleBytes further into the frame. Their sum divided by the
        // channel count gives the mono mean.
        for (int c = 0; c < format.channels; ++c)
            sum += sampleAt(format, p + c * sampleBytes);
        out = float(sum / format.channels);
        p += frameBytes;
    }
}

} // namespace sonaveld::wavefile
