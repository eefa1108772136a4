// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace sonaveld::tones {

/// The range of pitches a string may have: a seven-string's low B tuned down a little, up to
/// the 20th fret of the high E string.
constexpr double kLowestFrequency = 60.0;
constexpr double kHighestFrequency = 1500.0;

/// A note of the equal-tempered scale, counted in semitones from A4, with the name it is
/// written by ("F#3", "Eb2"): the same pitch may be spelt two ways.
struct Note
{
    int semitonesFromA4 = 0;
    QString name;

    /// Its frequency when A4 sounds at `referencePitch` Hz.
    double frequency(double referencePitch) const;
};

/// Reads a note name: a letter A to G (either case), an optional sharp ('#', '♯') or flat ('b',
/// '♭'), and an octave number as in scientific pitch notation (C4 is middle C, A4 the reference
/// pitch). Blanks around it are ignored. Nothing when it is not such a name.
std::optional<Note> parseNote(QStringView text);

/// A frequency in hertz written as a number with '.' or ',' for the decimal point, optionally
/// followed by "Hz". Nothing when it is not a positive finite number.
std::optional<double> parseFrequency(QStringView text);

/// The frequency as the tuner shows it: two decimals ("73.42").
QString frequencyText(double frequency);

} // namespace sonaveld::tones
