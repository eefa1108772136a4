// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceVolume.h"

#include <memory>
#include <variant>
#include <vector>

namespace sonaveld {

/// The device volume the windows use from the first moment, while the real one is still being
/// loaded (see AudioModule): reads and writes before attach() are held in their order and handed
/// on by attach(), so the start-up read is answered as soon as the sound module is there
/// (consecutive writes are held as the newest, which is where the device ends anyway). Without a
/// real volume (attach(nullptr)) reads answer 0 and writes are dropped, as with no sound server.
///
/// Threads: GUI thread only.
class DeferredDeviceVolume final : public DeviceVolume
{
public:
    /// Takes the real volume (or null: there is none) and carries out the held calls in order.
    void attach(std::unique_ptr<DeviceVolume> real);
    bool attached() const { return m_attached; }

    void read(std::function<void(quint32 word)> done) override;
    void write(quint32 word) override;

private:
    using Held = std::variant<std::function<void(quint32)>, quint32>; // a read, or a write

    std::unique_ptr<DeviceVolume> m_real;
    bool m_attached = false;
    std::vector<Held> m_held;
};

} // namespace sonaveld
