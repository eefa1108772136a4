// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sonaveld executable, driven with the pointer on a real X server, heard through the
// monitor of a real sound server's null sink.

#include "Desktop.h"
#include "MonitorRecorder.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ToneMatch.h"
#include "TunerProcess.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

constexpr qint64 kRate = 44100;
// Room for the monitor's delivery and the round trips of a click, in frames.
constexpr qint64 kSlack = kRate / 2;
// Longest silence tolerated where one tone replaces another, in frames.
constexpr qint64 kMaxSwitchGap = kRate / 10;

QByteArray environmentServer()
{
    return qgetenv("PULSE_SERVER");
}

// Stops a private sound server when the test ends, however it ends.
struct PrivateServer
{
    QString dir;
    ~PrivateServer() { soundserver::control(QStringLiteral("stop"), dir); }
};

} // namespace

class TunerEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsSilentThenLoopsSwitchesAndMutes();
    void aboutWindowOpensOverAPlayingTone();
    void worksWithoutSoundServerAndReconnects();

private:
    // Waits until the recording holds `frames` frames; false at the deadline.
    static bool recordUntil(const MonitorRecorder& recorder, qint64 frames, int timeoutMs);
    // Clicks string `n` and checks its tone is heard looping from its first sample for at
    // least `minRun` frames, starting no earlier than the click.
    void pressIsHeard(MonitorRecorder& recorder, const desktop::ClientWindow& window, int n,
                      qint64 minRun);

    QString m_executable = QStringLiteral(SONAVELD_EXECUTABLE);
    std::vector<qint16> m_tones[7];
};

void TunerEndToEndTest::initTestCase()
{
    // These tests need the real services: run them under scripts/with-test-services.sh.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "DISPLAY is not set: no X server");
    QVERIFY2(!environmentServer().isEmpty(), "PULSE_SERVER is not set: no sound server");
    QVERIFY2(!qEnvironmentVariableIsEmpty("SONAVELD_PULSE_CTL"),
             "SONAVELD_PULSE_CTL is not set: cannot start a sound server of the test's own");
    QVERIFY2(desktop::serverAnswers(), "the X server of DISPLAY does not answer");
    QVERIFY2(soundserver::hasTunerSink(environmentServer()),
             "the sound server of PULSE_SERVER does not answer or has no sink \"tuner\"");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));

    for (int n = 1; n <= 6; ++n) {
        m_tones[n] = toneAsPlayed(ResourceCatalog::find(u"WAVE", QStringLiteral("st%1").arg(n)));
        QVERIFY2(!m_tones[n].empty(), "a tone is not an 8-bit mono RIFF/WAVE file");
    }
}

bool TunerEndToEndTest::recordUntil(const MonitorRecorder& recorder, qint64 frames, int timeoutMs)
{
    return QTest::qWaitFor([&] { return recorder.frames() >= frames; }, timeoutMs);
}

void TunerEndToEndTest::startsSilentThenLoopsSwitchesAndMutes()
{
    const QByteArray server = environmentServer();
    const auto& st3 = m_tones[3];
    const auto& st5 = m_tones[5];
    const qint64 n3 = qint64(st3.size());
    const qint64 n5 = qint64(st5.size());

    QVERIFY(soundserver::setFullVolume(server));
    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    QVERIFY(recordUntil(recorder, kRate / 10, 5000));

    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(
        !window.isEmpty(),
        qPrintable(
            QStringLiteral("the main window did not appear; the tuner %1").arg(tuner.state())));

    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));

    // Half a second of the freshly started tuner: nothing may sound.
    const qint64 shownAt = recorder.frames();
    QVERIFY(recordUntil(recorder, shownAt + kRate / 2, 5000));

    const qint64 pressed3 = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(3)));
    QVERIFY2(recordUntil(recorder, pressed3 + 2 * n3 + kSlack, 10000), "the recording stalled");

    const qint64 pressed5 = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(5)));
    QVERIFY2(recordUntil(recorder, pressed5 + n5 + kSlack, 10000), "the recording stalled");

    const qint64 muted = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::muteButton()));
    QVERIFY2(recordUntil(recorder, muted + kSlack, 5000), "the recording stalled");
    recorder.stop();

    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));
    QCOMPARE(recorder.firstChannelMismatch(), qint64(-1)); // mono, upmixed to both channels
    QCOMPARE(soundserver::sinkVolume(server), soundserver::fullVolume());
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
    const std::vector<qint16> heard = recorder.samples();

    // Silence from start until string 3 was pressed; then ST3 from its first sample.
    const qint64 start3 = firstSound(heard, 0);
    QVERIFY2(start3 >= 0, "pressing string 3 was not heard");
    QVERIFY2(start3 >= pressed3, "something sounded before the first string was pressed");

    // ST3, bit for bit, looped across at least two seams without a gap or a repeat, until the
    // switch.
    const qint64 run3 = loopRun(heard, start3, st3);
    QVERIFY2(run3 > 2 * n3, qPrintable(QStringLiteral("ST3 matched for %1 samples, then %2 "
                                                      "where %3 belonged")
                                           .arg(run3)
                                           .arg(heard[size_t(start3 + run3)])
                                           .arg(st3[size_t(run3 % n3)])));
    const qint64 end3 = start3 + run3;
    QVERIFY2(end3 >= pressed5, "ST3 stopped before string 5 was pressed");

    // ST5 replaces it from its own first sample, at once. Near the cut the two tones may agree
    // for a few samples, so the start of ST5 is looked for a little before the cut as well.
    const qint64 start5 = findLoopStart(heard, end3 - 1000, end3 + kMaxSwitchGap, st5, n5 + 1);
    QVERIFY2(start5 >= 0, "after the switch, ST5 did not follow from its first sample");
    QVERIFY2(start5 <= end3 || firstSound(heard, end3) == start5,
             "something other than silence sounded between ST3 and ST5");
    const qint64 end5 = start5 + loopRun(heard, start5, st5);

    // Mute: silence from the end of ST5 to the end of the recording.
    QVERIFY2(end5 >= muted, "ST5 stopped before Mute was pressed");
    QVERIFY2(end5 < qint64(heard.size()), "Mute was not heard");
    QCOMPARE(firstSound(heard, end5), qint64(-1));
    QVERIFY(qint64(heard.size()) - end5 >= kRate / 5);
    qInfo("heard: silence until %lld, ST3 for %lld samples (%lld seams), ST5 from %lld (%lld "
          "samples after the last of ST3) for %lld samples, silence for the last %lld",
          start3, run3, run3 / n3, start5, start5 - end3, end5 - start5,
          qint64(heard.size()) - end5);
}

void TunerEndToEndTest::pressIsHeard(MonitorRecorder& recorder, const desktop::ClientWindow& window,
                                     int n, qint64 minRun)
{
    const auto& tone = m_tones[n];
    const qint64 pressed = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(n)));
    qint64 start = -1;
    QTRY_VERIFY2_WITH_TIMEOUT((start = firstSound(recorder.samples(), pressed)) >= 0,
                              "the press was not heard", 10000);
    QVERIFY(recordUntil(recorder, start + minRun, 10000));
    const std::vector<qint16> heard = recorder.samples();
    QVERIFY2(firstSound(heard, 0) == start, "something sounded before the press");
    QVERIFY2(loopRun(heard, start, tone) >= minRun,
             "what was heard is not the tone from its first sample");
}

void TunerEndToEndTest::aboutWindowOpensOverAPlayingTone()
{
    const QByteArray server = environmentServer();
    const auto& st4 = m_tones[4];
    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));

    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    pressIsHeard(recorder, window, 4, kRate / 4);

    // The About window opens centred on the main window, by their outer sizes.
    QVERIFY(desktop::click(window, TunerProcess::aboutButton()));
    desktop::ClientWindow about;
    QTRY_VERIFY2_WITH_TIMEOUT(!(about = tuner.aboutWindow()).isEmpty(),
                              "the About window did not appear", 10000);
    const QRect main = desktop::geometry(window.id);
    const QRect shown = desktop::geometry(about.id);
    QVERIFY(main.isValid() && shown.isValid());
    QCOMPARE(shown.topLeft(), QPoint(main.left() + (main.width() - shown.width()) / 2,
                                     main.top() + (main.height() - shown.height()) / 2));

    // The tone sounds on while it is open, and after OK closes it.
    const qint64 opened = recorder.frames();
    QVERIFY(recordUntil(recorder, opened + kRate, 10000));
    QVERIFY(desktop::click(about, TunerProcess::aboutOkButton()));
    QTRY_VERIFY2_WITH_TIMEOUT(!desktop::isViewable(about.id), "OK did not close the About window",
                              5000);
    const qint64 closed = recorder.frames();
    QVERIFY(recordUntil(recorder, closed + kRate / 2, 10000));
    recorder.stop();
    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));

    const std::vector<qint16> heard = recorder.samples();
    const qint64 start = firstSound(heard, 0);
    QVERIFY(start >= 0);
    const qint64 run = loopRun(heard, start, st4);
    QVERIFY2(start + run >= closed + kRate / 2 - kSlack / 5,
             qPrintable(QStringLiteral("ST4 broke off %1 samples in; the About window opened at "
                                       "%2 and closed at %3")
                            .arg(run)
                            .arg(opened - start)
                            .arg(closed - start)));
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

void TunerEndToEndTest::worksWithoutSoundServerAndReconnects()
{
    // A sound server of this test's own that is not running yet: its socket is dead.
    QTemporaryDir dir(QStringLiteral("/tmp/sonaveld-e2e-XXXXXX"));
    QVERIFY(dir.isValid());
    PrivateServer privateServer{dir.filePath(QStringLiteral("pulse"))};
    const QByteArray server = "unix:" + QFile::encodeName(privateServer.dir) + "/native";

    TunerProcess tuner(m_executable, server);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(),
             qPrintable(QStringLiteral("without a sound server the main window did not appear; "
                                       "the tuner %1")
                            .arg(tuner.state())));

    // The window answers clicks: string 3 goes down and Mute comes up on screen.
    QVERIFY(desktop::movePointer(window, TunerProcess::restingPlace()));
    const QImage before = desktop::grab(window);
    QVERIFY(!before.isNull());
    QVERIFY(desktop::click(window, TunerProcess::stringButton(3)));
    QVERIFY(desktop::movePointer(window, TunerProcess::restingPlace()));
    const QRect string3 = TunerProcess::stringButtonRect(3);
    const QRect mute = TunerProcess::muteButtonRect();
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            const QImage now = desktop::grab(window);
            return !now.isNull() && now.copy(string3) != before.copy(string3) &&
                   now.copy(mute) != before.copy(mute);
        }(),
        "the click on string 3 was not answered", 5000);
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
    QVERIFY(desktop::isViewable(window.id));

    // The server comes up while the tuner runs: the next press is heard.
    QVERIFY(soundserver::control(QStringLiteral("start"), privateServer.dir));
    {
        MonitorRecorder recorder(server);
        QString error;
        QVERIFY2(recorder.start(&error), qPrintable(error));
        pressIsHeard(recorder, window, 5, kRate / 2);
    }

    // The server restarts under a playing tuner: again the next press is heard.
    QVERIFY(soundserver::control(QStringLiteral("restart"), privateServer.dir));
    {
        MonitorRecorder recorder(server);
        QString error;
        QVERIFY2(recorder.start(&error), qPrintable(error));
        pressIsHeard(recorder, window, 3, kRate / 2);
    }
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

QTEST_GUILESS_MAIN(TunerEndToEndTest)
#include "TunerEndToEndTest.moc"
