// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceVolume.h"

#include <pulse/channelmap.h>
#include <pulse/volume.h>

#include <memory>

namespace sonaveld {

class PulseConnection;
class PulseOutputSink;

/// The volume of the sink the tones sound on (see PulseOutputSink: the playing stream's sink,
/// else the one a new stream would go to) as the volume word.
///
/// Level ↔ sink volume: linear in pa_volume_t, level 65535 = PA_VOLUME_NORM (100 %), so the
/// desktop's volume control shows level / 65535 as its percentage. A level goes out as
/// round(level × NORM / 65535) and comes back as round(volume × 65535 / NORM) (ties down),
/// which returns every level unchanged; a sink louder than 100 % reads as 65535.
///
/// Channels: the left level is the sink's front-left, the right level its front-right (the
/// loudest channel at that position); other channels are left as they are. A sink with one
/// channel answers its volume for both and takes the left level. A sink without front
/// positions uses its first two channels.
///
/// Writes: each write sends that sink's full channel volume with front-left and
/// front-right replaced. At most one write is on its way to the server; words written
/// meanwhile collapse into the newest, which follows as soon as the server has taken the one
/// before. So the server sees the words in order and always ends at the last one.
///
/// Without a server: read() answers 0, writes are dropped; the connection tries again on the
/// next call, so a server that starts later is used.
///
/// Threads: construct, call and destroy on the GUI thread; no call waits for the server.
class PulseDeviceVolume final : public DeviceVolume
{
public:
    /// `connection` and `output` must outlive this object.
    PulseDeviceVolume(PulseConnection& connection, PulseOutputSink& output);
    ~PulseDeviceVolume() override;

    PulseDeviceVolume(const PulseDeviceVolume&) = delete;
    PulseDeviceVolume& operator=(const PulseDeviceVolume&) = delete;

    void read(std::function<void(quint32 word)> done) override;
    void write(quint32 word) override;

    /// The level ↔ sink volume mapping described above.
    static pa_volume_t sinkVolumeOf(quint16 level);
    static quint16 levelOf(pa_volume_t volume);

    /// The word a sink with these channel volumes shows, and the channel volumes after
    /// writing `word` to it.
    static quint32 wordOf(const pa_cvolume& volume, const pa_channel_map& map);
    static pa_cvolume withWord(const pa_cvolume& volume, const pa_channel_map& map, quint32 word);

private:
    struct Writer; // what the server's thread touches

    PulseConnection& m_connection;
    PulseOutputSink& m_output;
    std::shared_ptr<Writer> m_writer;
};

} // namespace sonaveld
