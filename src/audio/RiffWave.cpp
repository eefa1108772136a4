// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RiffWave.h"

#include <QtEndian>

namespace sonaveld {

namespace {

// Each chunk opens with a 4-byte id and a 4-byte little-endian body length.
constexpr qsizetype ChunkHeaderSize = 8;
// The fields read below end at byte 16 of the "fmt " body, so a shorter body is refused.
constexpr qsizetype PcmFormatSize = 16;
constexpr quint16 PcmFormatTag = 1;

// No bounds check here: callers only pass offsets already known to lie inside `bytes`.
quint16 u16At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

quint32 u32At(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

} // namespace

std::optional<RiffWave> RiffWave::read(QByteArrayView file)
{
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    // Walk no further than the RIFF chunk says it reaches, nor past the end of the bytes.
    const qsizetype riffEnd = qMin<qint64>(file.size(), qint64(u32At(file, 4)) + ChunkHeaderSize);

    QByteArrayView format;
    QByteArrayView data;
    qsizetype offset = 12;
    // Only the first "fmt " and "data" chunks count; the walk ends once both are found.
    while (offset + ChunkHeaderSize <= riffEnd && (format.isNull() || data.isNull())) {
        const QByteArrayView id = file.sliced(offset, 4);
        const qint64 length = u32At(file, offset + 4);
        const qsizetype body = offset + ChunkHeaderSize;
        // Compared in 64 bits, so a length near 4 GiB cannot wrap around and pass.
        if (length > riffEnd - body)
            return std::nullopt; // a chunk running past the end: the file was cut short
        if (id == "fmt " && format.isNull())
            format = file.sliced(body, length);
        else if (id == "data" && data.isNull())
            data = file.sliced(body, length);
        // An odd body is followed by one pad byte: a 5-byte body at 20 puts the next chunk at 26.
        offset = body + length + (length & 1); // chunks start on even offsets
    }
    if (format.size() < PcmFormatSize || data.isNull())
        return std::nullopt;

    RiffWave wave;
    wave.m_channels = u16At(format, 2);
    wave.m_sampleRate = int(qMin<quint32>(u32At(format, 4), 0x7fffffff));
    const quint16 blockAlign = u16At(format, 12);
    wave.m_bitsPerSample = u16At(format, 14);
    // blockAlign must match the frame size, for example 4 for stereo 16-bit.
    if (u16At(format, 0) != PcmFormatTag || (wave.m_channels != 1 && wave.m_channels != 2) ||
        (wave.m_bitsPerSample != 8 && wave.m_bitsPerSample != 16) || wave.m_sampleRate == 0 ||
        blockAlign != wave.bytesPerFrame())
        return std::nullopt;

    // A trailing partial frame is cut: 10 bytes of stereo 16-bit keep 8.
    wave.m_samples = data.first(data.size() - data.size() % wave.bytesPerFrame());
    if (wave.m_samples.isEmpty())
        return std::nullopt;
    return wave;
}

} // namespace sonaveld
