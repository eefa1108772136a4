// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCapture.h"

#include <memory>

class QTimer;

namespace sonaveld {

class PitchHandOff;
class PulseConnection;

/// The sound input on the sound server: while listening, one record stream on the server's
/// default source (it follows the default when that changes), mono 32-bit float at the source's
/// own rate, with the program's stream properties. Its samples go to the pitch detector on
/// libpulse's thread as they arrive, without allocating or locking; the newest pitch is handed
/// to the GUI thread through a PitchHandOff.
///
/// It watches the server's sources while listening: an input that appears while there is none
/// (or after the one listened to went away) is listened to at once. A server that is gone is
/// asked for again every two seconds, so a restarted one is found by itself.
///
/// Made at start-up, it does nothing (and holds nothing) until it is first asked to listen.
///
/// Threads: construct, call and destroy on the GUI thread; no call waits for the server.
class PulseSoundCapture final : public SoundCapture
{
public:
    /// `connection` must outlive this object.
    explicit PulseSoundCapture(PulseConnection& connection);
    ~PulseSoundCapture() override;

    PulseSoundCapture(const PulseSoundCapture&) = delete;
    PulseSoundCapture& operator=(const PulseSoundCapture&) = delete;

    void start(Handlers handlers) override;
    void stop() override;

private:
    struct Listener; // what the server's thread touches
    void prepare();
    void request(bool listen);
    void statusArrived(quint64 session, Status status, const QString& source);

    PulseConnection& m_connection;
    std::unique_ptr<PitchHandOff> m_handOff;
    std::shared_ptr<Listener> m_listener;
    Handlers m_handlers;
    Status m_status = Status::Stopped;
    std::unique_ptr<QTimer> m_retry; // while listening is wanted but not happening
};

} // namespace sonaveld
