// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

namespace sonaveld::pitch {

/// A maximum of a sampled curve at a fractional position.
struct Peak
{
    double position = 0.0; ///< lag in samples
    double value = 0.0;
};

/// The vertex of the parabola through (-1, before), (0, at), (1, after): the offset from the
/// middle sample (within -1 to 1) and the value there. A flat triple gives offset 0.
Peak parabolicPeak(double before, double at, double after);

/// McLeod's choice of the period among the maxima of a normalised square difference: each span
/// between a rise through zero and the next fall through zero holds one "key maximum" (its
/// highest sample); the first key maximum at a lag of at least `minLag` that reaches
/// `ratio` times the highest of them is the period, refined by a parabola. Key maxima begin only
/// after the curve has first fallen below zero, so lag 0's peak never counts. Nothing when no
/// key maximum lies in range.
std::optional<Peak> pickPeriodPeak(std::span<const float> nsdf, int minLag, double ratio);

/// The highest sample of `nsdf` within `radius` samples of `lag`, refined by a parabola, if it
/// is a maximum (both neighbours lower or equal). Used to read a curve near a guessed lag.
std::optional<Peak> peakNear(std::span<const float> nsdf, double lag, int radius);

} // namespace sonaveld::pitch
