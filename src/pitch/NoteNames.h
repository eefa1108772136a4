// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace sonaveld::pitch {

/// A note of the equal-tempered scale by its MIDI number (69 is A4), and how far a frequency
/// lies from it in cents (negative: flat).
struct Note
{
    int midi;
    double cents;
};

/// The note nearest to `frequency` with A4 at `a4` Hz.
Note nearestNote(double frequency, double a4 = 440.0);

/// The note's name with its octave, sharps for the black keys: "E2", "C#4".
std::string noteName(int midi);

/// The frequency of the note with A4 at `a4` Hz.
double noteFrequency(int midi, double a4 = 440.0);

} // namespace sonaveld::pitch
