// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes read as a WAVE file by sonaveld-pitch's reader give either a
// reason or a layout of a supported format whose frames lie inside the bytes, and decoding
// those frames reads nothing outside them; never a crash or a sanitizer report.

#include "SampleDecoder.h"
#include "WaveLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace sonaveld::wavefile;
    const auto bytes = std::as_bytes(std::span(data, size));
    const MemoryByteSource source(bytes);
    const LayoutResult result = readWaveLayout(source);
    if (!result.layout) {
        if (result.error.empty())
            std::abort();
        return 0;
    }
    const WaveLayout& layout = *result.layout;
    const std::uint64_t frameBytes = std::uint64_t(layout.format.bytesPerFrame());
    if (frameBytes == 0 || layout.format.channels < 1 || layout.format.channels > 8 ||
        layout.format.sampleRate < 8000 || layout.dataOffset > size ||
        layout.frameCount > (size - layout.dataOffset) / frameBytes)
        std::abort();
    // Decode at most a few thousand frames: enough to touch every kind of sample.
    std::vector<float> mono(std::size_t(std::min<std::uint64_t>(layout.frameCount, 4096)));
    decodeToMono(layout.format, bytes.subspan(std::size_t(layout.dataOffset)), mono);
    return 0;
}
