// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundService.h"

#include <memory>

namespace sonaveld {

class PulseConnection;

/// The tone player on the sound server: one playback stream per played tone, none in silence.
///
/// A tone is read in place and converted to 16-bit samples as the server asks for them (the
/// server pads a starving 8-bit stream with zero bytes, which is full scale for unsigned 8-bit:
/// a loud crack); rate and channels stay the file's. The stream asks for a short buffer, so a
/// switch or stop is heard at once; switching drops the old stream with what it had queued.
///
/// Threads: construct, call and destroy on the GUI thread; no call waits for the server.
class PulseSoundService final : public SoundService
{
public:
    /// `connection` must outlive this object.
    explicit PulseSoundService(PulseConnection& connection);
    ~PulseSoundService() override;

    PulseSoundService(const PulseSoundService&) = delete;
    PulseSoundService& operator=(const PulseSoundService&) = delete;

    void playLooping(QByteArrayView wave) override;
    void stop() override;

private:
    struct Player; // what the server's thread touches
    void request(QByteArrayView wave);

    PulseConnection& m_connection;
    std::shared_ptr<Player> m_player;
};

} // namespace sonaveld
