// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToneBank.h"

#include "ToneMaker.h"

#include <QCoreApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sonaveld::tones {

ToneBank::ToneBank(QObject* parent) : QObject(parent)
{
    m_maker.setMaxThreadCount(1);
    m_maker.setObjectName(QStringLiteral("ToneMaker"));
}

ToneBank::~ToneBank()
{
    m_maker.clear();
    m_maker.waitForDone();
}

void ToneBank::setChoice(const TunerChoice& choice)
{
    m_choice = choice;
    ++m_generation;
    if (choice.isDefault())
        return; // the stored recordings; what was made stays until another choice needs it

    std::array<Slot, 6> wanted;
    bool missing = false;
    for (int string = 1; string <= 6; ++string) {
        Slot& slot = m_slots[size_t(string - 1)];
        const double frequency = choice.stringPitch(string).frequency;
        if (slot.frequency != frequency || slot.colour != choice.colour)
            slot = {frequency, choice.colour, {}};
        wanted[size_t(string - 1)] = {frequency, choice.colour, {}};
        missing = missing || slot.wave.isEmpty();
    }
    if (!missing) {
        emit made();
        return;
    }
    const quint64 generation = m_generation;
    m_maker.start([this, wanted, generation]() mutable {
        for (Slot& slot : wanted)
            slot.wave = makeTone(slot.frequency, slot.colour);
#ifdef __GLIBC__
        // The sums' scratch buffers (a few hundred KiB, freed) would otherwise stay with this
        // thread's malloc arena for the program's life.
        malloc_trim(0);
#endif
        // Queued to the GUI thread; the bank outlives this thread (its destructor waits).
        QMetaObject::invokeMethod(
            this,
            [this, wanted, generation] {
                if (generation != m_generation)
                    return;
                for (size_t i = 0; i < m_slots.size(); ++i) {
                    if (m_slots[i].wave.isEmpty())
                        m_slots[i].wave = wanted[i].wave;
                }
                emit made();
            },
            Qt::QueuedConnection);
    });
}

QByteArray ToneBank::tone(int string)
{
    if (string < 1 || string > 6 || usesStoredTones())
        return {};
    Slot& slot = m_slots[size_t(string - 1)];
    if (slot.wave.isEmpty())
        slot.wave = makeTone(slot.frequency, slot.colour);
    return slot.wave;
}

void ToneBank::waitUntilMade()
{
    m_maker.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace sonaveld::tones
