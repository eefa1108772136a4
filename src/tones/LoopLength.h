// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld::tones {

/// A loop of `samples` samples holding exactly `periods` periods: looped, it sounds at
/// periods × rate / samples Hz with no break at the seam.
struct LoopLength
{
    int periods = 0;
    int samples = 0;

    double frequency(int rate) const { return double(periods) * rate / samples; }
};

/// How far a loop's pitch may lie from the wanted one, in cents: a fifth of the 0.01 cents the
/// tuner promises (a good ear tells about one cent, a meter a tenth of that). Where no loop of
/// the allowed lengths comes this close, the closest one is taken, still well within 0.01.
constexpr double kLoopPitchTolerance = 0.002;

/// The shortest loop of at least `minSamples` and at most `maxSamples` samples at `rate`
/// whose pitch lies within kLoopPitchTolerance of `frequency`; where none does, the closest
/// one in that span. `frequency` must lie between 1 Hz and rate / 4.
LoopLength loopLengthFor(double frequency, int rate, int minSamples, int maxSamples);

/// The pitch of a loop relative to `frequency`, in cents.
double centsOff(const LoopLength& loop, double frequency, int rate);

} // namespace sonaveld::tones
