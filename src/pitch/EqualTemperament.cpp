// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EqualTemperament.h"

#include <array>
#include <cmath>
#include <limits>

namespace sonaveld::pitch {

namespace {
constexpr int A4Midi = 69;
constexpr double SemitonesPerOctave = 12.0;
} // namespace

// Doubling the frequency gives 1200 cents: 880 against 440 is 1200 * log2(2) = 1200.
double centsBetween(double frequency, double reference)
{
    return 1200.0 * std::log2(frequency / reference);
}

double noteFrequency(int midi, double a4)
{
    return a4 * std::exp2((midi - A4Midi) / SemitonesPerOctave);
}

Note nearestNote(double frequency, double a4)
{
    // Written as !(x > 0) so that NaN is rejected along with zero and negatives.
    if (!(frequency > 0.0) || !std::isfinite(frequency) || !(a4 > 0.0) || !std::isfinite(a4))
        return {0, std::numeric_limits<double>::quiet_NaN()};
    const double semitones = SemitonesPerOctave * std::log2(frequency / a4);
    // Rounds the distance from A4 in semitones: 82.41 Hz is about -29.0 semitones, so midi is 40,
    // and the cents left over lie within -50 to +50.
    const int midi = A4Midi + int(std::lround(semitones));
    return {midi, centsBetween(frequency, noteFrequency(midi, a4))};
}

std::string noteName(int midi)
{
    static constexpr std::array<const char*, 12> names{"C",  "C#", "D",  "D#", "E",  "F",
                                                       "F#", "G",  "G#", "A",  "A#", "B"};
    // Floor division, so that notes below C-1 keep their names.
    const int octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1;
    // The index is always 0 to 11 after the floor division: midi -13 gives octave -3 and index 11,
    // so "B-3".
    const int index = midi - (octave + 1) * 12;
    return std::string(names[std::size_t(index)]) + std::to_string(octave);
}

} // namespace sonaveld::pitch
