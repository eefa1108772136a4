// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module's entry: the services on libpulse, made for the program that loaded it.

#include "AudioBackend.h"
#include "PulseConnection.h"
#include "PulseDeviceVolume.h"
#include "PulseOutputSink.h"
#include "PulseSoundCapture.h"
#include "PulseSoundService.h"

namespace sonaveld {
namespace {

// The one connection and the one sink both services share, and that outlive them.
class PulseBackend final : public AudioBackend
{
public:
    std::unique_ptr<SoundService> createSoundService() override
    {
        return std::make_unique<PulseSoundService>(m_connection, m_output);
    }
    std::unique_ptr<DeviceVolume> createDeviceVolume() override
    {
        return std::make_unique<PulseDeviceVolume>(m_connection, m_output);
    }
    std::unique_ptr<SoundCapture> createSoundCapture() override
    {
        return std::make_unique<PulseSoundCapture>(m_connection);
    }

private:
    PulseConnection m_connection;
    PulseOutputSink m_output;
};

} // namespace
} // namespace sonaveld

extern "C" __attribute__((visibility("default"))) sonaveld::AudioBackend*
sonaveld_audio_backend(int version)
{
    if (version != sonaveld::kAudioBackendVersion)
        return nullptr;
    return new sonaveld::PulseBackend;
}
