// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace sonaveld::harness {

/// The test sound server (scripts/sound-server.sh: PulseAudio or PipeWire) and its null sink
/// "tuner", through pactl and the control script named by SONAVELD_PULSE_CTL. Every call is
/// bounded in time. A `server` is given as in PULSE_SERVER; empty means the environment's. A
/// server's folder is as in SONAVELD_PULSE_DIR.
namespace soundserver {

/// The server the environment names (PULSE_SERVER), as a `server` argument.
QByteArray environmentServer();

/// True when the server `server` answers and has the sink "tuner".
bool hasTunerSink(const QByteArray& server);

/// The raw volume of both channels of `sink` ("65536 65536" at 100 %), or empty.
QString sinkVolume(const QByteArray& server, const QString& sink = QStringLiteral("tuner"));

/// The raw volume of 100 %, as sinkVolume() gives it.
QString fullVolume();

/// Sets the sink to exactly 100 %, as sample comparisons need.
bool setFullVolume(const QByteArray& server);

/// Sets the sink to 100 % once a freshly started tuner has written its start-up volume back
/// (waiting at most `timeoutMs` for that write, with the caller's events processed meanwhile).
/// False when the sink could not be set.
bool restoreFullVolumeAfterStart(const QByteArray& server, int timeoutMs);

/// Runs SONAVELD_PULSE_CTL `command` (start, stop, restart, kill) on the server folder `dir`, for
/// the kind of server in SONAVELD_SERVER_KIND.
bool control(const QString& command, const QString& dir);

/// Stops (SIGSTOP) or continues (SIGCONT) the process serving the server of folder `dir`: a
/// server that does not answer for a while.
bool pause(const QString& dir);
bool resume(const QString& dir);

/// Number of playback streams (sink inputs) on the server, or -1 when it does not answer.
int playbackStreams(const QByteArray& server);

/// The sink input of the one playback stream on the server, or -1.
int onlyPlaybackStream(const QByteArray& server);

/// Loads a null sink `name` (44100 Hz, stereo); its module's index, or -1.
int loadNullSink(const QByteArray& server, const QString& name);
bool unloadModule(const QByteArray& server, int module);

bool setDefaultSink(const QByteArray& server, const QString& sink);
bool moveSinkInput(const QByteArray& server, int sinkInput, const QString& sink);

/// The name of the sink that sink input `sinkInput` plays on, or empty.
QString sinkOf(const QByteArray& server, int sinkInput);

/// Loads a null sink `name` for the lifetime of this object; on its end the sink is unloaded and
/// "tuner" is the default sink again.
class ExtraSink
{
public:
    ExtraSink(const QByteArray& server, const QString& name);
    ~ExtraSink();
    ExtraSink(const ExtraSink&) = delete;
    ExtraSink& operator=(const ExtraSink&) = delete;

    bool isLoaded() const { return m_module >= 0; }
    /// Unloads it now (as a device that is unplugged).
    bool remove();

private:
    QByteArray m_server;
    int m_module;
};

} // namespace soundserver
} // namespace sonaveld::harness
