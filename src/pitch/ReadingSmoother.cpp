// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingSmoother.h"

#include <algorithm>
#include <cmath>

namespace sonaveld::pitch {

ReadingSmoother::ReadingSmoother(const Settings& settings) : m_settings(settings)
{
    m_settings.averaged = std::clamp(m_settings.averaged, 1, MaxAveraged);
    m_settings.confirm = std::clamp(m_settings.confirm, 1, MaxAveraged);
}

double ReadingSmoother::mean(const Run& run) const
{
    const int n = run.size(m_settings.averaged);
    double sum = 0.0;
    for (int i = 1; i <= n; ++i)
        sum += run.cents[(run.count - i) % MaxAveraged];
    return sum / n;
}

std::optional<Reading> ReadingSmoother::add(const Reading& estimate)
{
    m_gaps = 0;
    const double cents = 1200.0 * std::log2(estimate.frequency);
    if (m_note.count > 0 && std::abs(cents - mean(m_note)) <= m_settings.sameNoteCents) {
        m_candidate = Run{};
        m_note.add(cents);
    } else {
        // Another note, or the first: it must hold for `confirm` estimates in a row.
        if (m_candidate.count > 0 &&
            std::abs(cents - m_candidate.last()) > m_settings.sameNoteCents)
            m_candidate = Run{};
        m_candidate.add(cents);
        if (m_candidate.count < m_settings.confirm)
            return std::nullopt;
        m_note = m_candidate;
        m_candidate = Run{};
    }
    return Reading{estimate.seconds, std::exp2(mean(m_note) / 1200.0), estimate.clarity};
}

void ReadingSmoother::gap()
{
    m_candidate = Run{};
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
