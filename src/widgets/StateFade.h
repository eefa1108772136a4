// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SectionLook.h"

#include <QBasicTimer>
#include <QObject>

namespace sonaveld {

/// Animates an element from one skin state to another in equal steps, one per interval, as a
/// section's fade settings ask. The element paints fromState() and state() mixed by amount().
///
/// Runs on a timer of the GUI thread that stops by itself after the last step. advance() is the
/// step the timer takes, so tests can step a fade without waiting.
class StateFade : public QObject
{
    Q_OBJECT
public:
    explicit StateFade(QObject* parent = nullptr);

    /// The state shown once the fade is over (the one to paint when none runs).
    SkinState state() const { return m_to; }
    /// The state the running fade started from.
    SkinState fromState() const { return m_from; }
    bool isRunning() const { return m_step < m_steps; }
    int step() const { return m_step; }
    int steps() const { return m_steps; }
    int interval() const { return m_interval; }
    /// How far the fade has come, 0 (fromState) to 1 (state).
    qreal amount() const { return isRunning() ? qreal(m_step) / m_steps : 1.0; }

    /// Goes to `state` in `steps` steps `interval` milliseconds apart; with fewer than two steps
    /// or no interval, at once. Going back to where a running fade came from retraces it.
    void fadeTo(SkinState state, int steps, int interval);
    /// Shows `state` at once, ending any fade (a press does this).
    void jumpTo(SkinState state);

    /// How themed elements follow a change of state: a press (Down) shows at once, as does
    /// any change while the section does not fade; other changes fade in the section's steps,
    /// `intervalIn` apart, or on the way back to normal `intervalOut` apart when `separateOut`
    /// (track bars; buttons use `intervalIn` both ways).
    void follow(SkinState state, const FadeSettings& settings, bool separateOut);
    /// One step of the running fade.
    void advance();

signals:
    /// What the element should show has changed: repaint.
    void changed();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
    SkinState m_from = SkinState::Normal;
    SkinState m_to = SkinState::Normal;
    int m_step = 0;
    int m_steps = 0;
    int m_interval = 0;
};

} // namespace sonaveld
