// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCapture.h"
#include "TunerChoice.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cmath>

/// What the tuning meter shows, from the pitches heard and the time: the note and how far off it
/// is, the needle moving there smoothly, the nearest string of the chosen tuning, and the last
/// reading held for a while after the sound has stopped, fading, before the meter rests.
///
/// Notes are named and measured at the chosen reference pitch. Within half a semitone of one of
/// the tuning's strings the reading is that string's: its note, and the cents against its exact
/// frequency (which, for a string the player gave in hertz, need not be a note of the scale).
///
/// A stray reading (a pluck's attack, an octave slip) is not shown: the note shown is that of
/// the middle of the last three readings.
class TuningReadout
{
    Q_DECLARE_TR_FUNCTIONS(TuningReadout)
public:
    enum class Phase {
        Idle, ///< nothing heard lately: the meter rests
        Live, ///< hearing a note now
        Held, ///< the note has just stopped: shown a while longer, fading
    };

    /// A string as the meter knows it: its note as written ("D2", "Eb4"; empty for one given
    /// in hertz) and its exact frequency.
    struct String
    {
        QString note;
        double frequency = 0.0;
    };
    /// Within this many cents of the note (either way) a string is in tune.
    static constexpr double kInTune = 2.0;
    /// A note is live this long after its last reading, then held this long.
    static constexpr qint64 kLiveMs = 250;
    static constexpr qint64 kHoldMs = 1500;
    /// The needle closes about two thirds of its distance to the reading in this time.
    static constexpr double kNeedleMs = 70.0;

    TuningReadout() { setChoice(sonaveld::tones::TunerChoice{}); }

    /// Measures against `choice`'s reference pitch and strings from now on; a note shown is read
    /// again at once.
    void setChoice(const sonaveld::tones::TunerChoice& choice);
    /// The six strings, string 6 first (as the meter lays them out, left to right).
    const std::array<String, 6>& strings() const { return m_strings; }
    double referencePitch() const { return m_referencePitch; }

    /// A pitch heard at `nowMs` (a steady clock, milliseconds).
    void hear(const sonaveld::HeardPitch& pitch, qint64 nowMs);
    /// Moves the needle and the phase on to `nowMs`. True while anything shown still changes.
    bool advance(qint64 nowMs);
    /// Back to rest at once (listening stopped).
    void clear();

    Phase phase() const { return m_phase; }
    /// How strongly the note is shown: 1 while live, fading to 0 while held.
    double strength() const { return m_strength; }
    /// The note shown (MIDI number, at the reference pitch), its name as written ("C#3", or
    /// "Eb2" for a string so named) and its reading; meaningful unless Idle.
    int midi() const { return m_midi; }
    const QString& noteName() const { return m_noteName; }
    double cents() const { return m_cents; }
    double frequency() const { return m_frequency; }
    /// Where the needle points, in cents, -50 to 50; 0 at rest.
    double needle() const { return m_needle; }
    bool inTune() const { return m_phase != Phase::Idle && std::abs(m_cents) < kInTune; }
    /// Index into strings() of the string nearest to the note, or -1 at rest.
    int nearestString() const { return m_phase == Phase::Idle ? -1 : m_nearestString; }

    /// The reading as a screen reader says it, in the user's language: "E2, 3 cents flat",
    /// "C sharp 3, in tune"; empty at rest.
    QString spokenText() const;
    /// A note's name as a screen reader says it: "C sharp 3" for "C#3".
    static QString spokenNote(const QString& name);

private:
    // The note, cents and nearest string of m_frequency.
    void read();

    struct Heard
    {
        double frequency;
        qint64 at;
    };

    Phase m_phase = Phase::Idle;
    double m_strength = 0.0;
    std::array<String, 6> m_strings;
    double m_referencePitch = sonaveld::tones::kDefaultReferencePitch;
    int m_midi = -1;
    QString m_noteName;
    int m_nearestString = -1;
    double m_cents = 0.0;
    double m_frequency = 0.0;
    double m_needle = 0.0;
    qint64 m_lastHeard = 0;
    qint64 m_lastAdvance = -1;
    std::array<Heard, 3> m_recent{};
    int m_recentCount = 0;
};
