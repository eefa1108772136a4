// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes read as a WAVE file give either nothing or a view of whole frames
// of a playable format that lies inside the bytes, never a crash or a sanitizer report.

#include "RiffWave.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<sonaveld::RiffWave> wave = sonaveld::RiffWave::read(file);
    if (!wave)
        return 0;
    const QByteArrayView samples = wave->samples();
    if ((wave->channels() != 1 && wave->channels() != 2) ||
        (wave->bitsPerSample() != 8 && wave->bitsPerSample() != 16) || wave->sampleRate() <= 0 ||
        wave->frameCount() <= 0 || samples.size() != wave->frameCount() * wave->bytesPerFrame() ||
        samples.data() < file.data() || samples.data() + samples.size() > file.data() + size)
        std::abort();
    // Touch every sample byte, as the player does: the sanitizer sees any read outside.
    unsigned sum = 0;
    for (const char byte : samples)
        sum += quint8(byte);
    return int(sum & 0);
}
