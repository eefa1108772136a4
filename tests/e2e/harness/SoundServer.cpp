// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundServer.h"

#include "Tools.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace sonaveld::harness::soundserver {

namespace {

// An empty `server` leaves pactl to the environment's, as PULSE_SERVER would.
bool pactl(const QByteArray& server, QStringList arguments, QByteArray* out = nullptr)
{
    if (!server.isEmpty())
        arguments.prepend(QStringLiteral("--server=") + QString::fromLocal8Bit(server));
    return runTool(QStringLiteral("pactl"), arguments, out);
}

} // namespace

bool hasTunerSink(const QByteArray& server)
{
    return !sinkVolume(server).isEmpty();
}

QString sinkVolume(const QByteArray& server)
{
    QByteArray out;
    if (!pactl(server, {QStringLiteral("get-sink-volume"), QStringLiteral("tuner")}, &out))
        return {};
    static const QRegularExpression channel(QStringLiteral("front-(?:left|right): (\\d+) /"));
    QStringList raw;
    for (const auto& m : channel.globalMatch(QString::fromLatin1(out)))
        raw << m.captured(1);
    return raw.join(QLatin1Char(' '));
}

QString fullVolume()
{
    return QStringLiteral("65536 65536");
}

bool setFullVolume(const QByteArray& server)
{
    return pactl(server, {QStringLiteral("set-sink-volume"), QStringLiteral("tuner"),
                          QStringLiteral("100%")}) &&
           sinkVolume(server) == fullVolume();
}

bool restoreFullVolumeAfterStart(const QByteArray& server, int timeoutMs)
{
    // At start the tuner reads the device volume and writes it back rounded to its bars' steps,
    // which scales every sample. Setting 100 % before that write lands would be undone by it.
    // A tuner that leaves the volume alone is fine too: then the wait just runs out.
    const QDeadlineTimer deadline(timeoutMs);
    while (sinkVolume(server) == fullVolume() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return setFullVolume(server);
}

bool control(const QString& command, const QString& dir)
{
    const QString script = qEnvironmentVariable("SONAVELD_PULSE_CTL");
    return !script.isEmpty() && runTool(script, {command, dir}, nullptr, 15000);
}

} // namespace sonaveld::harness::soundserver
