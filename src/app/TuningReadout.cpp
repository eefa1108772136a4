// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TuningReadout.h"

#include "EqualTemperament.h"

#include <algorithm>
#include <cmath>

namespace {

// Readings older than this do not vote on the note any more: a new pluck starts afresh.
constexpr qint64 kRecentMs = 300;

} // namespace

void TuningReadout::hear(const sonaveld::HeardPitch& pitch, qint64 nowMs)
{
    if (!(pitch.frequency > 0.0) || !std::isfinite(pitch.frequency))
        return;
    // The newest three recent readings; the middle one of them is shown.
    std::rotate(m_recent.rbegin(), m_recent.rbegin() + 1, m_recent.rend());
    m_recent[0] = {pitch.frequency, nowMs};
    m_recentCount = std::min<int>(m_recentCount + 1, int(m_recent.size()));
    std::array<double, 3> votes{};
    int count = 0;
    for (int i = 0; i < m_recentCount; ++i)
        if (nowMs - m_recent[size_t(i)].at <= kRecentMs)
            votes[size_t(count++)] = m_recent[size_t(i)].frequency;
    // Of fewer than three, the newest: there is no middle yet.
    const double frequency = count == 3 ? std::max(std::min(votes[0], votes[1]),
                                                   std::min(std::max(votes[0], votes[1]), votes[2]))
                                        : pitch.frequency;

    const sonaveld::pitch::Note note = sonaveld::pitch::nearestNote(frequency);
    if (m_phase == Phase::Idle)
        m_needle = std::clamp(note.cents, -50.0, 50.0); // a fresh note: no swing from the rest
    m_midi = note.midi;
    m_cents = note.cents;
    m_frequency = frequency;
    m_lastHeard = nowMs;
    m_phase = Phase::Live;
    m_strength = 1.0;
    if (m_lastAdvance < 0)
        m_lastAdvance = nowMs;
}

bool TuningReadout::advance(qint64 nowMs)
{
    const qint64 elapsed = m_lastAdvance < 0 ? 0 : std::max<qint64>(0, nowMs - m_lastAdvance);
    m_lastAdvance = nowMs;
    if (m_phase == Phase::Idle) {
        m_lastAdvance = -1;
        return false;
    }
    const qint64 quiet = nowMs - m_lastHeard;
    if (quiet > kLiveMs + kHoldMs) {
        clear();
        return true;
    }
    if (quiet > kLiveMs) {
        m_phase = Phase::Held;
        m_strength = 1.0 - double(quiet - kLiveMs) / double(kHoldMs);
    }
    const double target = std::clamp(m_cents, -50.0, 50.0);
    const double step = 1.0 - std::exp(-double(elapsed) / kNeedleMs);
    m_needle += (target - m_needle) * step;
    if (std::abs(target - m_needle) < 0.01)
        m_needle = target;
    return true;
}

void TuningReadout::clear()
{
    m_phase = Phase::Idle;
    m_strength = 0.0;
    m_midi = -1;
    m_cents = 0.0;
    m_frequency = 0.0;
    m_needle = 0.0;
    m_recentCount = 0;
    m_lastAdvance = -1;
}

int TuningReadout::nearestString() const
{
    if (m_phase == Phase::Idle)
        return -1;
    const double heard = 69.0 + 12.0 * std::log2(m_frequency / 440.0);
    int best = 0;
    for (int i = 1; i < int(kStrings.size()); ++i)
        if (std::abs(heard - kStrings[size_t(i)]) < std::abs(heard - kStrings[size_t(best)]))
            best = i;
    return best;
}

QString TuningReadout::spokenText() const
{
    if (m_phase == Phase::Idle)
        return {};
    QString name = QString::fromStdString(sonaveld::pitch::noteName(m_midi));
    name.replace(QLatin1Char('#'), QStringLiteral(" sharp "));
    if (inTune())
        return name + QStringLiteral(", in tune");
    const long off = std::lround(std::abs(m_cents));
    // Out of tune is 2 cents or more: always "cents".
    return QStringLiteral("%1, %2 cents %3")
        .arg(name)
        .arg(off)
        .arg(m_cents < 0 ? QStringLiteral("flat") : QStringLiteral("sharp"));
}
