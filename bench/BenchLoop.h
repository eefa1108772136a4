// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>

namespace sonaveld::bench {

using Clock = std::chrono::steady_clock;

/// Milliseconds from `start` to `end`.
inline double msBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// Runs the event loop until `done()` or `timeoutMs` has passed; false at the deadline.
/// `pauseUs` is a sleep after each turn, which leaves the processor to the sound server and
/// the recorder; 0 spins without sleeping, for a bench that times the event loop's own turns.
template <typename Done> bool spinUntil(Done done, int timeoutMs, int pauseUs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (pauseUs > 0)
            QThread::usleep(ulong(pauseUs));
    }
    return true;
}

/// Runs the event loop for `ms`, as spinUntil() does.
inline void idle(int ms, int pauseUs)
{
    spinUntil([] { return false; }, ms, pauseUs);
}

} // namespace sonaveld::bench
