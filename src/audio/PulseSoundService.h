// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundService.h"

#include <memory>

namespace sonaveld {

class PulseConnection;
class PulseOutputSink;

/// The tone player on the sound server: one playback stream while a tone plays, none in silence.
///
/// A tone is read in place and converted to 16-bit samples as the server asks for them (the
/// server pads a starving 8-bit stream with zero bytes, which is full scale for unsigned 8-bit:
/// a loud crack); rate and channels stay the file's. The stream keeps only a few milliseconds in
/// the sink, so a switch or stop is heard at once. A switch to a tone of the same format keeps
/// the stream: what it had queued is dropped and the new tone follows from its first sample;
/// another format gets a new stream. Stop ends the stream. A stream that is still being created
/// when it is ended is disconnected as soon as the server has it, so none is ever left behind.
/// The playing stream is told to `output`, so that the device volume acts where it sounds. An
/// underrun the server reports (it had no samples when it needed them: a gap) is logged once
/// per stream, as a warning on the GUI thread.
///
/// Threads: construct, call and destroy on the GUI thread; no call waits for the server.
class PulseSoundService final : public SoundService
{
public:
    /// `connection` and `output` must outlive this object.
    PulseSoundService(PulseConnection& connection, PulseOutputSink& output);
    ~PulseSoundService() override;

    PulseSoundService(const PulseSoundService&) = delete;
    PulseSoundService& operator=(const PulseSoundService&) = delete;

    void playLooping(QByteArrayView wave) override;
    void playLoopingShared(const QByteArray& wave) override;
    void stop() override;

private:
    struct Player; // what the server's thread touches
    void request(QByteArrayView wave, const QByteArray& held);

    PulseConnection& m_connection;
    std::shared_ptr<Player> m_player;
};

} // namespace sonaveld
