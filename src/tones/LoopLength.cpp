// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoopLength.h"

#include <cmath>

namespace sonaveld::tones {

LoopLength loopLengthFor(double frequency, int rate, int minSamples, int maxSamples)
{
    // Walks the lengths upward. The periods of a length are its nearest whole number; its
    // relative error is |N f / rate - P| / (N f / rate). N f / rate is stepped by addition
    // (its rounding error stays far below the tolerance over a few hundred thousand steps).
    const double periodsPerSample = frequency / rate;
    const double tolerance = std::exp2(kLoopPitchTolerance / 1200.0) - 1.0;
    LoopLength best;
    double bestError = INFINITY;
    double exact = minSamples * periodsPerSample;
    for (int n = minSamples; n <= maxSamples; ++n, exact += periodsPerSample) {
        const double periods = std::floor(exact + 0.5);
        const double error = std::abs(exact - periods);
        if (periods >= 1 && error < bestError * exact) {
            bestError = error / exact;
            best = {int(periods), n};
            if (bestError <= tolerance)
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
