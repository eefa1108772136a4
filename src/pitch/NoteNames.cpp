// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteNames.h"

#include <cmath>

namespace sonaveld::pitch {

Note nearestNote(double frequency, double a4)
{
    const double steps = 12.0 * std::log2(frequency / a4);
    // Rounds to the nearest whole semitone from A4, which leaves at most half a semitone, or 50
    // cents, either way.
    const int midi = 69 + int(std::lround(steps));
    return {midi, 1200.0 * std::log2(frequency / noteFrequency(midi, a4))};
}

std::string noteName(int midi)
{
    static const char* const names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};
    const int octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1;
    // Adding 12 before the second modulo turns C++'s negative remainders into 0 to 11: midi -1
    // gives step 11, which is B, in octave (-12) / 12 - 1 = -2.
    const int step = ((midi % 12) + 12) % 12;
    return names[step] + std::to_string(octave);
}

double noteFrequency(int midi, double a4)
{
    return a4 * std::exp2((midi - 69) / 12.0);
}

} // namespace sonaveld::pitch
