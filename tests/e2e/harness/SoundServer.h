// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace sonaveld::harness {

/// The test sound server (scripts/pulse-server.sh) and its null sink "tuner", through pactl and
/// the control script named by SONAVELD_PULSE_CTL. Every call is bounded in time. A `server` is
/// given as in PULSE_SERVER; empty means the environment's.
namespace soundserver {

/// True when the server `server` answers and has the sink "tuner".
bool hasTunerSink(const QByteArray& server);

/// The sink's raw volume of both channels ("65536 65536" at 100 %), or empty.
QString sinkVolume(const QByteArray& server);

/// The raw volume of 100 %, as sinkVolume() gives it.
QString fullVolume();

/// Sets the sink to exactly 100 %, as sample comparisons need.
bool setFullVolume(const QByteArray& server);

/// Sets the sink to 100 % once a freshly started tuner has written its start-up volume back
/// (waiting at most `timeoutMs` for that write, with the caller's events processed meanwhile).
/// False when the sink could not be set.
bool restoreFullVolumeAfterStart(const QByteArray& server, int timeoutMs);

/// Runs SONAVELD_PULSE_CTL `command` (start, stop, restart) on the server folder `dir`.
bool control(const QString& command, const QString& dir);

} // namespace soundserver
} // namespace sonaveld::harness
