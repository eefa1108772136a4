// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundService.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace sonaveld {

/// The tone player the windows use from the first moment, while the real one is still being
/// loaded (see AudioModule): calls before attach() are held, and only the last one counts, since
/// each play or stop replaces what came before; attach() hands it on, so a click made before the
/// sound module was ready sounds as soon as it is. Without a real player (attach(nullptr)) every
/// call is dropped: silence.
///
/// Threads: GUI thread only.
class DeferredSoundService final : public SoundService
{
public:
    /// Takes the real player (or null: there is none) and carries out the held call.
    void attach(std::unique_ptr<SoundService> real);
    bool attached() const { return m_attached; }

    void playLooping(QByteArrayView wave) override;
    void playLoopingShared(const QByteArray& wave) override;
    void stop() override;

private:
    /// A tone held until the real player is there: in place, or shared (a made tone, kept
    /// alive by the reference held here).
    struct HeldTone
    {
        QByteArrayView wave;
        QByteArray shared;
    };

    std::unique_ptr<SoundService> m_real;
    bool m_attached = false;
    std::optional<HeldTone> m_held; // a tone to play; none: silence
};

} // namespace sonaveld
