// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace sonaveld::pitch {

class RealFft;

/// The frame's autocorrelation r(t) = sum over n of x[n] x[n + t], for t = 0 to acf.size() - 1,
/// through `fft`, whose size must be at least frame.size() + acf.size() - 1 (so that no lag
/// wraps around). Allocates nothing.
void autocorrelation(std::span<const float> frame, RealFft& fft, std::span<float> acf);

/// McLeod's normalised square difference n(t) = 2 r(t) / m(t), where m(t) sums x[n]^2 + x[n+t]^2
/// over the same pairs as r(t): 1 where the frame repeats exactly after t samples, -1 where it
/// repeats inverted, 0 for an all-zero frame. nsdf.size() <= acf.size() <= frame.size().
void normalizedSquareDifference(std::span<const float> frame, std::span<const float> acf,
                                std::span<float> nsdf);

} // namespace sonaveld::pitch
