// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TunerChoice.h"

#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <array>

namespace sonaveld::tones {

/// The six strings' tones for the player's choice.
///
/// For the default choice there is nothing to make: the stored recordings play. For any other
/// the six tones are made ahead, on a thread of the bank's own, as soon as the choice is set, so
/// a click finds its tone ready; a click that comes sooner makes its own tone at once (a
/// millisecond or two). A string whose pitch and colour do not change keeps its tone.
///
/// The tones are implicitly shared: whoever plays one keeps a reference while reading it, so
/// a new choice may replace them at any moment.
///
/// Threads: use on the GUI thread only.
class ToneBank : public QObject
{
    Q_OBJECT
public:
    explicit ToneBank(QObject* parent = nullptr);
    ~ToneBank() override;

    const TunerChoice& choice() const { return m_choice; }
    void setChoice(const TunerChoice& choice);

    /// True when the strings play the stored recordings.
    bool usesStoredTones() const { return m_choice.isDefault(); }

    /// The RIFF/WAVE file string `string` (1..6) plays; empty with the stored recordings.
    QByteArray tone(int string);

    /// Blocks until the tones being made ahead are ready (for tests and benchmarks).
    void waitUntilMade();

signals:
    /// The tones of the current choice have all been made.
    void made();

private:
    struct Slot
    {
        double frequency = 0;
        ToneColour colour = ToneColour::StoredRecordings;
        QByteArray wave;
    };

    QThreadPool m_maker; // one thread, ended with the bank
    TunerChoice m_choice;
    quint64 m_generation = 0;
    std::array<Slot, 6> m_slots;
};

} // namespace sonaveld::tones
