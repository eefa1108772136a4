// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Tunings.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace sonaveld::tones {

/// How the strings' tones sound.
enum class ToneColour {
    StoredRecordings, ///< the six stored square waves (made alike for any other pitch)
    Soft,             ///< a round tone with few harmonics
    Plucked           ///< a plucked string's bright sound, sustained
};

std::optional<ToneColour> toneColourByKey(QStringView key);
QStringView toneColourKey(ToneColour colour);
/// The menu's name of a tone colour, in the user's language.
QString toneColourTitle(ToneColour colour);

/// What a string plays: its note when it is tuned to one (empty when given in hertz) and its
/// frequency.
struct StringPitch
{
    QString note;
    double frequency = 0;
};

/// A custom string's entry, a note name ("D2", "F#3": it follows the reference pitch) or a
/// frequency ("75.5", "75.5 Hz"), read at `referencePitch`. On a fault, nothing and the reason
/// in `error`, in words for the player.
std::optional<StringPitch> readStringEntry(QStringView entry, int referencePitch,
                                           QString* error = nullptr);

/// The player's choice of reference pitch, tuning and tone colour. The default (A4 = 440 Hz,
/// standard tuning, the stored recordings) is what the tuner plays without any choice made.
struct TunerChoice
{
    int referencePitch = kDefaultReferencePitch;
    Tuning tuning = Tuning::Standard;
    /// The Custom tuning's strings as the player entered them, string 1 first.
    std::array<QString, 6> customStrings{QStringLiteral("E4"), QStringLiteral("B3"),
                                         QStringLiteral("G3"), QStringLiteral("D3"),
                                         QStringLiteral("A2"), QStringLiteral("E2")};
    ToneColour colour = ToneColour::StoredRecordings;

    bool operator==(const TunerChoice&) const = default;

    /// True for the default, whose tones are the stored recordings, played as they are.
    bool isDefault() const;

    /// What string `string` (1..6) plays. A custom entry that cannot be read (never saved, but
    /// possible in a hand-edited file) plays the standard tuning's note.
    StringPitch stringPitch(int string) const;

    /// How assistive tools and the tooltip name string `string`: "String 6, D2, 73.42 Hz". In
    /// standard tuning at 440 Hz, the names the tuner has always given ("String 6, low E,
    /// 82.41 Hz").
    QString stringDescription(int string) const;
};

} // namespace sonaveld::tones
