// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace sonaveld {

/// The system's sound output as the tuner uses it: at most one looping sound at a time.
///
/// Both calls are made on the GUI thread and return at once, whatever state the sound server
/// is in (slow, absent, restarting).
class SoundService
{
public:
    virtual ~SoundService() = default;

    /// Starts looping the complete RIFF/WAVE file `wave` from its first sample, replacing
    /// whatever plays. The bytes are read in place while they play, so they must stay valid and
    /// unchanged until the next playLooping() or stop(). A file that cannot be played still
    /// ends the previous sound and leaves silence.
    virtual void playLooping(QByteArrayView wave) = 0;

    /// The same for a file that does not live for the program's life (a tone made while it
    /// runs): the service holds a reference to `wave` (implicitly shared, never copied) for as
    /// long as it may read it, so the caller may drop or replace its own at once.
    virtual void playLoopingShared(const QByteArray& wave) = 0;

    /// Stops whatever plays and plays nothing new.
    virtual void stop() = 0;
};

} // namespace sonaveld
