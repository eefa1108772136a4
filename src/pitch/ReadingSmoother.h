// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Reading.h"

#include <optional>

namespace sonaveld::pitch {

/// Turns the per-frame estimates into readings: a new note is shown only once `confirm`
/// estimates in a row agree on it (a lone octave slip or noise burst never reaches the needle),
/// and a held note is shown as the mean (in cents) of its last `averaged` estimates, which steadies
/// the needle while it follows a string being tuned. A run of more than `holdGaps` frames
/// without an estimate ends the note.
class ReadingSmoother
{
public:
    struct Settings
    {
        int averaged = 8; ///< at most MaxAveraged
        int confirm = 2;  ///< at most MaxAveraged
        double sameNoteCents = 35.0;
        int holdGaps = 2;
    };
    static constexpr int MaxAveraged = 64;

    explicit ReadingSmoother(const Settings& settings);

    /// A frame's estimate; the reading it gives, if any.
    std::optional<Reading> add(const Reading& estimate);
    /// A frame without an estimate (silence, noise, no clear period).
    void gap();
    void reset();

private:
    struct Run
    {
        double cents[MaxAveraged] = {}; // log-frequency, in cents above 1 Hz
        int count = 0;                  // estimates added in all
        int size(int limit) const { return count < limit ? count : limit; }
        void add(double c) { cents[count++ % MaxAveraged] = c; }
        double last() const { return cents[(count - 1) % MaxAveraged]; }
    };

    Settings m_settings;
    Run m_note;      // the note shown
    Run m_candidate; // a new note waiting for confirmation
    int m_gaps = 0;

    double mean(const Run& run) const;
};

} // namespace sonaveld::pitch
