// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GradientText.h"

#include <QList>

#include <algorithm>

namespace sonaveld {

namespace {

// Negative stored values become black (0); any other keeps only its low 24 bits, so 0x1ff0000
// reads as 0xff0000.
quint32 colorValue(int stored)
{
    return stored < 0 ? 0u : quint32(stored) & 0xffffffu;
}

// Takes the byte at `shift` from both colours and mixes it linearly, adding steps / 2 before
// dividing to round to nearest: a = 0, b = 255, step 1 of 2 gives (0 + 255 + 1) / 2 = 128. `steps`
// must be above 0.
quint32 mixChannel(quint32 from, quint32 to, int shift, qint64 step, qint64 steps)
{
    const qint64 a = (from >> shift) & 0xff;
    const qint64 b = (to >> shift) & 0xff;
    return quint32((a * (steps - step) + b * step + steps / 2) / steps) << shift;
}

} // namespace

Gradient parseGradient(QStringView text)
{
    Gradient gradient;
    const QList<QStringView> parts = text.split(u';');
    // Only whole groups of five are read: with 12 parts, two groups are read and the last two
    // parts are dropped.
    for (qsizetype first = 0; first + 5 <= parts.size(); first += 5) {
        int v[5];
        for (int i = 0; i < 5; ++i) {
            bool ok = false;
            v[i] = parts[first + i].trimmed().toInt(&ok);
            // A part that is not an integer ends the reading, and the groups already read are
            // kept.
            if (!ok)
                return gradient;
        }
        gradient.groups.push_back(
            {colorValue(v[0]), colorValue(v[1]), std::clamp(v[2], 0, 100), v[3], v[4]});
    }
    return gradient;
}

QVector<GradientBand> gradientBands(const Gradient& gradient, int extent)
{
    QVector<GradientBand> bands;
    extent = std::max(extent, 0);
    int position = 0;
    for (qsizetype i = 0; i < gradient.groups.size(); ++i) {
        const GradientGroup& g = gradient.groups[i];
        const bool last = i + 1 == gradient.groups.size();
        // Computed in 64 bits so extent * share cannot overflow, then rounded down: extent 101
        // with share 50 gives 50.
        const int length = int(qint64(extent) * g.share / 100);
        // With shares 60, 60 and 10 over 100 pixels, the bands are [0,60), [60,100) and [100,100):
        // bands past the extent are empty, and the last one takes whatever is left.
        const int end = last ? extent : std::min(position + length, extent);
        bands.push_back({position, end, g.startColor, g.endColor});
        position = end;
    }
    return bands;
}

QVector<quint32> gradientLine(const Gradient& gradient, int extent)
{
    QVector<quint32> line;
    if (gradient.isEmpty())
        return line;
    line.reserve(std::max(extent, 0));
    for (const GradientBand& band : gradientBands(gradient, extent)) {
        // One less than the band's length, so its first pixel is exactly the start colour and its
        // last exactly the end colour; a one-pixel band has no steps and takes the start colour.
        const qint64 steps = band.end - band.begin - 1;
        for (int k = 0; k < band.end - band.begin; ++k) {
            if (steps <= 0) {
                line.push_back(band.startColor);
                continue;
            }
            // Red, green and blue are mixed separately and joined again; the top byte stays 0.
            line.push_back(mixChannel(band.startColor, band.endColor, 0, k, steps) |
                           mixChannel(band.startColor, band.endColor, 8, k, steps) |
                           mixChannel(band.startColor, band.endColor, 16, k, steps));
        }
    }
    return line;
}

} // namespace sonaveld
