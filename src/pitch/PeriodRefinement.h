// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PeakPicking.h"

#include <span>

namespace sonaveld::pitch {

/// The normalised square difference of a frame at fractional lags near a whole lag, with the
/// lagged copy of the frame interpolated by a windowed sinc (band-limited), so that its maximum
/// lies where the frame truly repeats and not where a parabola through three whole lags puts it.
///
/// For lag t = lag0 + d, with n running over [0, frame.size() - lag0 - Taps / 2):
///     n(t) = 2 sum x[n] y[n] / sum (x[n]^2 + y[n]^2),   y[n] = sum_j h_d[j] x[n + lag0 + j]
/// The sums it needs (x against the taps' lags, and the taps against each other) are made once
/// per whole lag; each fractional lag then costs Taps^2 operations.
class FractionalLagCurve
{
public:
    static constexpr int Taps = 16;

    /// `frame` must outlive the curve; lag0 - Taps/2 >= 0 and lag0 + Taps < frame.size().
    FractionalLagCurve(std::span<const float> frame, int lag0);

    int wholeLag() const { return m_lag0; }
    /// n(lag0 + offset), for offset within -1 to 1.
    double at(double offset) const;

private:
    int m_lag0;
    double m_energy = 0.0;          // sum of x[n]^2
    double m_cross[Taps] = {};      // sum of x[n] x[n + lag0 + j]
    double m_taps[Taps][Taps] = {}; // sum of x[n + lag0 + j] x[n + lag0 + k]
};

/// The interpolating kernel for a delay of `offset` samples (within -1 to 1): Taps weights for
/// the samples at j = -Taps/2 + 1 ... Taps/2 around the whole lag; Blackman-windowed sinc.
void fractionalDelayKernel(double offset, double (&weights)[FractionalLagCurve::Taps]);

/// The maximum of the normalised square difference near `coarse` (a parabola's estimate),
/// to a thousandth of a sample or better: its lag and value.
Peak refinePeriod(std::span<const float> frame, double coarse);

} // namespace sonaveld::pitch
