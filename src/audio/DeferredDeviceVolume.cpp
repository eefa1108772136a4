// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredDeviceVolume.h"

#include <utility>

namespace sonaveld {

void DeferredDeviceVolume::attach(std::unique_ptr<DeviceVolume> real)
{
    if (m_attached)
        return;
    m_attached = true;
    m_real = std::move(real);
    // A read's answer may run at once and write again: hand on from a list of our own.
    for (Held& held : std::exchange(m_held, {})) {
        if (auto* done = std::get_if<std::function<void(quint32)>>(&held))
            read(std::move(*done));
        else
            write(std::get<quint32>(held));
    }
}

void DeferredDeviceVolume::read(std::function<void(quint32 word)> done)
{
    if (m_real)
        m_real->read(std::move(done));
    else if (m_attached)
        done(0); // no output to ask
    else
        m_held.emplace_back(std::move(done));
}

void DeferredDeviceVolume::write(quint32 word)
{
    if (m_real)
        m_real->write(word);
    else if (!m_attached) {
        if (!m_held.empty() && std::holds_alternative<quint32>(m_held.back()))
            m_held.back() = word;
        else
            m_held.emplace_back(word);
    }
}

} // namespace sonaveld
