// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceVolume.h"
#include "SoundCapture.h"
#include "SoundService.h"

#include <memory>

namespace sonaveld {

/// What the sound module (the sound server's client code and libpulse, loaded after the first
/// frame by AudioModule) makes: the services on its one connection to the sound server.
///
/// The backend owns that connection; every service it made must be gone before it goes.
/// Threads: used on the GUI thread only.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual std::unique_ptr<SoundService> createSoundService() = 0;
    virtual std::unique_ptr<DeviceVolume> createDeviceVolume() = 0;
    virtual std::unique_ptr<SoundCapture> createSoundCapture() = 0;
    // Further services go here; raise kAudioBackendVersion with each change of this class.
};

/// The version of AudioBackend both the program and the module are built with: a module of
/// another version refuses to make a backend, so a stale module is never called wrongly.
constexpr int kAudioBackendVersion = 2;

/// The module's one exported function: a new backend, or null when `version` is not the
/// module's own.
using AudioBackendEntry = AudioBackend* (*)(int version);
constexpr const char* kAudioBackendEntryName = "sonaveld_audio_backend";

} // namespace sonaveld
