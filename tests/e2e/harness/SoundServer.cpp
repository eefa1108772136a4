// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundServer.h"

#include "Tools.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <utility>

namespace sonaveld::harness::soundserver {

namespace {

// An empty `server` leaves pactl to the environment's, as PULSE_SERVER would.
bool pactl(const QByteArray& server, QStringList arguments, QByteArray* out = nullptr)
{
    // The option goes ahead of the subcommand. `arguments` is taken by value, so prepending leaves
    // the caller's list as it was.
    if (!server.isEmpty())
        arguments.prepend(QStringLiteral("--server=") + QString::fromLocal8Bit(server));
    return runTool(QStringLiteral("pactl"), arguments, out);
}

} // namespace

QByteArray environmentServer()
{
    return qgetenv("PULSE_SERVER");
}

bool hasTunerSink(const QByteArray& server)
{
    // sinkVolume() defaults to the sink "tuner", and both a server that does not answer and a
    // missing sink give an empty string here.
    return !sinkVolume(server).isEmpty();
}

QString sinkVolume(const QByteArray& server, const QString& sink)
{
    QByteArray out;
    if (!pactl(server, {QStringLiteral("get-sink-volume"), sink}, &out))
        return {};
    // Each "front-left: N /" or "front-right: N /" in pactl's output yields the raw volume N, and
    // at 100 % both give 65536, joined as "65536 65536". The pattern is static, so it is compiled
    // once. Channels with other names give no match, so such a sink reads as fewer numbers or as
    // empty.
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
    // The volume is read back after it is set. A command that succeeds but does not leave exactly
    // 65536 on both channels still returns false.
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
    // The loop waits while the volume still reads as full, until the tuner's write changes it or
    // the deadline passes. processEvents keeps the caller's events going, and the sleep spaces the
    // polls by about 10 ms. A sink that cannot be read ends the wait at once.
    while (sinkVolume(server) == fullVolume() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    // However the wait ended, 100 % is set and checked again here.
    return setFullVolume(server);
}

bool control(const QString& command, const QString& dir)
{
    const QString script = qEnvironmentVariable("SONAVELD_PULSE_CTL");
    // When SONAVELD_PULSE_CTL is unset, nothing is run and the result is false. The script gets 15
    // s instead of runTool's default of 5 s.
    return !script.isEmpty() && runTool(script, {command, dir}, nullptr, 15000);
}

namespace {

bool signalServer(const QString& dir, const QString& signal)
{
    // The server's process id comes from pulse.pid in its folder. A missing file or an empty one
    // returns false before kill is run.
    QFile pidFile(dir + QStringLiteral("/pulse.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const QString pid = QString::fromLatin1(pidFile.readAll().trimmed());
    return !pid.isEmpty() && runTool(QStringLiteral("kill"), {signal, pid});
}

QList<QByteArray> sinkInputLines(const QByteArray& server, bool* ok)
{
    QByteArray out;
    *ok = pactl(server,
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")},
                &out);
    // Blank lines, such as the one after the last newline, are dropped so that the list size is
    // the number of sink inputs. When pactl fails, `out` stays empty, so the list is empty and *ok
    // is false.
    QList<QByteArray> lines = out.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

bool pause(const QString& dir)
{
    return signalServer(dir, QStringLiteral("-STOP"));
}

bool resume(const QString& dir)
{
    return signalServer(dir, QStringLiteral("-CONT"));
}

int playbackStreams(const QByteArray& server)
{
    bool ok = false;
    const qsizetype count = sinkInputLines(server, &ok).size();
    // This keeps a server with no streams (0) apart from a failed pactl call (-1).
    return ok ? int(count) : -1;
}

int onlyPlaybackStream(const QByteArray& server)
{
    bool ok = false;
    const QList<QByteArray> lines = sinkInputLines(server, &ok);
    if (!ok || lines.size() != 1)
        return -1;
    // The sink input's index is the first tab-separated field of its line in the short listing.
    return lines.first().split('\t').first().toInt(&ok);
}

int loadNullSink(const QByteArray& server, const QString& name)
{
    QByteArray out;
    if (!pactl(server,
               {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                // As the test server's own sink (scripts/sound-server.sh).
                QStringLiteral("sink_name=%1 norewinds=1 rate=44100 channels=2").arg(name)},
               &out))
        return -1;
    bool ok = false;
    // load-module prints the new module's index, and output that does not parse as an integer
    // gives -1.
    const int module = out.trimmed().toInt(&ok);
    return ok ? module : -1;
}

bool unloadModule(const QByteArray& server, int module)
{
    return pactl(server, {QStringLiteral("unload-module"), QString::number(module)});
}

bool setDefaultSink(const QByteArray& server, const QString& sink)
{
    return pactl(server, {QStringLiteral("set-default-sink"), sink});
}

bool moveSinkInput(const QByteArray& server, int sinkInput, const QString& sink)
{
    return pactl(server, {QStringLiteral("move-sink-input"), QString::number(sinkInput), sink});
}

QString sinkOf(const QByteArray& server, int sinkInput)
{
    bool ok = false;
    QByteArray sinkIndex;
    // The first pass finds the sink index, the second field, for the given sink input. If that
    // input is listed more than once, the last line wins. `ok` is not consulted, because a failed
    // listing is empty.
    for (const QByteArray& line : sinkInputLines(server, &ok)) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 1 && fields[0].toInt() == sinkInput)
            sinkIndex = fields[1];
    }
    QByteArray sinks;
    // When the sink input was not found, the result is empty without a second pactl call.
    if (sinkIndex.isEmpty() ||
        !pactl(server, {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")},
               &sinks))
        return {};
    // The second pass maps the sink index to its name through "list short sinks", comparing the
    // first field as bytes.
    for (const QByteArray& line : sinks.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 1 && fields[0] == sinkIndex)
            return QString::fromUtf8(fields[1]);
    }
    return {};
}

ExtraSink::ExtraSink(const QByteArray& server, const QString& name)
    : m_server(server), m_module(loadNullSink(server, name))
{
}

ExtraSink::~ExtraSink()
{
    // "tuner" is made the default again even when remove() already ran or loading failed.
    remove();
    setDefaultSink(m_server, QStringLiteral("tuner"));
}

bool ExtraSink::remove()
{
    if (m_module < 0)
        return false;
    // std::exchange sets m_module to -1 before unloading. A second remove(), or the destructor,
    // then does not unload again, even when this unload failed.
    return unloadModule(m_server, std::exchange(m_module, -1));
}

} // namespace sonaveld::harness::soundserver
