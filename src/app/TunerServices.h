// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld {

class DeviceVolume;
class LinkOpener;
class SoundCapture;
class SoundService;

/// The outside world as the windows see it. The program entry wires the real ones; tests wire
/// recording stand-ins.
struct TunerServices
{
    SoundService& sound;
    DeviceVolume& volume;
    /// The sound input the tuning meter listens to; none: the meter has no input.
    SoundCapture* capture = nullptr;
};

} // namespace sonaveld
