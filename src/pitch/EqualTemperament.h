// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sonaveld::pitch {

/// The equal-tempered note nearest to a frequency, and how far the frequency is from it.
struct Note
{
    int midi = 0;       ///< MIDI note number: 69 is A4, 40 is the guitar's low E2
    double cents = 0.0; ///< frequency above (+) or below (-) the note, -50 to +50
};

/// The nearest note to `frequency` (Hz, positive and finite) with A4 at `a4` Hz. Anything else
/// gives midi 0 with cents NaN.
Note nearestNote(double frequency, double a4 = 440.0);

/// The note's name with its octave in scientific pitch notation: "E2", "A4", "C#3".
std::string noteName(int midi);

/// The note's frequency in Hz with A4 at `a4` Hz.
double noteFrequency(int midi, double a4 = 440.0);

/// How many cents `frequency` lies above `reference` (negative: below).
double centsBetween(double frequency, double reference);

} // namespace sonaveld::pitch
