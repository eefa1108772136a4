// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PitchTruth.h"

#include <optional>
#include <vector>

namespace sonaveld::bench {

/// A reading as any tool gives it: when it was available (seconds from the file's start) and
/// the frequency.
struct ToolReading
{
    double seconds = 0.0;
    double frequency = 0.0;
};

/// One file as a tool heard it, with what is known of the file.
struct HeardFile
{
    std::vector<ToolReading> readings;
    double sampleRate = 0.0;
    double pluck = 0.0;   ///< seconds
    double noteEnd = 0.0; ///< seconds
    double detune = 0.0;  ///< exact cents
    const PitchTruth* truth = nullptr;
};

/// Every tool analyses 2048 samples at a time: a reading describes the sound half that much
/// before it is available, where the truth is looked up.
double contentTime(const ToolReading& reading, double sampleRate);

/// Readings far from the truth (more than 50 cents: another note, an octave) while the note
/// sounds, and readings before it (noise or silence taken for a pitch).
int grossErrors(const HeardFile& file);

/// Seconds from the pluck to the first reading within 1 cent of the truth that every reading
/// after it keeps until `horizon` seconds after the pluck; nothing if none does.
std::optional<double> settleTime(const HeardFile& file, double horizon);

/// For each reading in the sustained part (0.3 to 1.3 s after the pluck), its distance in cents
/// from a straight line fitted to the readings within 50 ms of it: what is left when the
/// string's slow drift is taken away is what moves a needle.
void collectJitter(const HeardFile& file, std::vector<double>& jitter);

/// The detuning the tool hears between a detuned file and its undetuned source, in cents: the
/// median, over the sustained part, of each reading against the source's readings at the same
/// moment of the note. Nothing if they have too few readings in common.
std::optional<double> heardDetuning(const HeardFile& detuned, const HeardFile& source);

/// The q-quantile (0 to 1) of `values`; 0 when empty.
double quantile(std::vector<double> values, double q);

} // namespace sonaveld::bench
