// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoopLength.h"

#include <cmath>

namespace sonaveld::tones {

LoopLength loopLengthFor(double frequency, int rate, int minSamples, int maxSamples)
{
    // Walks the lengths upward. The periods of a length are its nearest whole number; its
    // relative error is |N f / rate - P| / (N f / rate).
    const double periodsPerSample = frequency / rate;
    const double tolerance = std::exp2(kLoopPitchTolerance / 1200.0) - 1.0;
    LoopLength best;
    double bestError = INFINITY;
    for (int n = minSamples; n <= maxSamples; ++n) {
        const double exact = n * periodsPerSample;
        const double periods = std::nearbyint(exact);
        if (periods < 1)
            continue;
        const double error = std::abs(exact - periods) / exact;
        if (error < bestError) {
            bestError = error;
            best = {int(periods), n};
            if (error <= tolerance)
                break;
        }
    }
    return best;
}

double centsOff(const LoopLength& loop, double frequency, int rate)
{
    return 1200.0 * std::log2(loop.frequency(rate) / frequency);
}

} // namespace sonaveld::tones
