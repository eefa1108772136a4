// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

namespace sonaveld::bench {

/// The true pitch of a recorded note over time, against which every tool's readings are scored.
/// A plucked string is not steady: it starts a few cents sharp and sinks as it decays, so a
/// single "true frequency" would count that drift as error. The trajectory is measured offline
/// on the clean, undetuned file: windows of 4096 samples centred on each instant (no causal
/// delay), the period searched only near the known note (no octave slips possible), and its
/// exact maximum found at a fractional lag. Detuned files take the trajectory of their source,
/// stretched in time and shifted by the exact detuning.
class PitchTruth
{
public:
    /// `samples` of a note nominally at `nominal` Hz; the trajectory every 5 ms from `from` to
    /// `to` seconds, of the partials below `lowPassHz` (0: all).
    PitchTruth(std::span<const float> samples, double sampleRate, double nominal, double from,
               double to, double lowPassHz);
    /// A steady pitch (the program's tones, which are exact by construction).
    explicit PitchTruth(double frequency);

    /// The true frequency at `seconds` of the file it was measured on, or 0 where there is no
    /// clear pitch. For a file detuned by `cents` (sped up), pass its own time and the cents.
    double at(double seconds, double cents = 0.0) const;

private:
    static constexpr double Step = 0.005;
    double m_steady = 0.0;
    double m_from = 0.0;
    std::vector<double> m_hz; // every Step seconds from m_from; 0: unclear
};

} // namespace sonaveld::bench
