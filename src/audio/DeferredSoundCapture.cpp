// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredSoundCapture.h"

#include <utility>

namespace sonaveld {

void DeferredSoundCapture::attach(std::unique_ptr<SoundCapture> real)
{
    if (m_attached)
        return;
    m_attached = true;
    m_real = std::move(real);
    if (std::optional<Handlers> held = std::exchange(m_held, std::nullopt))
        start(std::move(*held));
}

void DeferredSoundCapture::start(Handlers handlers)
{
    if (m_real) {
        m_real->start(std::move(handlers));
    } else if (!m_attached) {
        if (handlers.status)
            handlers.status(Status::Starting, {});
        m_held = std::move(handlers);
    } else if (handlers.status) {
        // No sound module: nothing can be heard, which is what a missing server looks like.
        handlers.status(Status::ServerGone, {});
    }
}

void DeferredSoundCapture::stop()
{
    if (m_real)
        m_real->stop();
    m_held.reset();
}

} // namespace sonaveld
