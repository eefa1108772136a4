// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sonaveld executable, driven with the pointer on a real X server, heard through the
// monitor of a real sound server's null sink.

#include "Desktop.h"
#include "MonitorRecorder.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ToneMatch.h"
#include "Tools.h"
#include "TunerProcess.h"
#include "TunerRecording.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

// The sink volume of both channels, as soundserver::sinkVolume() gives it, once the tuner has
// written `level` (its level 65535 is the server's 100 %, 65536).
QString bothChannelsAt(qint64 level)
{
    return QStringLiteral("%1 %1").arg((level * 65536 + 32767) / 65535);
}

// Up to `count` samples of `heard` from `at` on, for failure messages.
QString samplesAt(const std::vector<qint16>& heard, qint64 at, qint64 count)
{
    QStringList values;
    for (qint64 i = at; i < std::min(qint64(heard.size()), at + count); ++i)
        values << QString::number(heard[size_t(i)]);
    return values.join(QLatin1Char(' '));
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
    void clickAsTheWindowComesUpIsHeard();
    void aboutWindowOpensOverAPlayingTone();
    void worksWithoutSoundServerAndReconnects();
    void refusesToStartWithoutADisplay_data();
    void refusesToStartWithoutADisplay();
    void clickStormEndsInTheLastState_data();
    void clickStormEndsInTheLastState();
    void followsTheServersSinks();
    void volumeDraggedWhileTheServerIsStalled();
    void keysByPlaceOnOtherLayouts_data();
    void keysByPlaceOnOtherLayouts();

private:
    // Starts the tuner, plays string 3, then 5, then mutes, and checks what the sink played. A
    // recording that a server dropout spoiled is no verdict: that is said in `dropout`.
    void playSwitchAndMute(QString* dropout);
    // Plays string 4 and opens and closes the About window over it; a dropout as above.
    void playUnderTheAboutWindow(QString* dropout);
    // Runs `recording` again while a server dropout spoils it, at most kRecordingAttempts times.
    void judgedOnAnUnspoiledRecording(void (TunerEndToEndTest::*recording)(QString*));
    // Starts the tuner on `server` (empty: the environment's) and waits for its window.
    static bool startTuner(TunerProcess& tuner, desktop::ClientWindow* window);
    // The picture of `area` (client coordinates) once it has settled, the pointer parked aside.
    static QImage settledLook(const desktop::ClientWindow& window, const QRect& area);
    // That of the two tool bars (string buttons and Mute).
    static QImage buttonsLook(const desktop::ClientWindow& window);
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
    QVERIFY2(!soundserver::environmentServer().isEmpty(),
             "PULSE_SERVER is not set: no sound server");
    QVERIFY2(!qEnvironmentVariableIsEmpty("SONAVELD_PULSE_CTL"),
             "SONAVELD_PULSE_CTL is not set: cannot start a sound server of the test's own");
    QVERIFY2(desktop::serverAnswers(), "the X server of DISPLAY does not answer");
    QVERIFY2(soundserver::hasTunerSink(soundserver::environmentServer()),
             "the sound server of PULSE_SERVER does not answer or has no sink \"tuner\"");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));

    for (int n = 1; n <= 6; ++n) {
        m_tones[n] = toneAsPlayed(ResourceCatalog::find(u"WAVE", QStringLiteral("st%1").arg(n)));
        QVERIFY2(!m_tones[n].empty(), "a tone is not an 8-bit mono RIFF/WAVE file");
    }
}

void TunerEndToEndTest::judgedOnAnUnspoiledRecording(void (TunerEndToEndTest::*recording)(QString*))
{
    QStringList spoiled;
    for (int attempt = 1; attempt <= kRecordingAttempts; ++attempt) {
        QString dropout;
        (this->*recording)(&dropout);
        if (QTest::currentTestFailed() || dropout.isEmpty())
            return;
        qInfo("recording %d spoiled by the server, recorded again: %s", attempt,
              qPrintable(dropout));
        spoiled << dropout;
    }
    QFAIL(qPrintable(QStringLiteral("every recording was spoiled by the server: ") +
                     spoiled.join(QStringLiteral("; "))));
}

void TunerEndToEndTest::startsSilentThenLoopsSwitchesAndMutes()
{
    judgedOnAnUnspoiledRecording(&TunerEndToEndTest::playSwitchAndMute);
}

void TunerEndToEndTest::playSwitchAndMute(QString* dropout)
{
    const QByteArray server = soundserver::environmentServer();
    const auto& st3 = m_tones[3];
    const auto& st5 = m_tones[5];
    const qint64 n3 = qint64(st3.size());
    const qint64 n5 = qint64(st5.size());

    QVERIFY(soundserver::setFullVolume(server));
    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));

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
    QVERIFY(recordUntil(recorder, shownAt + kMonitorRate / 2, 10000));

    const qint64 pressed3 = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(3)));
    QVERIFY2(recordUntil(recorder, pressed3 + 2 * n3 + kClickSlack, 10000),
             "the recording stalled");

    const qint64 pressed5 = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(5)));
    QVERIFY2(recordUntil(recorder, pressed5 + n5 + kClickSlack, 10000), "the recording stalled");

    const qint64 muted = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::muteButton()));
    QVERIFY2(recordUntil(recorder, muted + kClickSlack, 10000), "the recording stalled");
    recorder.stop();

    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));
    QCOMPARE(recorder.firstChannelMismatch(), qint64(-1)); // mono, upmixed to both channels
    QCOMPARE(soundserver::sinkVolume(server), soundserver::fullVolume());
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
    const std::vector<qint16> heard = recorder.samples();

    // Where a tone that should have sounded on broke: a server dropout (whole cycles of silence,
    // then the same tone) spoils the recording; anything else is the tuner's fault.
    const auto spoiledBy = [&](const char* what, qint64 from, const std::vector<qint16>& tone,
                               bool muteFollows) {
        const LoopBreak b = findLoopBreak(heard, from, tone);
        const QString text = QString::fromLatin1(what) + QStringLiteral(": ") +
                             describeLoopBreak(b, from, tone, heard);
        if (isServerDropout(b, qint64(heard.size()), muteFollows))
            *dropout = text;
        return text;
    };

    // Silence from start until string 3 was pressed; then ST3 from its first sample.
    const qint64 start3 = firstSound(heard, 0);
    QVERIFY2(start3 >= 0, "pressing string 3 was not heard");
    QVERIFY2(start3 >= pressed3, "something sounded before the first string was pressed");

    // ST3, bit for bit, looped across at least two seams without a gap or a repeat, until the
    // switch.
    const qint64 run3 = loopRun(heard, start3, st3);
    const qint64 end3 = start3 + run3;
    if (run3 <= 2 * n3 || end3 < pressed5) {
        const QString text = spoiledBy("ST3, before string 5 was pressed", start3, st3, false);
        QVERIFY2(!dropout->isEmpty(), qPrintable(text));
        return;
    }

    // ST5 replaces it from its own first sample, at once. Near the cut the two tones may agree
    // for a few samples, so the start of ST5 is looked for a little before the cut as well.
    const qint64 confirm = std::min<qint64>(n5 + 1, 1024);
    const qint64 start5 = findLoopStart(heard, end3 - 1000, end3 + kMaxSwitchGap, st5, confirm);
    QVERIFY2(start5 >= 0,
             qPrintable(QStringLiteral("after the switch, ST5 did not follow from its first "
                                       "sample: %1")
                            .arg(samplesAt(heard, end3, 40))));
    QVERIFY2(start5 <= end3 || firstSound(heard, end3) == start5,
             "something other than silence sounded between ST3 and ST5");
    const qint64 run5 = loopRun(heard, start5, st5);
    const qint64 end5 = start5 + run5;

    // ST5 until Mute. A dropout in the switch's first cycles is not told from a fault of it.
    if (end5 < muted || run5 <= n5) {
        const QString text = spoiledBy("ST5, before Mute was pressed", start5, st5, true);
        if (run5 < 4 * kServerCycleUnit)
            dropout->clear();
        QVERIFY2(!dropout->isEmpty(), qPrintable(text));
        return;
    }

    // Mute: silence from the end of ST5 to the end of the recording.
    QVERIFY2(end5 < qint64(heard.size()), "Mute was not heard");
    QCOMPARE(firstSound(heard, end5), qint64(-1));
    QVERIFY(qint64(heard.size()) - end5 >= kMonitorRate / 5);
    qInfo("heard: silence until %lld, ST3 for %lld samples (%lld seams), ST5 from %lld (%lld "
          "samples after the last of ST3) for %lld samples, silence for the last %lld",
          start3, run3, run3 / n3, start5, start5 - end3, run5, qint64(heard.size()) - end5);
}

void TunerEndToEndTest::pressIsHeard(MonitorRecorder& recorder, const desktop::ClientWindow& window,
                                     int n, qint64 minRun)
{
    const auto& tone = m_tones[n];
    QVERIFY2(recordUntil(recorder, 1, 10000), "the recorder does not run");
    const qint64 pressed = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(n)));
    qint64 start = -1;
    QTRY_VERIFY2_WITH_TIMEOUT((start = firstSound(recorder.samples(), pressed)) >= 0,
                              "the press was not heard", 10000);
    QVERIFY(recordUntil(recorder, start + minRun, 10000));
    const std::vector<qint16> heard = recorder.samples();
    QVERIFY2(firstSound(heard, 0) == start, "something sounded before the press");
    const qint64 run = loopRun(heard, start, tone);
    QVERIFY2(run >= minRun,
             qPrintable(QStringLiteral("what was heard is not the tone from its first sample: "
                                       "%1 samples were, then came %2")
                            .arg(run)
                            .arg(samplesAt(heard, start + run, 40))));
}

void TunerEndToEndTest::clickAsTheWindowComesUpIsHeard()
{
    // The sound server's client is loaded just after the first frame: a click that comes
    // before it is ready waits for it and then sounds.
    const QByteArray server = soundserver::environmentServer();
    QVERIFY(soundserver::setFullVolume(server));
    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));

    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
    const qint64 pressed = recorder.frames();
    QVERIFY(desktop::click(window, TunerProcess::stringButton(3)));
    // The start-up volume write lands meanwhile; ST3 is matched bit for bit after it.
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));
    const qint64 restored = recorder.frames();
    const qint64 n3 = qint64(m_tones[3].size());
    QVERIFY2(recordUntil(recorder, restored + 3 * n3 + kClickSlack, 10000),
             "the recording stalled");
    recorder.stop();

    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));
    const std::vector<qint16> heard = recorder.samples();
    QVERIFY2(firstSound(heard, 0) >= pressed, "something sounded before the click");
    QVERIFY2(findLoopStart(heard, restored, restored + n3 + kClickSlack, m_tones[3], n3) >= 0,
             "the click was not heard as ST3 looping");
}

void TunerEndToEndTest::aboutWindowOpensOverAPlayingTone()
{
    judgedOnAnUnspoiledRecording(&TunerEndToEndTest::playUnderTheAboutWindow);
}

void TunerEndToEndTest::playUnderTheAboutWindow(QString* dropout)
{
    const QByteArray server = soundserver::environmentServer();
    const auto& st4 = m_tones[4];
    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));

    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));
    pressIsHeard(recorder, window, 4, kMonitorRate / 4);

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
    QVERIFY(recordUntil(recorder, opened + kMonitorRate, 10000));
    QVERIFY(desktop::click(about, TunerProcess::aboutOkButton()));
    QTRY_VERIFY2_WITH_TIMEOUT(!desktop::isViewable(about.id), "OK did not close the About window",
                              5000);
    const qint64 closed = recorder.frames();
    QVERIFY(recordUntil(recorder, closed + kMonitorRate / 2, 10000));
    recorder.stop();
    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));

    const std::vector<qint16> heard = recorder.samples();
    const qint64 start = firstSound(heard, 0);
    QVERIFY(start >= 0);
    const qint64 run = loopRun(heard, start, st4);
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
    if (start + run < closed + kMonitorRate / 2 - kClickSlack / 5) {
        // Whole server cycles of silence, then ST4 going on, is the server missing its deadline
        // on a loaded machine; anything else is the tuner's fault.
        const LoopBreak broke = findLoopBreak(heard, start, st4);
        const QString text = QStringLiteral("ST4 with the About window opened at frame %1 and "
                                            "closed at %2: %3")
                                 .arg(opened)
                                 .arg(closed)
                                 .arg(describeLoopBreak(broke, start, st4, heard));
        if (isServerDropout(broke, qint64(heard.size())))
            *dropout = text;
        QVERIFY2(!dropout->isEmpty(), qPrintable(text));
    }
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
        QVERIFY2(startRecording(recorder, &error), qPrintable(error));
        pressIsHeard(recorder, window, 5, kMonitorRate / 2);
    }

    // The server dies under a playing tuner: the window goes on answering, and once the server
    // is back the next press is heard.
    QVERIFY(soundserver::control(QStringLiteral("kill"), privateServer.dir));
    const QImage playing = buttonsLook(window);
    QVERIFY(desktop::click(window, TunerProcess::muteButton()));
    QTRY_VERIFY2_WITH_TIMEOUT(buttonsLook(window) != playing,
                              "Mute was not answered after the server died", 5000);
    QVERIFY(soundserver::control(QStringLiteral("restart"), privateServer.dir));
    {
        MonitorRecorder recorder(server);
        QString error;
        QVERIFY2(startRecording(recorder, &error), qPrintable(error));
        pressIsHeard(recorder, window, 3, kMonitorRate / 2);
    }
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

bool TunerEndToEndTest::startTuner(TunerProcess& tuner, desktop::ClientWindow* window)
{
    if (!tuner.start())
        return false;
    *window = tuner.waitForWindow();
    return !window->isEmpty();
}

QImage TunerEndToEndTest::settledLook(const desktop::ClientWindow& window, const QRect& area)
{
    // The pointer leaves the controls, whose hover fades run for a few milliseconds: the look
    // is taken once two grabs in a row agree.
    desktop::movePointer(window, TunerProcess::restingPlace());
    QImage last;
    for (int i = 0; i < 50; ++i) {
        const QImage now = desktop::grab(window);
        if (now.isNull())
            return {};
        if (now.copy(area) == last)
            return last;
        last = now.copy(area);
    }
    return {};
}

QImage TunerEndToEndTest::buttonsLook(const desktop::ClientWindow& window)
{
    return settledLook(window,
                       TunerProcess::stringButtonRect(1).united(TunerProcess::muteButtonRect()));
}

void TunerEndToEndTest::refusesToStartWithoutADisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("shown"); // as the message gives it
    QTest::newRow("none") << QString() << QByteArray("not set");
    QTest::newRow("garbage") << QStringLiteral("no display here")
                             << QByteArray("\"no display here\"");
    QTest::newRow("no X server there") << QStringLiteral(":987") << QByteArray("\":987\"");
    // Control characters would clear the terminal and break the line: they are escaped.
    QTest::newRow("control characters") << QStringLiteral("\x1b[2J\r\nsonaveld: \"ok\"\x7f")
                                        << QByteArray(R"("\x1b[2J\x0d\x0asonaveld: \"ok\"\x7f")");
}

void TunerEndToEndTest::refusesToStartWithoutADisplay()
{
    QFETCH(QString, display);
    QFETCH(QByteArray, shown);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(m_executable, {});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(process.exitCode(), 1);
    const QList<QByteArray> lines = process.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("sonaveld: cannot open a display (DISPLAY is " + shown + ")"),
             lines.first());
}

void TunerEndToEndTest::clickStormEndsInTheLastState_data()
{
    QTest::addColumn<int>("last"); // string 1..6, or 0 for Mute
    QTest::newRow("ends on string 4") << 4;
    QTest::newRow("ends on Mute") << 0;
}

void TunerEndToEndTest::clickStormEndsInTheLastState()
{
    QFETCH(int, last);
    const QByteArray server = soundserver::environmentServer();
    TunerProcess tuner(m_executable);
    desktop::ClientWindow window;
    QVERIFY2(startTuner(tuner, &window), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));
    const auto target = [](int n) {
        return n == 0 ? TunerProcess::muteButton() : TunerProcess::stringButton(n);
    };

    // The look of the state the storm must end in, from one plain click.
    const QImage silent = buttonsLook(window);
    QVERIFY(desktop::click(window, target(last == 0 ? 2 : last)));
    const QImage lastString = buttonsLook(window);
    QVERIFY(desktop::click(window, TunerProcess::muteButton()));
    QTRY_COMPARE_WITH_TIMEOUT(soundserver::playbackStreams(server), 0, 5000);

    // Hundreds of clicks across all strings and Mute, as fast as the X server takes them, in
    // one xdotool run (screen coordinates: no per-click look-up of the window).
    const QPoint origin = desktop::geometry(window.id).topLeft() + window.client.topLeft();
    QStringList storm;
    for (int i = 0; i <= 300; ++i) {
        const QPoint at = origin + target(i < 300 ? i % 7 : last);
        storm << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
              << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("mouseup")
              << QStringLiteral("1");
    }
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runTool(QStringLiteral("xdotool"), storm, nullptr, 20000));
    qInfo("301 clicks sent in %lld ms", qint64(clock.elapsed()));

    QTRY_COMPARE_WITH_TIMEOUT(buttonsLook(window), last == 0 ? silent : lastString, 10000);
    const int streams = last == 0 ? 0 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(soundserver::playbackStreams(server), streams, 10000);
    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));
    QVERIFY(recordUntil(recorder, kMonitorRate / 2 + 8000, 10000));
    QCOMPARE(soundserver::playbackStreams(server), streams);
    const std::vector<qint16> heard = recorder.samples();
    if (last == 0) {
        QCOMPARE(firstSound(heard, 0), qint64(-1));
    } else {
        const auto& tone = m_tones[last];
        const qint64 start = findLoopStart(heard, 0, qint64(tone.size()), tone,
                                           qint64(heard.size()) - qint64(tone.size()));
        QVERIFY2(start >= 0, "what sounds is not the last string's tone");
    }
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

void TunerEndToEndTest::followsTheServersSinks()
{
    const QByteArray server = soundserver::environmentServer();
    soundserver::ExtraSink spare(server, QStringLiteral("spare"));
    QVERIFY(spare.isLoaded());
    TunerProcess tuner(m_executable);
    desktop::ClientWindow window;
    QVERIFY2(startTuner(tuner, &window), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));

    // The default sink changes while the tuner is silent: the next press sounds there, and the
    // volume acts there.
    QVERIFY(soundserver::setDefaultSink(server, QStringLiteral("spare")));
    QVERIFY(soundserver::setFullVolume(server));
    {
        MonitorRecorder recorder(server, 256, "spare");
        QString error;
        QVERIFY2(startRecording(recorder, &error), qPrintable(error));
        pressIsHeard(recorder, window, 3, kMonitorRate / 2);
    }
    // A click on the upper bar's channel, left of its thumb (at 655), pages it down by 2.
    QVERIFY(desktop::click(window, TunerProcess::volumeThumb(1, 500)));
    const QString paged = bothChannelsAt(65300);
    QTRY_COMPARE_WITH_TIMEOUT(soundserver::sinkVolume(server, QStringLiteral("spare")), paged,
                              5000);
    QCOMPARE(soundserver::sinkVolume(server), soundserver::fullVolume());

    // The sink it plays on goes away: no crash, and the next press sounds on the default the
    // server falls back to. (PulseAudio ends the stream; PipeWire moves it to that default, so
    // the tone may go on there until the press.)
    QVERIFY(spare.remove());
    QVERIFY(soundserver::setDefaultSink(server, QStringLiteral("tuner")));
    QVERIFY(soundserver::setFullVolume(server));
    {
        MonitorRecorder recorder(server);
        QString error;
        QVERIFY2(startRecording(recorder, &error), qPrintable(error));
        const auto& st5 = m_tones[5];
        const qint64 n5 = qint64(st5.size());
        const qint64 pressed = recorder.frames();
        QVERIFY(desktop::click(window, TunerProcess::stringButton(5)));
        std::vector<qint16> heard;
        qint64 start = -1;
        const bool started = QTest::qWaitFor(
            [&] {
                heard = recorder.samples();
                start =
                    findLoopStart(heard, pressed - 1000, qint64(heard.size()) - 1024, st5, 1024);
                return start >= 0 && qint64(heard.size()) - start >= n5 + kMonitorRate / 2;
            },
            10000);
        QVERIFY2(started, qPrintable(QStringLiteral("after the press, ST5 was not heard from its "
                                                    "first sample; from the press on: %1")
                                         .arg(samplesAt(heard, pressed, 40))));
        QVERIFY2(
            start - pressed < kClickSlack,
            qPrintable(QStringLiteral("ST5 came %1 frames after the press").arg(start - pressed)));
        const LoopBreak b = findLoopBreak(heard, start, st5);
        QVERIFY2(!b.broke(), qPrintable(describeLoopBreak(b, start, st5, heard)));
    }
    QVERIFY(soundserver::playbackStreams(server) == 1);
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

void TunerEndToEndTest::volumeDraggedWhileTheServerIsStalled()
{
    const QByteArray server = soundserver::environmentServer();
    const QString folder = qEnvironmentVariable("SONAVELD_PULSE_DIR");
    QVERIFY2(!folder.isEmpty(), "SONAVELD_PULSE_DIR is not set");
    // At 30 %, a late start-up read would put the bars at 301 and write that.
    QVERIFY(runTool(QStringLiteral("pactl"), {QStringLiteral("set-sink-volume"),
                                              QStringLiteral("tuner"), QStringLiteral("30%")}));
    const auto restore = qScopeGuard([&] {
        soundserver::resume(folder);
        soundserver::setFullVolume(server);
    });

    // The tuner starts while the server does not answer: its start-up volume read waits, and
    // the bars stay at 0 meanwhile.
    QVERIFY(soundserver::pause(folder));
    TunerProcess tuner(m_executable);
    desktop::ClientWindow window;
    QVERIFY2(startTuner(tuner, &window), qPrintable(tuner.state()));

    // The user drags the upper bar to its far end; the window follows at once.
    const QRect bars(312, 8, 121, 100);
    const QImage before = settledLook(window, bars);
    const QPoint from = window.toWindow(TunerProcess::volumeThumb(1, 0));
    QStringList drag{
        QStringLiteral("mousemove"), QStringLiteral("--window"), window.id,
        QString::number(from.x()),   QString::number(from.y()),  QStringLiteral("mousedown"),
        QStringLiteral("1")};
    for (int x = from.x() + 4; x <= from.x() + 100; x += 4)
        drag << QStringLiteral("mousemove") << QStringLiteral("--window") << window.id
             << QString::number(x) << QString::number(from.y());
    drag << QStringLiteral("mouseup") << QStringLiteral("1");
    QVERIFY(runTool(QStringLiteral("xdotool"), drag));
    QTRY_VERIFY2_WITH_TIMEOUT(settledLook(window, bars) != before,
                              "the bars did not follow the drag while the server stalled", 5000);
    const QImage dragged = settledLook(window, bars);

    // The server answers again: the drag's last position reaches it, and the start-up read's
    // late answer does not move the bars back or write.
    QVERIFY(soundserver::resume(folder));
    const QString atTop = bothChannelsAt(65500);
    QTRY_COMPARE_WITH_TIMEOUT(soundserver::sinkVolume(server), atTop, 10000);
    QVERIFY2(!QTest::qWaitFor([&] { return soundserver::sinkVolume(server) != atTop; }, 1000),
             "the late start-up read changed the volume");
    QCOMPARE(settledLook(window, bars), dragged);
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

void TunerEndToEndTest::keysByPlaceOnOtherLayouts_data()
{
    // What the keys at the top row's 1 to 6 and at the place of M on a US keyboard type in the
    // layout, as xdotool names them (it presses the key that types each).
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("topRow");
    QTest::addColumn<QString>("whereMSits");
    QTest::newRow("AZERTY") << QStringLiteral("fr") << QStringList{QStringLiteral("ampersand"),
                                                                   QStringLiteral("eacute"),
                                                                   QStringLiteral("quotedbl"),
                                                                   QStringLiteral("apostrophe"),
                                                                   QStringLiteral("parenleft"),
                                                                   QStringLiteral("minus")}
                            << QStringLiteral("comma");
    QTest::newRow("Russian") << QStringLiteral("ru")
                             << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                            QStringLiteral("3"), QStringLiteral("4"),
                                            QStringLiteral("5"), QStringLiteral("6")}
                             << QStringLiteral("Cyrillic_softsign");
}

void TunerEndToEndTest::keysByPlaceOnOtherLayouts()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, topRow);
    QFETCH(QString, whereMSits);
    const QByteArray server = soundserver::environmentServer();
    QVERIFY2(runTool(QStringLiteral("setxkbmap"), {layout}), "setxkbmap failed");
    // The X server is shared with the tests that follow: give it back its US layout.
    const auto usLayout =
        qScopeGuard([] { runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); });

    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));
    // Where no window manager gives the focus, keys go to the window under the pointer.
    QVERIFY(desktop::movePointer(window, TunerProcess::restingPlace()));

    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));

    // Each key of the top row plays its string, the tone looping from its first sample on.
    const qint64 minRun = kMonitorRate / 5;
    const auto heardFrom = [&](qint64 pressed, int n) {
        const std::vector<qint16> heard = recorder.samples(pressed);
        const qint64 size = qint64(heard.size());
        if (n == 0) // silence
            return size > minRun && firstSound(heard, size - minRun) < 0;
        return size > minRun && findLoopStart(heard, 0, size - minRun, m_tones[n], minRun) >= 0;
    };
    for (int n = 1; n <= 6; ++n) {
        const qint64 pressed = recorder.frames();
        QVERIFY(desktop::key({topRow[n - 1]}));
        QTRY_VERIFY2_WITH_TIMEOUT(
            heardFrom(pressed, n),
            qPrintable(
                QStringLiteral("the key %1 did not play string %2").arg(topRow[n - 1]).arg(n)),
            10000);
    }

    // The key where M sits silences it.
    const qint64 pressed = recorder.frames();
    QVERIFY(desktop::key({whereMSits}));
    QTRY_VERIFY2_WITH_TIMEOUT(heardFrom(pressed, 0),
                              qPrintable(QStringLiteral("the key %1 did not mute").arg(whereMSits)),
                              10000);
    recorder.stop();
    QVERIFY2(recorder.failure().isEmpty(), qPrintable(recorder.failure()));
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

QTEST_GUILESS_MAIN(TunerEndToEndTest)
#include "TunerEndToEndTest.moc"
