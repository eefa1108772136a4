// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace sonaveld {

/// A pitch the sound input heard: its frequency in Hz and how clearly periodic the sound was
/// (0 to 1).
struct HeardPitch
{
    double frequency = 0.0;
    double clarity = 0.0;
};

/// The system's sound input as the tuning meter uses it: it listens to the default input while
/// asked to and reports the pitches it hears. It never plays anything.
///
/// Both calls are made on the GUI thread and return at once, whatever state the sound server is
/// in; the handlers run later on the GUI thread.
class SoundCapture
{
public:
    enum class Status {
        Stopped,    ///< not asked to listen
        Starting,   ///< asked; the server has not answered yet
        Listening,  ///< hearing the input named with the status
        NoSource,   ///< the server has no input at all
        SourceGone, ///< the input listened to went away and no other is there
        ServerGone, ///< no sound server answers
    };

    struct Handlers
    {
        /// The new status, and the input listened to (its description) while Listening.
        std::function<void(Status status, const QString& source)> status;
        /// The newest pitch heard; pitches that came faster than the GUI thread took them are
        /// left out. Nothing comes while the input is silent or holds no pitch.
        std::function<void(const HeardPitch& pitch)> pitch;
    };

    virtual ~SoundCapture() = default;

    /// Starts listening, reporting to `handlers` until stop(). A missing input or server is not
    /// an end: listening starts by itself when one comes (back).
    virtual void start(Handlers handlers) = 0;

    /// Stops listening; no handler runs after this returns.
    virtual void stop() = 0;
};

} // namespace sonaveld
