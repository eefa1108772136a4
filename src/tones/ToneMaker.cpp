// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToneMaker.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sonaveld::tones {

namespace {

constexpr int kHeaderSize = 44;

// The stored tones' levels: 9 steps above and below silence.
constexpr quint8 kHigh = 137;
constexpr quint8 kLow = 119;

// Peak of the 16-bit tones: as loud to the ear as the square waves (whose 16-bit peak is
// 9 × 256), whose energy sits in a fundamental a third stronger than their peak.
constexpr double kPeak = 3000.0;

QByteArray waveFile(int bitsPerSample, qsizetype sampleCount)
{
    const int bytesPerSample = bitsPerSample / 8;
    const qsizetype dataSize = sampleCount * bytesPerSample;
    const qsizetype pad = dataSize & 1;
    QByteArray file(kHeaderSize + dataSize + pad, Qt::Uninitialized);
    char* p = file.data();
    const auto put32 = [&p](quint32 v) {
        qToLittleEndian(v, p);
        p += 4;
    };
    const auto put16 = [&p](quint16 v) {
        qToLittleEndian(v, p);
        p += 2;
    };
    const auto id = [&p](const char* four) {
        std::copy(four, four + 4, p);
        p += 4;
    };
    id("RIFF");
    put32(quint32(file.size() - 8));
    id("WAVE");
    id("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kToneRate);
    put32(quint32(kToneRate * bytesPerSample));
    put16(quint16(bytesPerSample));
    put16(quint16(bitsPerSample));
    id("data");
    put32(quint32(dataSize));
    if (pad)
        file[file.size() - 1] = 0;
    return file;
}

QByteArray squareWave(const LoopLength& loop)
{
    QByteArray file = waveFile(8, loop.samples);
    auto* out = reinterpret_cast<quint8*>(file.data() + kHeaderSize);
    // Sample i lies in half-period floor(2 P i / N): the stored tones' rule for the loop's exact
    // frequency P × rate / N, kept in whole numbers, stepped without a division per sample.
    const qint64 n = loop.samples;
    const qint64 step = 2 * qint64(loop.periods);
    qint64 half = 0;
    qint64 rest = 0; // 2 P i - half × N
    for (qint64 i = 0; i < n; ++i) {
        out[i] = (half & 1) ? kLow : kHigh;
        rest += step;
        while (rest >= n) {
            rest -= n;
            ++half;
        }
    }
    return file;
}

// One harmonic of a loop: its number and strength, and how far and when it swells.
struct Partial
{
    int number;
    double amplitude;
    double swell = 0;   // share of its strength that comes and goes once per loop
    int swellPhase = 0; // where in the loop it is strongest, in samples
};

// Sums the partials over the loop, scaled to kPeak. A sine table of one loop's length serves
// every partial: partial k advances k × P table steps per sample, so each one closes the loop
// exactly, and the swells, one table step per sample, too.
QByteArray partials(const LoopLength& loop, const std::vector<Partial>& parts)
{
    const qint64 n = loop.samples;
    std::vector<float> sine(static_cast<size_t>(n));
    for (qint64 j = 0; j < n; ++j)
        sine[size_t(j)] = float(std::sin(2 * std::numbers::pi * double(j) / double(n)));
    std::vector<float> sum(static_cast<size_t>(n), 0.0f);
    for (const Partial& part : parts) {
        const qint64 step = qint64(part.number) * loop.periods % n;
        const qint64 quarter = n / 4;
        qint64 at = 0;
        qint64 swellAt = (part.swellPhase + quarter) % n; // cosine: strongest at swellPhase
        for (qint64 i = 0; i < n; ++i) {
            const double gain = 1.0 + part.swell * sine[size_t(swellAt)];
            sum[size_t(i)] += float(part.amplitude * gain) * sine[size_t(at)];
            at += step;
            if (at >= n)
                at -= n;
            if (++swellAt == n)
                swellAt = 0;
        }
    }
    float peak = 0;
    for (float v : sum)
        peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? kPeak / peak : 0;
    QByteArray file = waveFile(16, n);
    char* out = file.data() + kHeaderSize;
    for (qint64 i = 0; i < n; ++i)
        qToLittleEndian(qint16(std::lround(sum[size_t(i)] * scale)), out + 2 * i);
    return file;
}

std::vector<Partial> softPartials()
{
    return {{1, 1.0}, {2, 0.12}, {3, 0.04}};
}

std::vector<Partial> pluckedPartials(const LoopLength& loop, double frequency)
{
    // A string plucked at a fifth of its length from the bridge: harmonic k has strength
    // |sin(k π / 5)| / k² in the displacement; a little brighter (1 / k^1.5) to sound as a
    // steel string through a small speaker does. Harmonics above 8 kHz add only hiss.
    constexpr double kPluckPoint = 0.2;
    std::vector<Partial> parts;
    const int count = std::clamp(int(8000.0 / frequency), 1, 24);
    for (int k = 1; k <= count; ++k) {
        const double strength =
            std::abs(std::sin(k * std::numbers::pi * kPluckPoint)) / std::pow(k, 1.5);
        if (strength < 1e-3)
            continue;
        // The higher harmonics beat more, each at its own moment of the loop, so the sound
        // moves as a ringing string's does while the pitch stays put.
        parts.push_back({k, strength, std::min(0.6, 0.08 * k),
                         int(qint64(loop.samples) * ((k * 7) % 11) / 11)});
    }
    return parts;
}

} // namespace

LoopLength toneLoop(double frequency)
{
    return loopLengthFor(frequency, kToneRate, kShortestLoop, kLongestLoop);
}

QByteArray makeTone(double frequency, ToneColour colour)
{
    const LoopLength loop = toneLoop(frequency);
    if (loop.samples == 0)
        return {};
    switch (colour) {
    case ToneColour::StoredRecordings:
        return squareWave(loop);
    case ToneColour::Soft:
        return partials(loop, softPartials());
    case ToneColour::Plucked:
        return partials(loop, pluckedPartials(loop, frequency));
    }
    return {};
}

} // namespace sonaveld::tones
