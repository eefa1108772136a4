// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredSoundService.h"

#include <utility>

namespace sonaveld {

void DeferredSoundService::attach(std::unique_ptr<SoundService> real)
{
    // A second attach is ignored, so the first real player, or null, stays for good.
    if (m_attached)
        return;
    m_attached = true;
    m_real = std::move(real);
    // Nothing plays yet, so a held stop needs no passing on.
    const std::optional<HeldTone> held = std::exchange(m_held, std::nullopt);
    // With no held call, or no real player, nothing is handed on: silence.
    if (!held || !m_real)
        return;
    // A null shared array marks a tone held in place; a shared tone goes on through
    // playLoopingShared.
    if (held->shared.isNull())
        m_real->playLooping(held->wave);
    else
        m_real->playLoopingShared(held->shared);
}

void DeferredSoundService::playLooping(QByteArrayView wave)
{
    if (m_real)
        m_real->playLooping(wave);
    else if (!m_attached)
        m_held = HeldTone{wave, {}};
}

void DeferredSoundService::playLoopingShared(const QByteArray& wave)
{
    if (m_real)
        m_real->playLoopingShared(wave);
    else if (!m_attached)
        m_held = HeldTone{wave, wave};
}

void DeferredSoundService::stop()
{
    if (m_real)
        m_real->stop();
    else
        m_held.reset();
}

} // namespace sonaveld
