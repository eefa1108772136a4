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

/// How far a loop's pitch may lie from the wanted one, in cents. Tuning by ear tells about one
/// cent; a meter a tenth of that. This keeps a hundredfold margin under the ear and a tenfold
/// one under the promise of 0.01 cents.
constexpr double kLoopPitchTolerance = 0.001;

/// The shortest loop of at least `minSamples` and at most `maxSamples` samples at `rate`
/// whose pitch lies within kLoopPitchTolerance of `frequency`; where none does, the closest
/// one in that span. `frequency` must lie between 1 Hz and rate / 4.
LoopLength loopLengthFor(double frequency, int rate, int minSamples, int maxSamples);

/// The pitch of a loop relative to `frequency`, in cents.
double centsOff(const LoopLength& loop, double frequency, int rate);

} // namespace sonaveld::tones
