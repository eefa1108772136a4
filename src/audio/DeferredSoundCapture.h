// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCapture.h"

#include <memory>
#include <optional>

namespace sonaveld {

/// The sound input the windows use from the first moment, while the real one is still being
/// loaded (see AudioModule): a start before attach() is held and carried out then, a stop drops
/// it. Without a real input (attach(nullptr)) listening reports the server as gone.
///
/// Threads: GUI thread only.
class DeferredSoundCapture final : public SoundCapture
{
public:
    /// Takes the real input (or null: there is none) and carries out a held start.
    void attach(std::unique_ptr<SoundCapture> real);

    void start(Handlers handlers) override;
    void stop() override;

private:
    std::unique_ptr<SoundCapture> m_real;
    bool m_attached = false;
    std::optional<Handlers> m_held; // asked to listen before the real input was there
};

} // namespace sonaveld
