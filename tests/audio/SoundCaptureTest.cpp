// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound input on a real sound server: a tone played into a null sink is heard on its
// monitor as the default source, note and cents; the input follows a source that goes away and
// comes back, and a server that restarts; it leaves no stream behind and plays nothing.

#include "PulseConnection.h"
#include "PulseOutputSink.h"
#include "PulseSoundCapture.h"
#include "PulseSoundService.h"
#include "SoundServer.h"
#include "Tools.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using namespace sonaveld;
using namespace sonaveld::harness;
using Status = SoundCapture::Status;

namespace {

constexpr int kRate = 44100;

// One second of a sine at a whole number of hertz, 16-bit mono: it loops without a seam.
QByteArray sineWave(int hertz)
{
    QByteArray samples(kRate * 2, Qt::Uninitialized);
    for (int i = 0; i < kRate; ++i) {
        const double value = 0.3 * std::sin(2.0 * std::numbers::pi * hertz * i / kRate);
        qToLittleEndian<qint16>(qint16(std::lround(value * 32767)), samples.data() + 2 * i);
    }
    QByteArray wave("RIFF");
    auto put32 = [&wave](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wave.append(b, 4);
    };
    auto put16 = [&wave](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wave.append(b, 2);
    };
    put32(quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(quint32(samples.size()));
    return wave + samples;
}

// Cents from `reference` to `frequency`.
double centsBetween(double frequency, double reference)
{
    return 1200.0 * std::log2(frequency / reference);
}

QByteArray pactl(const QByteArray& server, QStringList arguments)
{
    arguments.prepend(QStringLiteral("--server=") + QString::fromLocal8Bit(server));
    QByteArray out;
    return runTool(QStringLiteral("pactl"), arguments, &out) ? out : QByteArray();
}

int sourceOutputs(const QByteArray& server)
{
    const QByteArray out = pactl(server, {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("source-outputs")});
    return int(out.count('\n'));
}

bool setDefaultSource(const QByteArray& server, const QString& source)
{
    return runTool(QStringLiteral("pactl"),
                   {QStringLiteral("--server=") + QString::fromLocal8Bit(server),
                    QStringLiteral("set-default-source"), source});
}

// The program's sound on one connection, as the program has it: a tone player and the input.
struct Program
{
    PulseConnection connection{"sonaveld test"};
    PulseOutputSink output;
    PulseSoundService sound{connection, output};
    PulseSoundCapture capture{connection};

    QList<Status> statuses;
    QString source;
    std::vector<double> heard;

    void start()
    {
        capture.start(
            {.status =
                 [this](Status status, const QString& description) {
                     statuses.push_back(status);
                     source = description;
                 },
             .pitch = [this](const HeardPitch& pitch) { heard.push_back(pitch.frequency); }});
    }
    Status status() const { return statuses.isEmpty() ? Status::Stopped : statuses.back(); }

    // The middle of the pitches heard from now on, once `count` have come; 0 at the deadline.
    double settledPitch(int count = 15, int timeoutMs = 15000)
    {
        heard.clear();
        if (!QTest::qWaitFor([&] { return int(heard.size()) >= count; }, timeoutMs))
            return 0.0;
        std::vector<double> last(heard.end() - count / 2, heard.end());
        std::nth_element(last.begin(), last.begin() + last.size() / 2, last.end());
        return last[last.size() / 2];
    }

    // Waits until the middle pitch heard lies within a cent of `hertz`.
    bool hears(double hertz, int timeoutMs = 20000)
    {
        double pitch = 0.0;
        return QTest::qWaitFor(
            [&] {
                pitch = settledPitch(9, 3000);
                return pitch > 0.0 && std::abs(centsBetween(pitch, hertz)) < 1.0;
            },
            timeoutMs);
    }
};

} // namespace

class SoundCaptureTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void hearsAToneOnTheDefaultSource_data();
    void hearsAToneOnTheDefaultSource();
    void oneRecordStreamOfTheProgramWhileListening();
    void followsASourceRemovedAndRestored();
    void recoversWhenTheServerRestarts();

private:
    QByteArray m_server;
};

void SoundCaptureTest::initTestCase()
{
    m_server = qgetenv("PULSE_SERVER");
    QVERIFY2(!m_server.isEmpty(), "no sound server: run under scripts/with-test-services.sh");
    QVERIFY2(soundserver::hasTunerSink(m_server), "the test server has no sink \"tuner\"");
}

void SoundCaptureTest::cleanup()
{
    setDefaultSource(m_server, QStringLiteral("tuner.monitor"));
    soundserver::setDefaultSink(m_server, QStringLiteral("tuner"));
}

void SoundCaptureTest::hearsAToneOnTheDefaultSource_data()
{
    QTest::addColumn<int>("hertz");
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("noteHertz");
    // Low E a little flat, A well sharp, G as good as true, high E.
    QTest::newRow("E2 flat") << 82 << QStringLiteral("E2") << 82.4069;
    QTest::newRow("A2 sharp") << 111 << QStringLiteral("A2") << 110.0;
    QTest::newRow("G3") << 196 << QStringLiteral("G3") << 195.9977;
    QTest::newRow("E4") << 330 << QStringLiteral("E4") << 329.6276;
}

void SoundCaptureTest::hearsAToneOnTheDefaultSource()
{
    QFETCH(int, hertz);
    QFETCH(double, noteHertz);
    QVERIFY(setDefaultSource(m_server, QStringLiteral("tuner.monitor")));
    Program program;
    program.start();
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), Status::Listening, 10000);
    const QByteArray tone = sineWave(hertz);
    program.sound.playLooping(tone);
    const double pitch = program.settledPitch();
    program.sound.stop();
    QVERIFY2(pitch > 0.0, "nothing was heard");
    const double cents = centsBetween(pitch, noteHertz);
    const double expected = centsBetween(hertz, noteHertz);
    QVERIFY2(std::abs(cents - expected) < 1.0,
             qPrintable(QStringLiteral("heard %1 Hz: %2 cents off the note, not %3")
                            .arg(pitch)
                            .arg(cents)
                            .arg(expected)));
}

void SoundCaptureTest::oneRecordStreamOfTheProgramWhileListening()
{
    const int before = sourceOutputs(m_server);
    const int playing = soundserver::playbackStreams(m_server);
    {
        Program program;
        program.start();
        QTRY_COMPARE_WITH_TIMEOUT(program.status(), Status::Listening, 10000);
        QCOMPARE(sourceOutputs(m_server), before + 1);
        QCOMPARE(soundserver::playbackStreams(m_server), playing); // it never plays
        const QByteArray streams =
            pactl(m_server, {QStringLiteral("list"), QStringLiteral("source-outputs")});
        for (const char* property :
             {"application.id = \"com.example.Sonaveld\"", "media.role = \"production\""})
            QVERIFY2(streams.contains(property), streams.constData());

        // Stopped, started and stopped again quickly: nothing is left behind.
        program.capture.stop();
        program.start();
        program.capture.stop();
        QTRY_COMPARE_WITH_TIMEOUT(sourceOutputs(m_server), before, 10000);
        program.start();
        QTRY_COMPARE_WITH_TIMEOUT(sourceOutputs(m_server), before + 1, 10000);
    }
    // Gone with the object, while listening.
    QTRY_COMPARE_WITH_TIMEOUT(sourceOutputs(m_server), before, 10000);
}

void SoundCaptureTest::followsASourceRemovedAndRestored()
{
    Program program;
    auto probe = std::make_unique<soundserver::ExtraSink>(m_server, QStringLiteral("probe"));
    QVERIFY(probe->isLoaded());
    QVERIFY(soundserver::setDefaultSink(m_server, QStringLiteral("probe")));
    QVERIFY(setDefaultSource(m_server, QStringLiteral("probe.monitor")));
    program.start();
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), Status::Listening, 10000);
    const QByteArray d3 = sineWave(147);
    const QByteArray a2 = sineWave(111);
    program.sound.playLooping(d3);
    QVERIFY2(program.hears(147), "the tone on the probe was not heard");

    // The probe goes: the server's own sink is what remains, and what it plays is heard.
    program.sound.stop();
    QVERIFY(probe->remove());
    QVERIFY(soundserver::setDefaultSink(m_server, QStringLiteral("tuner")));
    program.sound.playLooping(a2);
    QVERIFY2(program.hears(111), "after the probe went, the remaining source was not heard");
    program.sound.stop();

    // It comes back as the default: it is listened to again.
    probe = std::make_unique<soundserver::ExtraSink>(m_server, QStringLiteral("probe"));
    QVERIFY(probe->isLoaded());
    QVERIFY(soundserver::setDefaultSink(m_server, QStringLiteral("probe")));
    QVERIFY(setDefaultSource(m_server, QStringLiteral("probe.monitor")));
    program.sound.playLooping(d3);
    QVERIFY2(program.hears(147), "the probe, back as the default source, was not heard");
    QCOMPARE(program.status(), Status::Listening);
    program.sound.stop();
}

void SoundCaptureTest::recoversWhenTheServerRestarts()
{
    // A server of the test's own, which it stops and starts again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY2(soundserver::control(QStringLiteral("start"), dir.path()),
             "cannot start a sound server of the test's own (SONAVELD_PULSE_CTL)");
    const auto stopServer =
        qScopeGuard([&dir] { soundserver::control(QStringLiteral("stop"), dir.path()); });
    const QByteArray server = "unix:" + dir.path().toLocal8Bit() + "/native";
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server);
    const auto restore = qScopeGuard([&previous] { qputenv("PULSE_SERVER", previous); });

    Program program;
    program.start();
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), Status::Listening, 10000);

    QVERIFY(soundserver::control(QStringLiteral("stop"), dir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), Status::ServerGone, 10000);
    QVERIFY(soundserver::control(QStringLiteral("start"), dir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(), Status::Listening, 15000);
    const QByteArray tone = sineWave(111);
    program.sound.playLooping(tone);
    QVERIFY2(program.hears(111), "nothing was heard after the server came back");
    program.sound.stop();
}

QTEST_GUILESS_MAIN(SoundCaptureTest)
#include "SoundCaptureTest.moc"
