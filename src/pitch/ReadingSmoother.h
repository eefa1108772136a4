// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Reading.h"

#include <optional>

namespace sonaveld::pitch {

/// Turns the per-frame estimates into readings.
///
/// A new note is shown only once `confirm` estimates in a row agree on it, so a lone octave slip
/// or noise burst never reaches the needle. A held note is shown as the mean (in cents) of its
/// latest estimates, up to `averaged` of them: the longer the pitch holds, the steadier the
/// needle. When the newest `fast` estimates move away from that mean by more than
/// `followCents` (a string being tuned, a bend), the mean starts again from them, so the needle
/// follows at once instead of dragging the old pitch along. A run of more than `holdGaps`
/// frames without an estimate ends the note.
class ReadingSmoother
{
public:
    struct Settings
    {
        int averaged = 4; ///< at most MaxAveraged
        int fast = 2;     ///< at most `averaged`
        double followCents = 1.5;
        int confirm = 3; ///< at most MaxAveraged
        double sameNoteCents = 35.0;
        int holdGaps = 2;
        double moveCents = 8.0;
    };
    static constexpr int MaxAveraged = 64;

    explicit ReadingSmoother(const Settings& settings);

    /// A frame's estimate; the reading it gives, if any. `recent` is the frequency measured on
    /// the newest few periods alone (0: none): while it stays more than `moveCents` away from
    /// the held pitch, the pitch is moving and the needle shows it.
    std::optional<Reading> add(const Reading& estimate, double recent = 0.0);
    /// A frame without an estimate (silence, noise, no clear period).
    void gap();
    void reset();

private:
    // The latest estimates of one note, in cents above 1 Hz (a ring).
    struct Run
    {
        double cents[MaxAveraged] = {};
        int count = 0; ///< estimates added since the run began
        int used = 0;  ///< how many of the newest the mean takes
        void add(double c);
        double last() const { return cents[(count - 1) % MaxAveraged]; }
        double mean(int newest) const;
    };

    Settings m_settings;
    Run m_note;      // the note shown
    Run m_candidate; // a new note waiting for confirmation
    int m_gaps = 0;
};

} // namespace sonaveld::pitch
