// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeriodRefinement.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <optional>

namespace sonaveld::pitch {

namespace {
constexpr int Taps = FractionalLagCurve::Taps;
constexpr int HalfWidth = Taps / 2;
constexpr int FirstTap = -HalfWidth + 1; // j of weights[0]
} // namespace

void fractionalDelayKernel(double offset, double (&weights)[Taps])
{
    double sum = 0.0;
    for (int i = 0; i < Taps; ++i) {
        const double t = offset - (FirstTap + i);
        double w = 0.0;
        if (std::abs(t) < HalfWidth) {
            const double phase = std::numbers::pi * t / HalfWidth;
            const double window = 0.42 + 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
            const double x = std::numbers::pi * t;
            w = window * (std::abs(x) < 1e-12 ? 1.0 : std::sin(x) / x);
        }
        weights[i] = w;
        sum += w;
    }
    // Exactly unit gain at zero frequency, where most of a string's energy is relative to the
    // kernel's band.
    for (double& w : weights)
        w /= sum;
}

FractionalLagCurve::FractionalLagCurve(std::span<const float> frame, int lag0) : m_lag0(lag0)
{
    assert(lag0 + FirstTap >= 0 && std::size_t(lag0 + Taps) < frame.size());
    const std::size_t length = frame.size() - std::size_t(lag0) - HalfWidth;
    const float* x = frame.data();
    const float* tapStart = x + lag0 + FirstTap;

    double energy = 0.0;
    for (std::size_t n = 0; n < length; ++n)
        energy += double(x[n]) * x[n];
    m_energy = energy;
    for (int i = 0; i < Taps; ++i) {
        double cross = 0.0;
        double taps = 0.0;
        const float* lagged = tapStart + i;
        for (std::size_t n = 0; n < length; ++n) {
            cross += double(x[n]) * lagged[n];
            taps += double(tapStart[n]) * lagged[n];
        }
        m_cross[i] = cross;
        m_taps[0][i] = taps;
    }
    // Each further row is the one above moved on by a sample: one pair leaves, one enters.
    for (int i = 0; i + 1 < Taps; ++i) {
        for (int k = i; k + 1 < Taps; ++k) {
            m_taps[i + 1][k + 1] =
                m_taps[i][k] - double(tapStart[i]) * tapStart[k] +
                double(tapStart[length + std::size_t(i)]) * tapStart[length + std::size_t(k)];
        }
    }
    for (int i = 0; i < Taps; ++i) {
        for (int k = 0; k < i; ++k)
            m_taps[i][k] = m_taps[k][i];
    }
}

double FractionalLagCurve::at(double offset) const
{
    double h[Taps];
    fractionalDelayKernel(offset, h);
    double cross = 0.0;
    double lagged = 0.0;
    for (int i = 0; i < Taps; ++i) {
        cross += h[i] * m_cross[i];
        double row = 0.0;
        for (int k = 0; k < Taps; ++k)
            row += h[k] * m_taps[i][k];
        lagged += h[i] * row;
    }
    const double m = m_energy + lagged;
    return m > 1e-30 ? 2.0 * cross / m : 0.0;
}

Peak refinePeriod(std::span<const float> frame, double coarse)
{
    const int lowest = -FirstTap;
    const int highest = int(frame.size()) - Taps - 1;
    int lag0 = std::clamp(int(std::lround(coarse)), lowest, highest);
    // The coarse lag may be a few samples off where the newest samples moved on: climb along
    // whole lags (where the kernel is a plain delay) to the highest one first.
    std::optional<FractionalLagCurve> curve;
    double before = 0.0, at = 0.0, after = 0.0;
    for (int walk = 0;; ++walk) {
        curve.emplace(frame, lag0);
        before = curve->at(-1.0);
        at = curve->at(0.0);
        after = curve->at(1.0);
        if (walk == 8)
            break;
        if (after > at && after >= before && lag0 < highest)
            ++lag0;
        else if (before > at && lag0 > lowest)
            --lag0;
        else
            break;
    }
    double offset = parabolicPeak(before, at, after).position;
    // Parabolas through ever closer points: near its maximum the curve is a parabola to within
    // the cube of the spacing.
    for (const double step : {0.1, 0.01, 0.001}) {
        const double middle = curve->at(offset);
        const Peak vertex = parabolicPeak(curve->at(std::max(-1.0, offset - step)), middle,
                                          curve->at(std::min(1.0, offset + step)));
        offset = std::clamp(offset + vertex.position * step, -1.0, 1.0);
    }
    return {lag0 + offset, curve->at(offset)};
}

} // namespace sonaveld::pitch
