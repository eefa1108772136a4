// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TuningReadout.h"

#include "EqualTemperament.h"

#include <algorithm>
#include <cmath>

namespace {

// Readings older than this do not vote on the note any more: a new pluck starts afresh.
constexpr qint64 kRecentMs = 300;

// How a screen reader says each note, by letter (C to B) and natural, sharp or flat; %1 is the
// octave. Some languages name notes by syllables (do, re, mi), German B is H and C sharp Cis: a
// name for each spelling lets each language say it its own way.
constexpr const char* kSpokenNotes[7][3] = {
    {QT_TRANSLATE_NOOP("TuningReadout", "C%1"), QT_TRANSLATE_NOOP("TuningReadout", "C sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "C flat %1")},
    {QT_TRANSLATE_NOOP("TuningReadout", "D%1"), QT_TRANSLATE_NOOP("TuningReadout", "D sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "D flat %1")},
    {QT_TRANSLATE_NOOP("TuningReadout", "E%1"), QT_TRANSLATE_NOOP("TuningReadout", "E sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "E flat %1")},
    {QT_TRANSLATE_NOOP("TuningReadout", "F%1"), QT_TRANSLATE_NOOP("TuningReadout", "F sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "F flat %1")},
    {QT_TRANSLATE_NOOP("TuningReadout", "G%1"), QT_TRANSLATE_NOOP("TuningReadout", "G sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "G flat %1")},
    {QT_TRANSLATE_NOOP("TuningReadout", "A%1"), QT_TRANSLATE_NOOP("TuningReadout", "A sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "A flat %1")},
    {QT_TRANSLATE_NOOP("TuningReadout", "B%1"), QT_TRANSLATE_NOOP("TuningReadout", "B sharp %1"),
     QT_TRANSLATE_NOOP("TuningReadout", "B flat %1")},
};

QString nameOf(int midi)
{
    return QString::fromStdString(sonaveld::pitch::noteName(midi));
}

} // namespace

void TuningReadout::setChoice(const sonaveld::tones::TunerChoice& choice)
{
    m_referencePitch = choice.referencePitch;
    for (int string = 6; string >= 1; --string) {
        const sonaveld::tones::StringPitch pitch = choice.stringPitch(string);
        m_strings[size_t(6 - string)] = {pitch.note, pitch.frequency};
    }
    if (m_phase != Phase::Idle)
        read();
}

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

    m_frequency = frequency;
    read();
    if (m_phase == Phase::Idle)
        m_needle = std::clamp(m_cents, -50.0, 50.0); // a fresh note: no swing from the rest
    m_lastHeard = nowMs;
    m_phase = Phase::Live;
    m_strength = 1.0;
    if (m_lastAdvance < 0)
        m_lastAdvance = nowMs;
}

void TuningReadout::read()
{
    using namespace sonaveld::pitch;
    m_nearestString = 0;
    double nearest = std::abs(centsBetween(m_frequency, m_strings[0].frequency));
    for (int i = 1; i < int(m_strings.size()); ++i) {
        const double off = std::abs(centsBetween(m_frequency, m_strings[size_t(i)].frequency));
        if (off < nearest) {
            nearest = off;
            m_nearestString = i;
        }
    }
    if (nearest <= 50.0) {
        // The string's own note, its spelling and its exact pitch.
        const String& string = m_strings[size_t(m_nearestString)];
        m_midi = nearestNote(string.frequency, m_referencePitch).midi;
        m_noteName = string.note.isEmpty() ? nameOf(m_midi) : string.note;
        m_cents = centsBetween(m_frequency, string.frequency);
    } else {
        const Note note = nearestNote(m_frequency, m_referencePitch);
        m_midi = note.midi;
        m_noteName = nameOf(note.midi);
        m_cents = note.cents;
    }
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
    m_noteName.clear();
    m_nearestString = -1;
    m_cents = 0.0;
    m_frequency = 0.0;
    m_needle = 0.0;
    m_recentCount = 0;
    m_lastAdvance = -1;
}

QString TuningReadout::spokenNote(const QString& name)
{
    const qsizetype letter = name.isEmpty() ? -1 : QStringLiteral("CDEFGAB").indexOf(name[0]);
    if (letter < 0)
        return name;
    int accidental = 0;
    if (name.mid(1, 1) == u"#")
        accidental = 1;
    else if (name.mid(1, 1) == u"b")
        accidental = 2;
    return tr(kSpokenNotes[letter][accidental]).arg(name.mid(accidental == 0 ? 1 : 2));
}

QString TuningReadout::spokenText() const
{
    if (m_phase == Phase::Idle)
        return {};
    const QString name = spokenNote(m_noteName);
    if (inTune())
        return tr("%1, in tune").arg(name);
    // Out of tune is 2 cents or more.
    const int off = int(std::lround(std::abs(m_cents)));
    return m_cents < 0 ? tr("%1, %n cents flat", nullptr, off).arg(name)
                       : tr("%1, %n cents sharp", nullptr, off).arg(name);
}
