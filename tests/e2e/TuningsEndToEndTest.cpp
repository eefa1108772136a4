// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tunings on the real executable: chosen from its context menu with the pointer and keys on the
// X server, heard through the monitor of a real sound server's null sink, and remembered in a
// settings folder of the test's own (XDG_CONFIG_HOME).

#include "Desktop.h"
#include "MonitorRecorder.h"
#include "ResourceCatalog.h"
#include "RiffWave.h"
#include "SoundServer.h"
#include "ToneMaker.h"
#include "ToneMatch.h"
#include "TunerChoice.h"
#include "TunerProcess.h"
#include "TunerRecording.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace sonaveld;
using namespace sonaveld::harness;
using namespace sonaveld::tones;

namespace {

// A tone file as the sound server plays it: 16-bit samples (8-bit ones as (x - 128) × 256).
std::vector<qint16> asPlayed(const QByteArray& file)
{
    const std::optional<RiffWave> wave = RiffWave::read(file);
    if (!wave)
        return {};
    if (wave->bitsPerSample() == 8)
        return toneAsPlayed(file);
    std::vector<qint16> out(size_t(wave->frameCount()));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(wave->samples().data() + 2 * i);
    return out;
}

// What string `string` plays for `choice`, as heard.
std::vector<qint16> heardTone(const TunerChoice& choice, int string)
{
    if (choice.isDefault())
        return toneAsPlayed(ResourceCatalog::find(u"WAVE", QStringLiteral("st%1").arg(string)));
    return asPlayed(makeTone(choice.stringPitch(string).frequency, choice.colour));
}

// The pitch of a recorded square wave from its rising edges: whole periods between the first
// and the last edge over the time between them.
double squarePitch(const std::vector<qint16>& heard, qint64 from, qint64 to)
{
    qint64 first = -1;
    qint64 last = -1;
    qint64 rises = 0;
    for (qint64 i = std::max<qint64>(from, 1); i < to; ++i) {
        if (heard[size_t(i)] > 0 && heard[size_t(i - 1)] < 0) {
            if (first < 0)
                first = i;
            last = i;
            ++rises;
        }
    }
    return rises < 2 ? 0 : double(rises - 1) * kMonitorRate / double(last - first);
}

} // namespace

class TuningsEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chosenTuningIsHeardAndRemembered();
    void rememberedToneColourPlaysFromTheStart();

private:
    // Opens the context menu with a right click and walks it with `keys` (xdotool key names),
    // waiting for each submenu to open (`menus`: how many pop-ups are open after each step).
    void chooseFromMenu(TunerProcess& tuner, const desktop::ClientWindow& window,
                        const QList<QStringList>& steps);

    QString m_executable = QStringLiteral(SONAVELD_EXECUTABLE);
    QTemporaryDir m_config;
    QString settingsFile() const
    {
        return m_config.filePath(QStringLiteral(SONAVELD_APP_ID "/sonaveld.conf"));
    }
};

void TuningsEndToEndTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "DISPLAY is not set: no X server");
    QVERIFY2(!soundserver::environmentServer().isEmpty(),
             "PULSE_SERVER is not set: no sound server");
    QVERIFY2(desktop::serverAnswers(), "the X server of DISPLAY does not answer");
    QVERIFY2(soundserver::hasTunerSink(soundserver::environmentServer()),
             "the sound server of PULSE_SERVER does not answer or has no sink \"tuner\"");
    QVERIFY2(QFileInfo(m_executable).isExecutable(), qPrintable(m_executable));
    QVERIFY(m_config.isValid());
    // The tuners started here inherit it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TuningsEndToEndTest::init()
{
    QFile::remove(settingsFile());
}

void TuningsEndToEndTest::chooseFromMenu(TunerProcess& tuner, const desktop::ClientWindow& window,
                                         const QList<QStringList>& steps)
{
    const qsizetype before = desktop::visibleWindows(tuner.pid()).size();
    QVERIFY(desktop::rightClick(window.id, window.toWindow(TunerProcess::restingPlace())));
    QTRY_VERIFY2_WITH_TIMEOUT(desktop::visibleWindows(tuner.pid()).size() == before + 1,
                              "the context menu did not open", 5000);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QVERIFY(desktop::key(steps[i]));
        // Each step but the last opens a submenu.
        if (i + 1 < steps.size())
            QTRY_VERIFY2_WITH_TIMEOUT(desktop::visibleWindows(tuner.pid()).size() == before + 2,
                                      "the submenu did not open", 5000);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(desktop::visibleWindows(tuner.pid()).size() == before,
                              "the menu did not close", 5000);
}

void TuningsEndToEndTest::chosenTuningIsHeardAndRemembered()
{
    const QByteArray server = soundserver::environmentServer();
    TunerChoice dropD;
    dropD.tuning = Tuning::DropD;
    const std::vector<qint16> d2 = heardTone(dropD, 6);
    const std::vector<qint16> a2 = heardTone(dropD, 5);
    const qint64 nD2 = qint64(d2.size());

    {
        TunerProcess tuner(m_executable);
        QVERIFY(tuner.start());
        const desktop::ClientWindow window = tuner.waitForWindow();
        QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
        QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));
        QVERIFY2(!QFile::exists(settingsFile()), "the defaults were written");

        // Tuning > Drop D, by keys in the menu the pointer opened (below "Tuning meter").
        chooseFromMenu(tuner, window,
                       {{QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Right")},
                        {QStringLiteral("Down"), QStringLiteral("Return")}});
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(settingsFile()), "the choice was not written",
                                  5000);

        MonitorRecorder recorder(server);
        QString error;
        QVERIFY2(startRecording(recorder, &error), qPrintable(error));

        // String 6 sounds D2: the tone made for it, bit for bit, across two seams; string 5
        // then follows with A2 from its first sample, with no gap.
        qint64 start5 = -1;
        for (int attempt = 1; attempt <= kRecordingAttempts && start5 < 0; ++attempt) {
            const qint64 start6 = pressAndHear(recorder, window, 6, d2, 2 * nD2 + 1);
            QVERIFY2(start6 >= 0, "string 6 did not play D2 from its first sample");
            const std::vector<qint16> heard = recorder.samples();
            const double pitch = squarePitch(heard, start6, start6 + 2 * nD2);
            const double expected = dropD.stringPitch(6).frequency;
            QVERIFY2(std::abs(1200 * std::log2(pitch / expected)) < 0.1,
                     qPrintable(QStringLiteral("heard %1 Hz for %2 Hz").arg(pitch).arg(expected)));

            const qint64 pressed5 = recorder.frames();
            QVERIFY(desktop::click(window, TunerProcess::stringButton(5)));
            QVERIFY(recordUntil(recorder, pressed5 + kClickSlack + qint64(a2.size()), 10000));
            const std::vector<qint16> switched = recorder.samples();
            const qint64 end6 = start6 + loopRun(switched, start6, d2);
            if (end6 < pressed5) {
                qWarning("switch %d: D2 broke off before string 5 was pressed", attempt);
                continue;
            }
            start5 = findLoopStart(switched, end6 - 1000, end6 + kMaxSwitchGap, a2,
                                   qint64(a2.size()) + 1);
            if (start5 < 0) {
                qWarning("switch %d: A2 did not follow from its first sample", attempt);
                continue;
            }
            QVERIFY2(start5 <= end6 || firstSound(switched, end6) == start5,
                     "something other than silence sounded between the two tones");
            qInfo("D2 then A2: %lld samples between the last of D2 and the first of A2",
                  start5 - end6);
        }
        QVERIFY2(start5 >= 0, "A2 did not follow D2 from its first sample");

        // Mute: silence at once, no stream left.
        const qint64 muted = recorder.frames();
        QVERIFY(desktop::click(window, TunerProcess::muteButton()));
        QVERIFY(recordUntil(recorder, muted + kClickSlack, 10000));
        const std::vector<qint16> heard = recorder.samples();
        const qint64 end5 = start5 + loopRun(heard, start5, a2);
        QVERIFY(end5 < qint64(heard.size()));
        QCOMPARE(firstSound(heard, std::max(end5, muted + kClickSlack / 2)), qint64(-1));
        QTRY_COMPARE_WITH_TIMEOUT(soundserver::playbackStreams(server), 0, 5000);
        QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
    }

    // The next start plays drop D at once; "Standard tuning at 440 Hz" brings the stored
    // recordings back, bit for bit, and the settings file goes.
    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));
    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));
    QVERIFY2(pressAndHear(recorder, window, 6, d2, nD2 + 1) >= 0,
             "after a restart, string 6 did not play D2");
    QVERIFY(desktop::click(window, TunerProcess::muteButton()));

    // The last entry: Up from none lands on it.
    chooseFromMenu(tuner, window, {{QStringLiteral("Up"), QStringLiteral("Return")}});
    QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(settingsFile()), "the settings file stayed", 5000);
    const std::vector<qint16> st6 = heardTone(TunerChoice{}, 6);
    QVERIFY2(pressAndHear(recorder, window, 6, st6, qint64(st6.size()) + 1) >= 0,
             "back at the defaults, string 6 did not play ST6 bit for bit");
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

void TuningsEndToEndTest::rememberedToneColourPlaysFromTheStart()
{
    // A file as the program writes it: open G at 432 Hz, the soft tone (16-bit).
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Tuning]\nReferencePitch=432\nName=open-g\n[Tone]\nColour=soft\n");
    file.close();
    TunerChoice openG;
    openG.referencePitch = 432;
    openG.tuning = Tuning::OpenG;
    openG.colour = ToneColour::Soft;

    const QByteArray server = soundserver::environmentServer();
    TunerProcess tuner(m_executable);
    QVERIFY(tuner.start());
    const desktop::ClientWindow window = tuner.waitForWindow();
    QVERIFY2(!window.isEmpty(), qPrintable(tuner.state()));
    QVERIFY(soundserver::restoreFullVolumeAfterStart(server, 3000));
    MonitorRecorder recorder(server);
    QString error;
    QVERIFY2(startRecording(recorder, &error), qPrintable(error));
    // Strings 5 (G2) then 1 (D4), each from its first sample across a seam.
    for (int string : {5, 1}) {
        const std::vector<qint16> tone = heardTone(openG, string);
        QVERIFY2(pressAndHear(recorder, window, string, tone, qint64(tone.size()) + 1) >= 0,
                 qPrintable(QStringLiteral("string %1 did not play its soft tone").arg(string)));
    }
    QVERIFY(desktop::click(window, TunerProcess::muteButton()));
    QTRY_COMPARE_WITH_TIMEOUT(soundserver::playbackStreams(server), 0, 5000);
    // Reading it wrote nothing.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("[Tuning]\nReferencePitch=432\nName=open-g\n[Tone]\nColour=soft\n"));
    QVERIFY2(tuner.isRunning(), qPrintable(tuner.state()));
}

QTEST_GUILESS_MAIN(TuningsEndToEndTest)
#include "TuningsEndToEndTest.moc"
