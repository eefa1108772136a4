// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace sonaveld::pitch {

// Both by the bilinear transform of the analogue prototype, pre-warped at the cut-off.

Biquad Biquad::highPass(double cutoff, double sampleRate)
{
    const double k = std::tan(std::numbers::pi * cutoff / sampleRate);
    const double norm = 1.0 / (1.0 + std::numbers::sqrt2 * k + k * k);
    return Biquad(norm, -2.0 * norm, norm, 2.0 * (k * k - 1.0) * norm,
                  (1.0 - std::numbers::sqrt2 * k + k * k) * norm);
}

Biquad Biquad::lowPass(double cutoff, double sampleRate, double q)
{
    const double k = std::tan(std::numbers::pi * cutoff / sampleRate);
    const double norm = 1.0 / (1.0 + k / q + k * k);
    const double b0 = k * k * norm;
    return Biquad(b0, 2.0 * b0, b0, 2.0 * (k * k - 1.0) * norm, (1.0 - k / q + k * k) * norm);
}

} // namespace sonaveld::pitch
