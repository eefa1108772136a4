// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingSmoother.h"

#include <algorithm>
#include <cmath>

namespace sonaveld::pitch {

// Writes into the ring at `count` modulo MaxAveraged, so the 65th estimate overwrites slot 0 while
// `count` keeps growing. `used` grows with every add and is left for the caller to cap.
void ReadingSmoother::Run::add(double c)
{
    cents[count++ % MaxAveraged] = c;
    ++used;
}

double ReadingSmoother::Run::mean(int newest) const
{
    // Walks back from the newest slot, `count - 1`, over at most `newest` estimates and never more
    // than were added. Callers pass `used` or `fast` only after at least one add.
    const int n = std::min(newest, count);
    double sum = 0.0;
    for (int i = 1; i <= n; ++i)
        sum += cents[(count - i) % MaxAveraged];
    return sum / n;
}

ReadingSmoother::ReadingSmoother(const Settings& settings) : m_settings(settings)
{
    // Clamping `averaged` first matters, because `fast` is then bounded by the clamped value. For
    // example, averaged 100 and fast 0 become 64 and 1.
    m_settings.averaged = std::clamp(m_settings.averaged, 1, MaxAveraged);
    m_settings.fast = std::clamp(m_settings.fast, 1, m_settings.averaged);
    m_settings.confirm = std::clamp(m_settings.confirm, 1, MaxAveraged);
}

std::optional<Reading> ReadingSmoother::add(const Reading& estimate, double recent)
{
    // Any estimate ends a run of gaps, so only consecutive gaps count towards `holdGaps`.
    m_gaps = 0;
    // Cents above 1 Hz make the distances below the same in every octave. For example, 440 Hz is
    // about 10537.6 cents.
    const double cents = 1200.0 * std::log2(estimate.frequency);
    if (m_note.count > 0 &&
        std::abs(cents - m_note.mean(m_note.used)) <= m_settings.sameNoteCents) {
        // The held note was heard again, so any half-confirmed new note must start its `confirm`
        // count over.
        m_candidate = Run{};
        m_note.add(cents);
        // Keeps the mean to the newest `averaged` estimates after add() raised `used`.
        m_note.used = std::min(m_note.used, m_settings.averaged);
        if (recent > 0.0) {
            const double recentCents = 1200.0 * std::log2(recent);
            if (std::abs(recentCents - m_note.mean(m_note.used)) > m_settings.moveCents) {
                // Moving: the whole window still remembers the old pitch; start the mean
                // again from here and show the newest periods.
                m_note.used = 1;
                // Shows `recent` unsmoothed. With `used` set to 1, the next mean starts from this
                // estimate alone.
                return Reading{estimate.seconds, recent, estimate.clarity};
            }
        }
        // For example, with averaged 4 and fast 2, estimates 0, 0, 4, 4 cents give mean(2) = 4 and
        // mean(4) = 2. The difference of 2 exceeds 1.5, so the mean narrows to the newest two
        // before the reading at 89.
        if (m_note.used > m_settings.fast &&
            std::abs(m_note.mean(m_settings.fast) - m_note.mean(m_note.used)) >
                m_settings.followCents)
            m_note.used = m_settings.fast;
    } else {
        // Another note, or the first: it must hold for `confirm` estimates in a row.
        if (m_candidate.count > 0 &&
            std::abs(cents - m_candidate.last()) > m_settings.sameNoteCents)
            m_candidate = Run{};
        m_candidate.add(cents);
        // With confirm 3, the first two agreeing estimates give nothing and the third installs the
        // note.
        if (m_candidate.count < m_settings.confirm)
            return std::nullopt;
        // The confirming estimates become the note's history. `used` equals `count` here and is
        // capped at `averaged`.
        m_note = m_candidate;
        m_note.used = std::min(m_note.used, m_settings.averaged);
        m_candidate = Run{};
    }
    return Reading{estimate.seconds, std::exp2(m_note.mean(m_note.used) / 1200.0),
                   estimate.clarity};
}

void ReadingSmoother::gap()
{
    // A gap breaks any run of confirmations, so `confirm` means consecutive estimates.
    m_candidate = Run{};
    // With holdGaps 2, the third gap in a row drops the note.
    if (++m_gaps > m_settings.holdGaps)
        m_note = Run{};
}

void ReadingSmoother::reset()
{
    m_note = Run{};
    m_candidate = Run{};
    m_gaps = 0;
}

} // namespace sonaveld::pitch
