// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCapture.h"

#include <QString>

#include <array>

/// What the tuning meter shows, from the pitches heard and the time: the note and how far off it
/// is, the needle moving there smoothly, the nearest string of standard tuning, and the last
/// reading held for a while after the sound has stopped, fading, before the meter rests.
///
/// A stray reading (a pluck's attack, an octave slip) is not shown: the note shown is that of
/// the middle of the last three readings.
class TuningReadout
{
public:
    enum class Phase {
        Idle, ///< nothing heard lately: the meter rests
        Live, ///< hearing a note now
        Held, ///< the note has just stopped: shown a while longer, fading
    };

    /// The six strings of standard tuning, lowest first: E2 A2 D3 G3 B3 E4.
    static constexpr std::array<int, 6> kStrings{40, 45, 50, 55, 59, 64};
    /// Within this many cents of the note (either way) a string is in tune.
    static constexpr double kInTune = 2.0;
    /// A note is live this long after its last reading, then held this long.
    static constexpr qint64 kLiveMs = 250;
    static constexpr qint64 kHoldMs = 1500;
    /// The needle closes about two thirds of its distance to the reading in this time.
    static constexpr double kNeedleMs = 70.0;

    /// A pitch heard at `nowMs` (a steady clock, milliseconds).
    void hear(const sonaveld::HeardPitch& pitch, qint64 nowMs);
    /// Moves the needle and the phase on to `nowMs`. True while anything shown still changes.
    bool advance(qint64 nowMs);
    /// Back to rest at once (listening stopped).
    void clear();

    Phase phase() const { return m_phase; }
    /// How strongly the note is shown: 1 while live, fading to 0 while held.
    double strength() const { return m_strength; }
    /// The note shown (MIDI number) and its reading; meaningful unless Idle.
    int midi() const { return m_midi; }
    double cents() const { return m_cents; }
    double frequency() const { return m_frequency; }
    /// Where the needle points, in cents, -50 to 50; 0 at rest.
    double needle() const { return m_needle; }
    bool inTune() const { return m_phase != Phase::Idle && std::abs(m_cents) < kInTune; }
    /// Index into kStrings of the string nearest to the note, or -1 at rest.
    int nearestString() const;

    /// The reading as a screen reader says it: "E2, 3 cents flat", "C sharp 3, in tune"; empty at
    /// rest.
    QString spokenText() const;

private:
    struct Heard
    {
        double frequency;
        qint64 at;
    };

    Phase m_phase = Phase::Idle;
    double m_strength = 0.0;
    int m_midi = -1;
    double m_cents = 0.0;
    double m_frequency = 0.0;
    double m_needle = 0.0;
    qint64 m_lastHeard = 0;
    qint64 m_lastAdvance = -1;
    std::array<Heard, 3> m_recent{};
    int m_recentCount = 0;
};
