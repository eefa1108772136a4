// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StateFade.h"

#include <QTimerEvent>

namespace sonaveld {

StateFade::StateFade(QObject* parent) : QObject(parent) {}

void StateFade::fadeTo(SkinState state, int steps, int interval)
{
    // Already heading for `state`: a running fade keeps its pace instead of restarting.
    if (state == m_to)
        return;
    if (steps < 2 || interval <= 0) {
        jumpTo(state);
        return;
    }
    // Turning back half way continues from the mix shown now rather than jumping.
    const int done = isRunning() && state == m_from ? m_steps - m_step : 0;
    // Turning back right after a fade began gives `done` equal to the old step count; with as many
    // or fewer new steps there is nothing left to show.
    if (done >= steps) {
        jumpTo(state); // it had not left `state` yet
        return;
    }
    m_from = m_to;
    m_to = state;
    m_steps = steps;
    m_step = done;
    m_interval = interval;
    // Starting the timer again also restarts one already running, with the new interval.
    m_timer.start(interval, this);
    emit changed();
}

void StateFade::jumpTo(SkinState state)
{
    m_timer.stop();
    // changed is emitted only when the shown picture moves: a new state or the end of a running
    // fade.
    const bool differs = state != m_to || isRunning();
    m_from = m_to = state;
    m_step = m_steps = 0;
    if (differs)
        emit changed();
}

void StateFade::follow(SkinState state, const FadeSettings& settings, bool separateOut)
{
    if (state == m_to)
        return;
    // A press never fades, whatever the section's settings.
    if (!settings.enabled || state == SkinState::Down) {
        jumpTo(state);
        return;
    }
    // Goes by the order of the enum: a state later than the current target counts as moving
    // towards hot.
    const bool towardsHot = state > m_to;
    fadeTo(state, settings.iterations,
           towardsHot || !separateOut ? settings.intervalIn : settings.intervalOut);
}

void StateFade::advance()
{
    if (!isRunning())
        return;
    // The last step ends the fade: `from` joins `to`, so amount() reads 1 and isRunning() false.
    if (++m_step >= m_steps) {
        m_timer.stop();
        m_from = m_to;
        m_step = m_steps = 0;
    }
    emit changed();
}

void StateFade::timerEvent(QTimerEvent* event)
{
    // Other timers on this object go to the base class.
    if (event->timerId() == m_timer.timerId())
        advance();
    else
        QObject::timerEvent(event);
}

} // namespace sonaveld
