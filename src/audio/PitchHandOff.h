// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCapture.h"

#include <QObject>

#include <atomic>
#include <functional>

class QSocketNotifier;

namespace sonaveld {

/// Hands the newest pitch from the thread that hears it to the GUI thread: the writer leaves it
/// in a mailbox of one and wakes the GUI thread through an event counter (eventfd) unless a wake
/// is already on its way, so however fast pitches come, the GUI thread takes only the newest,
/// once per turn of its event loop.
///
/// Threads: construct, destroy and receive on the GUI thread; publish() on one other thread at
/// a time. publish() is real-time safe: no allocation, no lock, at most one write() call.
class PitchHandOff : public QObject
{
    Q_OBJECT
public:
    /// `receive` runs on the GUI thread with the newest pitch.
    explicit PitchHandOff(std::function<void(const HeardPitch&)> receive);
    ~PitchHandOff() override;

    void publish(const HeardPitch& pitch) noexcept;

    /// Drops a pitch not yet taken (listening stopped).
    void clear();

private:
    void take();

    std::function<void(const HeardPitch&)> m_receive;
    int m_wake = -1; // the eventfd
    QSocketNotifier* m_notifier = nullptr;
    // The mailbox, a sequence lock: odd while the writer is in the middle of a pitch.
    std::atomic<unsigned> m_sequence{0};
    std::atomic<double> m_frequency{0.0};
    std::atomic<double> m_clarity{0.0};
    std::atomic<bool> m_full{false};
    std::atomic<bool> m_wakePending{false};
};

} // namespace sonaveld
