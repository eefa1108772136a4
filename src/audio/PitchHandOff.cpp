// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PitchHandOff.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace sonaveld {

PitchHandOff::PitchHandOff(std::function<void(const HeardPitch&)> receive)
    : m_receive(std::move(receive)), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    // Without an eventfd there is no notifier: publish() skips the wake and take() never runs, so
    // no pitch reaches receive.
    if (m_wake < 0)
        return;
    m_notifier = new QSocketNotifier(m_wake, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PitchHandOff::take);
}

PitchHandOff::~PitchHandOff()
{
    // The notifier is deleted before its descriptor is closed, so it never watches a closed one.
    delete m_notifier;
    if (m_wake >= 0)
        ::close(m_wake);
}

void PitchHandOff::publish(const HeardPitch& pitch) noexcept
{
    // This is a sequence lock. The count goes odd before the values are written and even after,
    // for example 4, then 5, then 6; the release fence keeps the value stores after the odd mark.
    const unsigned sequence = m_sequence.load(std::memory_order_relaxed);
    m_sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    m_frequency.store(pitch.frequency, std::memory_order_relaxed);
    m_clarity.store(pitch.clarity, std::memory_order_relaxed);
    m_sequence.store(sequence + 2, std::memory_order_release);
    m_full.store(true, std::memory_order_release);
    // Only the first publish since the last take writes to the eventfd; later ones just replace
    // the mailbox's contents.
    if (m_wake >= 0 && !m_wakePending.exchange(true, std::memory_order_acq_rel)) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    }
}

void PitchHandOff::clear()
{
    m_full.store(false, std::memory_order_release);
}

void PitchHandOff::take()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
    // Cleared before the mailbox is read: a pitch published from here on wakes us again.
    m_wakePending.store(false, std::memory_order_release);
    // After clear(), or after a wake whose pitch was already taken, there is nothing to deliver.
    if (!m_full.exchange(false, std::memory_order_acq_rel))
        return;
    HeardPitch pitch;
    for (;;) {
        const unsigned before = m_sequence.load(std::memory_order_acquire);
        pitch.frequency = m_frequency.load(std::memory_order_relaxed);
        pitch.clarity = m_clarity.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        // The read is retried until the copy is stable. A starting count of 5 means a write was
        // under way; a start of 6 with an end of 8 means a write finished in between.
        if (before % 2 == 0 && m_sequence.load(std::memory_order_relaxed) == before)
            break;
    }
    if (m_receive)
        m_receive(pitch);
}

} // namespace sonaveld
