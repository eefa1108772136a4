// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <optional>

namespace sonaveld {

/// A read-only view of a complete RIFF/WAVE file in memory: its PCM format and its samples.
///
/// Only what the tone player can loop is accepted: uncompressed PCM (format tag 1), 8-bit
/// unsigned or 16-bit signed little-endian samples, one or two channels, and at least one whole
/// frame of data. Chunks other than "fmt " and "data" (such as "LIST") are skipped. The view
/// copies nothing: samples() points into the file, which must outlive it.
class RiffWave
{
public:
    /// The file's playable contents, or nothing when `file` is malformed, cut short or of
    /// another format.
    static std::optional<RiffWave> read(QByteArrayView file);

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; }
    int bytesPerFrame() const { return m_channels * m_bitsPerSample / 8; }
    qsizetype frameCount() const { return m_samples.size() / bytesPerFrame(); }

    /// The sample bytes as stored, whole frames only (a trailing partial frame is left out).
    QByteArrayView samples() const { return m_samples; }

private:
    RiffWave() = default;

    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    QByteArrayView m_samples;
};

} // namespace sonaveld
