// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Synthetic test signals for the pitch engine.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sonaveld::pitch::testing {

/// A sum of harmonics of `hz`: amplitudes[h - 1] for harmonic h, for `seconds`.
inline std::vector<float> harmonics(double hz, const std::vector<double>& amplitudes,
                                    double seconds, double rate = 44100.0)
{
    std::vector<float> x(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < x.size(); ++i) {
        double v = 0.0;
        for (std::size_t h = 0; h < amplitudes.size(); ++h)
            v += amplitudes[h] *
                 std::sin(2.0 * std::numbers::pi * hz * double(h + 1) * double(i) / rate +
                          0.3 * double(h));
        x[i] = float(v);
    }
    return x;
}

/// Deterministic white noise of RMS `level`.
inline std::vector<float> whiteNoise(double seconds, double level, double rate = 44100.0)
{
    std::vector<float> x(std::size_t(seconds * rate));
    std::uint32_t state = 12345;
    for (float& v : x) {
        state = state * 1664525u + 1013904223u;
        v = float(level * std::sqrt(3.0) * (double(state) / 2147483648.0 - 1.0));
    }
    return x;
}

} // namespace sonaveld::pitch::testing
