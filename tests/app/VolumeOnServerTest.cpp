// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The device volume against a real sound server: the level mapping, mono and surround sinks,
// a server that is missing and appears later, and the main window's start-up on the test sink.
// Needs scripts/with-test-services.sh; fails without its server.

#include "PulseConnection.h"
#include "PulseDeviceVolume.h"
#include "PulseOutputSink.h"
#include "PulseSoundService.h"
#include "RecordingServices.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ThemedTrackBar.h"
#include "Tools.h"
#include "Unit1.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace sonaveld;

namespace {

// This is the deadline in milliseconds for each pactl run, each single read, each read-back loop
// and each QTRY wait.
constexpr int WaitMs = 5000;

// Runs pactl with the deadline and returns its standard output as UTF-8. Success is reported only
// through ok, so a caller passing null gets whatever text was produced.
QString runPactl(const QStringList& arguments, bool* ok = nullptr)
{
    QByteArray output;
    const bool succeeded = harness::runTool(QStringLiteral("pactl"), arguments, &output, WaitMs);
    if (ok)
        *ok = succeeded;
    return QString::fromUtf8(output);
}

// The raw channel volumes of `sink` by position name ("front-left", "mono", ...), in order.
QList<std::pair<QString, quint32>> sinkVolumes(const QString& sink)
{
    QList<std::pair<QString, quint32>> volumes;
    const QString text = runPactl({QStringLiteral("get-sink-volume"), sink});
    // Each match pairs a position name with its raw value. For example, "front-left: 65536 /"
    // gives ("front-left", 65536). The expression is static, so it is compiled once.
    static const QRegularExpression entry(QStringLiteral("([a-z0-9-]+): (\\d+) /"));
    for (const QRegularExpressionMatch& m : entry.globalMatch(text))
        volumes.push_back({m.captured(1), m.captured(2).toUInt()});
    return volumes;
}

quint32 rawVolume(const QString& sink, const QString& position)
{
    for (const auto& [name, volume] : sinkVolumes(sink))
        if (name == position)
            return volume;
    // ~0u is returned when the sink or the position is absent, a value no test expects.
    return ~0u;
}

// Raw values are given in the sink's channel order; the result is whether pactl succeeded.
bool setSinkVolume(const QString& sink, const QList<quint32>& raw)
{
    QStringList arguments{QStringLiteral("set-sink-volume"), sink};
    for (const quint32 v : raw)
        arguments << QString::number(v);
    bool ok = false;
    runPactl(arguments, &ok);
    return ok;
}

// The word the device reports, waited for on the event loop, or nothing within the deadline.
std::optional<quint32> readWord(DeviceVolume& device)
{
    std::optional<quint32> answer;
    QEventLoop loop;
    // The timer bounds the wait. If read answers synchronously, exec is skipped, because a quit
    // issued before exec would not end the loop.
    QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
    device.read([&](quint32 w) {
        answer = w;
        loop.quit();
    });
    if (!answer)
        loop.exec();
    return answer;
}

// Reads until the device reports `expected` (a write may still be on its way).
bool readsBack(DeviceVolume& device, quint32 expected)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass can itself wait up to WaitMs, so the whole loop may run past WaitMs before giving
    // up.
    while (clock.elapsed() < WaitMs) {
        const std::optional<quint32> w = readWord(device);
        if (w == expected)
            return true;
    }
    return false;
}

// The real device, with what the window asked of it.
class ObservedVolume final : public DeviceVolume
{
public:
    // The wrapped device must outlive this object, which holds only a reference to it.
    explicit ObservedVolume(DeviceVolume& device) : m_device(device) {}

    void read(std::function<void(quint32)> done) override
    {
        // done is moved into the callback so it lives until the device answers. answered is set
        // before done runs, so code woken by done already sees it.
        m_device.read([this, done = std::move(done)](quint32 w) {
            answered = true;
            done(w);
        });
    }
    void write(quint32 w) override
    {
        writes.push_back(w);
        m_device.write(w);
    }

    bool answered = false;
    QList<quint32> writes;

private:
    DeviceVolume& m_device;
};

// This is the test sink on the shared server, which every test here expects to exist.
const QString Tuner = QStringLiteral("tuner");

} // namespace

class VolumeOnServerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void levelsSurviveTheMapping();
    void everyPositionReadsBackFromTheServer();
    void channelLayouts_data();
    void channelLayouts();
    void missingServerGivesZeroAndALaterOneIsUsed();
    void startUp_data();
    void startUp();
    void silentVolumeActsWhereANewStreamWouldGo_data();
    void silentVolumeActsWhereANewStreamWouldGo();
    void volumeFollowsThePlayingStream();
};

void VolumeOnServerTest::initTestCase()
{
    bool ok = false;
    runPactl({QStringLiteral("info")}, &ok);
    // Checks that the server is reachable and the tuner sink reports volumes that sinkVolumes can
    // parse.
    QVERIFY2(ok, "no sound server: run under scripts/with-test-services.sh");
    QVERIFY(!sinkVolumes(Tuner).isEmpty());
}

void VolumeOnServerTest::cleanup()
{
    // The other tests of the shared server want the test sink as default and at 100 %.
    runPactl({QStringLiteral("set-default-sink"), Tuner});
    // Resets the tuner sink to PA_VOLUME_NORM on two channels after every test function.
    setSinkVolume(Tuner, {PA_VOLUME_NORM, PA_VOLUME_NORM});
}

void VolumeOnServerTest::levelsSurviveTheMapping()
{
    // 0 maps to muted and 65535 to PA_VOLUME_NORM. Raw values above norm, up to PA_VOLUME_MAX,
    // read back as 65535.
    QCOMPARE(PulseDeviceVolume::sinkVolumeOf(0), PA_VOLUME_MUTED);
    QCOMPARE(PulseDeviceVolume::sinkVolumeOf(65535), PA_VOLUME_NORM);
    QCOMPARE(PulseDeviceVolume::levelOf(PA_VOLUME_NORM), quint16(65535));
    QCOMPARE(PulseDeviceVolume::levelOf(PA_VOLUME_NORM + 1), quint16(65535));
    QCOMPARE(PulseDeviceVolume::levelOf(PA_VOLUME_MAX), quint16(65535));
    pa_volume_t previous = 0;
    // The sweep covers all 65536 levels. Each maps to a strictly larger raw volume than the one
    // before, and maps back to itself.
    for (int level = 0; level <= 65535; ++level) {
        const pa_volume_t volume = PulseDeviceVolume::sinkVolumeOf(quint16(level));
        if (level > 0 && volume <= previous)
            QFAIL(qPrintable(QStringLiteral("not increasing at %1").arg(level)));
        if (PulseDeviceVolume::levelOf(volume) != level)
            QFAIL(qPrintable(QStringLiteral("level %1 reads back differently").arg(level)));
        previous = volume;
    }
    quint16 lastLevel = 0;
    // In the other direction, levelOf may repeat a level but never falls, up to ten raw steps past
    // norm.
    for (pa_volume_t volume = 0; volume <= PA_VOLUME_NORM + 10; ++volume) {
        const quint16 level = PulseDeviceVolume::levelOf(volume);
        if (level < lastLevel)
            QFAIL(qPrintable(QStringLiteral("not monotonic at volume %1").arg(volume)));
        lastLevel = level;
    }
}

void VolumeOnServerTest::everyPositionReadsBackFromTheServer()
{
    PulseConnection connection;
    PulseOutputSink output;
    PulseDeviceVolume device(connection, output);
    QList<quint32> levels;
    // Every bar position times 100, plus the edge levels around 100 and the top, goes through the
    // real server.
    for (quint32 position = 0; position <= 655; ++position)
        levels.push_back(position * 100);
    levels << 1 << 99 << 65501 << 65534 << 65535;
    for (const quint32 left : levels) {
        // The right channel runs the other way, so a swap of the channels shows.
        const quint32 right = 65535 - left;
        device.write(volumeWord(left, right));
        if (!readsBack(device, volumeWord(left, right)))
            QFAIL(qPrintable(QStringLiteral("level %1/%2 did not read back").arg(left).arg(right)));
    }
    // What the desktop sees: level 65535 is 100 %, half the bar is half of 100 %.
    device.write(volumeWord(65535, 32767));
    QVERIFY(readsBack(device, volumeWord(65535, 32767)));
    QCOMPARE(rawVolume(Tuner, QStringLiteral("front-left")), PA_VOLUME_NORM);
    QCOMPARE(rawVolume(Tuner, QStringLiteral("front-right")), PA_VOLUME_NORM / 2 - 1);
}

void VolumeOnServerTest::channelLayouts_data()
{
    QTest::addColumn<QString>("moduleArguments");
    QTest::addColumn<QList<quint32>>("raw"); // set before reading, in channel order
    QTest::addColumn<quint32>("read");
    QTest::addColumn<quint32>("written");
    QTest::addColumn<QList<quint32>>("rawAfter"); // in channel order

    // Expected raw values are computed with the same mapping the device uses.
    const quint32 v40000 = PulseDeviceVolume::sinkVolumeOf(40000);
    const quint32 v20000 = PulseDeviceVolume::sinkVolumeOf(20000);
    // A single mono channel reads into both halves of the word. Only the left level, 40000, is
    // written to it.
    QTest::newRow("mono: one volume for both, takes the left")
        << QStringLiteral("channels=1 channel_map=mono") << QList<quint32>{30000}
        << volumeWord(30000, 30000) << volumeWord(40000, 20000) << QList<quint32>{v40000};
    // Only front-left and front-right are read and written; the other four channels keep their raw
    // values.
    QTest::newRow("5.1: front left and right only")
        << QStringLiteral("channels=6 "
                          "channel_map=front-left,front-right,rear-left,rear-right,"
                          "front-center,lfe")
        << QList<quint32>{10000, 12000, 5000, 6000, 7000, 8000} << volumeWord(10000, 12000)
        << volumeWord(40000, 20000) << QList<quint32>{v40000, v20000, 5000, 6000, 7000, 8000};
    // Raw values above norm read as 65535. Writing 65500 replaces them on both channels.
    QTest::newRow("louder than 100 % reads as the top")
        << QStringLiteral("channels=2") << QList<quint32>{PA_VOLUME_NORM * 3 / 2, 70000}
        << volumeWord(65535, 65535) << volumeWord(65500, 65500)
        << QList<quint32>{PulseDeviceVolume::sinkVolumeOf(65500),
                          PulseDeviceVolume::sinkVolumeOf(65500)};
    // With no front positions the first two channels are used, and the third keeps 33000.
    QTest::newRow("no front positions: the first two channels")
        << QStringLiteral("channels=3 channel_map=aux0,aux1,aux2")
        << QList<quint32>{11000, 22000, 33000} << volumeWord(11000, 22000)
        << volumeWord(40000, 20000) << QList<quint32>{v40000, v20000, 33000};
}

void VolumeOnServerTest::channelLayouts()
{
    QFETCH(QString, moduleArguments);
    QFETCH(QList<quint32>, raw);
    QFETCH(quint32, read);
    QFETCH(quint32, written);
    QFETCH(QList<quint32>, rawAfter);

    const QString sink = QStringLiteral("volume_layout");
    bool ok = false;
    // load-module prints the new module's index, which is kept so the guard can unload it.
    const QString module =
        runPactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                  QStringLiteral("sink_name=") + sink + u' ' + moduleArguments},
                 &ok)
            .trimmed();
    QVERIFY2(ok, qPrintable(moduleArguments));
    // The guard runs on every return, including the early return of a failed QVERIFY or QCOMPARE.
    const auto unload = qScopeGuard([&] { runPactl({QStringLiteral("unload-module"), module}); });
    // The new sink is made default before the device is created, so the device acts on it.
    runPactl({QStringLiteral("set-default-sink"), sink}, &ok);
    QVERIFY(ok);
    QVERIFY(setSinkVolume(sink, raw));

    PulseConnection connection;

    PulseOutputSink output;
    PulseDeviceVolume device(connection, output);
    QCOMPARE(readWord(device), std::optional<quint32>(read));
    device.write(written);
    QList<quint32> after;
    // The sink is polled until every channel matches, because the write reaches the server
    // asynchronously.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            after.clear();
            for (const auto& [name, volume] : sinkVolumes(sink))
                after.push_back(volume);
            return after == rawAfter;
        }(),
        WaitMs);
}

void VolumeOnServerTest::missingServerGivesZeroAndALaterOneIsUsed()
{
    // The variable is only checked for being set, which shows the run is under the test script.
    QVERIFY2(!qEnvironmentVariableIsEmpty("SONAVELD_PULSE_CTL"),
             "SONAVELD_PULSE_CTL unset: run under with-test-services.sh");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray sharedServer = qgetenv("PULSE_SERVER");
    // PULSE_SERVER must point at the empty directory before PulseConnection is created. The guard
    // stops whatever server was started there and restores the shared address.
    qputenv("PULSE_SERVER", "unix:" + dir.filePath(QStringLiteral("native")).toUtf8());
    const auto restore = qScopeGuard([&] {
        harness::soundserver::control(QStringLiteral("stop"), dir.path());
        qputenv("PULSE_SERVER", sharedServer);
    });

    PulseConnection connection;

    PulseOutputSink output;
    PulseDeviceVolume device(connection, output);
    // With no server the read gives 0, and the two writes have nowhere to go.
    QCOMPARE(readWord(device), std::optional<quint32>(0));
    device.write(volumeWord(30000, 30000)); // dropped, nothing to write to
    device.write(volumeWord(31000, 31000));

    QVERIFY(harness::soundserver::control(QStringLiteral("start"), dir.path()));
    // The new server's tuner sink is still at norm, which shows the earlier writes were not
    // replayed to it.
    QCOMPARE(rawVolume(Tuner, QStringLiteral("front-left")), PA_VOLUME_NORM);
    // The same device object is used without being recreated, so it has to find the server that
    // appeared.
    device.write(volumeWord(20000, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(rawVolume(Tuner, QStringLiteral("front-right")),
                              PulseDeviceVolume::sinkVolumeOf(10000), WaitMs);
    QCOMPARE(rawVolume(Tuner, QStringLiteral("front-left")),
             PulseDeviceVolume::sinkVolumeOf(20000));
    QCOMPARE(readWord(device), std::optional<quint32>(volumeWord(20000, 10000)));
}

void VolumeOnServerTest::startUp_data()
{
    QTest::addColumn<quint32>("rawLeft");
    QTest::addColumn<quint32>("rawRight");
    QTest::addColumn<int>("position");          // both bars end here
    QTest::addColumn<QList<quint32>>("writes"); // what the window wrote
    QTest::addColumn<quint32>("finalLeft");     // raw, as the server reports it afterwards
    QTest::addColumn<quint32>("finalRight");

    // These rows mirror the recorded-device start-up rows through the real server; the final
    // columns hold raw values.
    const auto raw = [](quint16 level) { return PulseDeviceVolume::sinkVolumeOf(level); };
    QTest::newRow("left at top, right at half")
        << 65535u << 32768u << 655
        << QList<quint32>{volumeWord(32700, 32700), volumeWord(32700, 32700),
                          volumeWord(65500, 65500), volumeWord(65500, 65500)}
        << raw(65500) << raw(65500);
    QTest::newRow("both below 100: nothing written")
        << 99u << 50u << 0 << QList<quint32>{} << 99u << 50u;
    QTest::newRow("both equal: rounded down to a multiple of 100")
        << 30099u << 30099u << 300
        << QList<quint32>{volumeWord(30000, 30000), volumeWord(30000, 30000)} << raw(30000)
        << raw(30000);
    QTest::newRow("louder than 100 %: 65500")
        << 100000u << 80000u << 655
        << QList<quint32>{volumeWord(65500, 65500), volumeWord(65500, 65500)} << raw(65500)
        << raw(65500);
    // The left level 50 gives position 0. That pulls both bars and both channels down to 0 after
    // the right level's writes.
    QTest::newRow("left below 100 silences both")
        << 50u << raw(40000) << 0
        << QList<quint32>{volumeWord(40000, 40000), volumeWord(40000, 40000), volumeWord(0, 0),
                          volumeWord(0, 0)}
        << 0u << 0u;
}

void VolumeOnServerTest::startUp()
{
    QFETCH(quint32, rawLeft);
    QFETCH(quint32, rawRight);
    QFETCH(int, position);
    QFETCH(QList<quint32>, writes);
    QFETCH(quint32, finalLeft);
    QFETCH(quint32, finalRight);

    QVERIFY(setSinkVolume(Tuner, {rawLeft, rawRight}));
    PulseConnection connection;
    PulseOutputSink output;
    PulseDeviceVolume device(connection, output);
    ObservedVolume observed(device);
    testing::RecordingSound sound;
    TForm1 form({sound, observed});
    // The read answers asynchronously, so the positions and writes are checked only once the
    // answer has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(observed.answered, WaitMs);
    QCOMPARE(form.sTrackBar1->position(), position);
    QCOMPARE(form.sTrackBar2->position(), position);
    QCOMPARE(observed.writes, writes);
    const auto finalVolumes = [&] {
        return std::pair(rawVolume(Tuner, QStringLiteral("front-left")),
                         rawVolume(Tuner, QStringLiteral("front-right")));
    };
    // The server may lag the last write, so the raw volumes are polled.
    QTRY_COMPARE_WITH_TIMEOUT(finalVolumes(), std::pair(finalLeft, finalRight), WaitMs);
    // The device then reads back the levels of those final raw values.
    QCOMPARE(readWord(device),
             std::optional<quint32>(volumeWord(PulseDeviceVolume::levelOf(finalLeft),
                                               PulseDeviceVolume::levelOf(finalRight))));
}

void VolumeOnServerTest::silentVolumeActsWhereANewStreamWouldGo_data()
{
    QTest::addColumn<QString>("defaultSink");
    // When empty, PULSE_SINK is left unset for the row.
    QTest::addColumn<QByteArray>("pulseSink"); // PULSE_SINK
    QTest::addColumn<QString>("target");
    QTest::newRow("the default sink") << Tuner << QByteArray() << Tuner;
    QTest::newRow("the default sink, changed")
        << QStringLiteral("spare") << QByteArray() << QStringLiteral("spare");
    QTest::newRow("the sink PULSE_SINK names")
        << Tuner << QByteArray("spare") << QStringLiteral("spare");
}

void VolumeOnServerTest::silentVolumeActsWhereANewStreamWouldGo()
{
    QFETCH(QString, defaultSink);
    QFETCH(QByteArray, pulseSink);
    QFETCH(QString, target);
    harness::soundserver::ExtraSink spare({}, QStringLiteral("spare"));
    QVERIFY(spare.isLoaded());
    QVERIFY(harness::soundserver::setDefaultSink({}, defaultSink));
    // The other sink is kept at norm so the test can show that only the target changed.
    const QString other = target == Tuner ? QStringLiteral("spare") : Tuner;
    QVERIFY(setSinkVolume(target, {PA_VOLUME_NORM, PA_VOLUME_NORM}));
    QVERIFY(setSinkVolume(other, {PA_VOLUME_NORM, PA_VOLUME_NORM}));
    // The guard unsets PULSE_SINK on every exit, even for rows that never set it.
    const auto unset = qScopeGuard([] { qunsetenv("PULSE_SINK"); });
    if (!pulseSink.isEmpty())
        qputenv("PULSE_SINK", pulseSink);

    PulseConnection connection;
    PulseOutputSink output;
    PulseDeviceVolume device(connection, output);
    // Both sinks start at norm, so the read gives the top level on both channels.
    QCOMPARE(readWord(device), std::optional<quint32>(volumeWord(65535, 65535)));
    device.write(volumeWord(20000, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(rawVolume(target, QStringLiteral("front-right")),
                              PulseDeviceVolume::sinkVolumeOf(10000), WaitMs);
    QCOMPARE(readWord(device), std::optional<quint32>(volumeWord(20000, 10000)));
    // The untouched sink is still at norm after the write.
    QCOMPARE(rawVolume(other, QStringLiteral("front-left")), PA_VOLUME_NORM);
}

void VolumeOnServerTest::volumeFollowsThePlayingStream()
{
    harness::soundserver::ExtraSink spare({}, QStringLiteral("spare"));
    QVERIFY(spare.isLoaded());
    QVERIFY(setSinkVolume(QStringLiteral("spare"), {PA_VOLUME_NORM, PA_VOLUME_NORM}));
    PulseConnection connection;
    PulseOutputSink output;
    PulseSoundService sound(connection, output);
    PulseDeviceVolume device(connection, output);

    // Playing on the default sink, then moved (as a mixer would) to "spare": the volume moves
    // along with the tone.
    sound.playLooping(ResourceCatalog::find(u"WAVE", u"st3"));
    int stream = -1;
    // stream is assigned inside the condition and holds the index once the helper returns one that
    // is not negative.
    QTRY_VERIFY_WITH_TIMEOUT((stream = harness::soundserver::onlyPlaybackStream({})) >= 0, WaitMs);
    // While the stream plays on the default sink, the write reaches the tuner sink.
    device.write(volumeWord(30000, 30000));
    QTRY_COMPARE_WITH_TIMEOUT(rawVolume(Tuner, QStringLiteral("front-left")),
                              PulseDeviceVolume::sinkVolumeOf(30000), WaitMs);
    // (PipeWire's session manager may drop a move made while it still settles the new stream:
    // it is asked again until the server has the stream there.)
    QTRY_VERIFY_WITH_TIMEOUT(
        harness::soundserver::moveSinkInput({}, stream, QStringLiteral("spare")) &&
            QTest::qWaitFor([&] { return harness::soundserver::sinkOf({}, stream) == u"spare"; },
                            1000),
        WaitMs);
    // After the move, reads come from spare, which is at norm and therefore reads as the top
    // level.
    QTRY_COMPARE_WITH_TIMEOUT(readWord(device).value_or(0), volumeWord(65535, 65535), WaitMs);
    device.write(volumeWord(20000, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(rawVolume(QStringLiteral("spare"), QStringLiteral("front-left")),
                              PulseDeviceVolume::sinkVolumeOf(20000), WaitMs);
    // The tuner sink keeps its 30000 level, because the second write followed the stream to spare.
    QCOMPARE(rawVolume(Tuner, QStringLiteral("front-left")),
             PulseDeviceVolume::sinkVolumeOf(30000));

    // Silent again: back to where a new stream would go.
    sound.stop();
    QTRY_COMPARE_WITH_TIMEOUT(harness::soundserver::playbackStreams({}), 0, WaitMs);
    // With no stream left, reads go to the default tuner sink, still at 30000.
    QCOMPARE(readWord(device), std::optional<quint32>(volumeWord(30000, 30000)));
}

QTEST_MAIN(VolumeOnServerTest)
#include "VolumeOnServerTest.moc"
