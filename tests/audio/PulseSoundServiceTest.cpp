// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tone player against a real sound server: what reaches the test sink is recorded from its
// monitor and compared sample by sample with the tone files.

#include "PulseSoundService.h"
#include "MonitorRecorder.h"
#include "PulseConnection.h"
#include "PulseOutputSink.h"
#include "ResourceCatalog.h"
#include "RiffWave.h"
#include "SoundServer.h"
#include "ToneMaker.h"
#include "ToneMatch.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <optional>

using sonaveld::PulseConnection;
using sonaveld::PulseSoundService;
using sonaveld::RiffWave;
using sonaveld::harness::describeLoopBreak;
using sonaveld::harness::findLoopBreak;
using sonaveld::harness::firstSound;
using sonaveld::harness::isServerDropout;
using sonaveld::harness::LoopBreak;
using sonaveld::harness::loopRun;
using sonaveld::harness::MonitorRecorder;
namespace soundserver = sonaveld::harness::soundserver;

namespace {

constexpr int Rate = 44100; // the sink's and the recorder's
// Recorded data arrives every 10 ms rather than in large lumps.
constexpr int FragmentFrames = Rate / 100;
constexpr int WaitMs = 15000;
// Recordings a test makes at most when server dropouts spoil them.
constexpr int Attempts = 3;

// A compiled-in tone and the 16-bit samples the sink must receive for it.
struct Tone
{
    QByteArrayView file;
    std::vector<qint16> played;
    qsizetype frames = 0;
};

Tone tone(const QString& name)
{
    Tone result;
    result.file = sonaveld::ResourceCatalog::find(u"WAVE", name);
    const std::optional<RiffWave> wave = RiffWave::read(result.file);
    // The tones are 8-bit mono at the sink's rate; a mono stream reaches both sink channels.
    if (wave && wave->sampleRate() == Rate)
        result.played = sonaveld::harness::toneAsPlayed(result.file);
    result.frames = qsizetype(result.played.size());
    return result;
}

// The left channel of what the sink played. Where the right one differs, the recorder notes
// it: a test that compares samples also checks there is no such frame, so that what holds for
// the left channel holds for both.
using Recording = std::vector<qint16>;

qsizetype skipSilence(const Recording& r, qsizetype from)
{
    const qsizetype sound = firstSound(r, from);
    return sound < 0 ? qsizetype(r.size()) : sound;
}

// Waits until the recording holds a sound and at least `after` frames from its start on.
bool waitForSound(const MonitorRecorder& recorder, qsizetype after, Recording& r, qsizetype& start)
{
    return QTest::qWaitFor(
        [&] {
            r = recorder.samples();
            start = firstSound(r, 0);
            return start >= 0 && qsizetype(r.size()) - start >= after;
        },
        WaitMs);
}

bool waitForFrames(const MonitorRecorder& recorder, qsizetype frames)
{
    return QTest::qWaitFor([&] { return recorder.frames() >= frames; }, WaitMs);
}

// Playback streams on the server: the player must leave none behind in silence.
int playbackStreams()
{
    return soundserver::playbackStreams({});
}

// Where the recording from `at` on stops being the looped tone `t`, and what came instead.
QString describeMismatch(const Recording& r, qsizetype at, const Tone& t)
{
    const qsizetype matched = loopRun(r, at, t.played);
    const qsizetype silence = skipSilence(r, at + matched) - (at + matched);
    return QStringLiteral("%1 of %2 frames are the tone (loop %3 broke at sample %4, then %5 "
                          "frames of silence)")
        .arg(matched)
        .arg(qsizetype(r.size()) - at)
        .arg(matched / t.frames)
        .arg(matched % t.frames)
        .arg(silence);
}

// Whether everything recorded from `at` on is the tone `t` looped from its first sample.
bool isLoopedTone(const Recording& r, qsizetype at, const Tone& t)
{
    return loopRun(r, at, t.played) == qsizetype(r.size()) - at;
}

} // namespace

class PulseSoundServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loopsSampleExactly();
    void newPlayStartsFromFirstSample_data();
    void newPlayStartsFromFirstSample();
    void sharedToneIsHeldWhileItPlays();
    void reportsAnUnderrunOncePerStream();
    void silences_data();
    void silences();
    void survivesSlowAndRestartedServer();
    void leavesNoStreamBehindAStalledServer_data();
    void leavesNoStreamBehindAStalledServer();

private:
    // Plays `one`, then `two`, and checks the switch from what the sink played. A recording that a
    // server dropout spoiled away from the switch is no verdict: that is said in `dropout`.
    void switchTones(const Tone& one, const Tone& two, QString* dropout);
    // Plays a stored tone, then one made here as a shared QByteArray that the caller drops at
    // once, and checks what the sink played. A recording spoiled by a gap in the delivery is no
    // verdict: that is said in `dropout`.
    void holdSharedTone(QString* dropout);
    // Plays `t` from silence and checks that the sink plays it looping from its first sample
    // for `frames`; a recording a server dropout spoiled is made again.
    void checkLoops(const Tone& t, qsizetype frames);

    std::unique_ptr<PulseConnection> m_connection;
    sonaveld::PulseOutputSink m_output;
    std::unique_ptr<PulseSoundService> m_sound;
};

void PulseSoundServiceTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
             "no sound server: run under scripts/with-test-services.sh");
    for (const char* name : {"st1", "st2", "st3", "st5"})
        QVERIFY2(tone(QString::fromLatin1(name)).frames > 0, name);
}

void PulseSoundServiceTest::init()
{
    m_connection = std::make_unique<PulseConnection>("sonaveld test");
    m_sound = std::make_unique<PulseSoundService>(*m_connection, m_output);
}

void PulseSoundServiceTest::cleanup()
{
    m_sound.reset();
    m_connection.reset();
}

void PulseSoundServiceTest::loopsSampleExactly()
{
    // Two and a half loops: two seams, each would show a gap (silence) or a repeat.
    const Tone g = tone(QStringLiteral("st3"));
    checkLoops(g, g.frames * 5 / 2);
}

void PulseSoundServiceTest::checkLoops(const Tone& t, qsizetype frames)
{
    QStringList spoiled;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        MonitorRecorder recorder({}, FragmentFrames);
        QString error;
        QVERIFY2(recorder.start(&error), qPrintable(error));
        QVERIFY(waitForFrames(recorder, FragmentFrames)); // it runs
        m_sound->playLooping(t.file);
        Recording heard;
        qsizetype start = -1;
        QVERIFY2(waitForSound(recorder, frames, heard, start), "the tone was not heard");
        QCOMPARE(recorder.firstChannelMismatch(), qint64(-1)); // the right channel agrees
        const LoopBreak b = findLoopBreak(heard, start, t.played);
        if (!b.broke())
            return;
        const QString text = describeLoopBreak(b, start, t.played, heard);
        QVERIFY2(isServerDropout(b, qint64(heard.size())), qPrintable(text));
        qInfo("recording %d spoiled by the server, recorded again: %s", attempt, qPrintable(text));
        spoiled << text;
        // The next recording starts from silence again.
        m_sound->stop();
        QVERIFY(QTest::qWaitFor([] { return playbackStreams() == 0; }, WaitMs));
    }
    QFAIL(qPrintable(QStringLiteral("every recording was spoiled by the server: ") +
                     spoiled.join(QStringLiteral("; "))));
}

void PulseSoundServiceTest::newPlayStartsFromFirstSample_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // B's file holds no shorter loop than itself (G's repeats every 225 samples), so a start at
    // any other of its samples shows.
    QTest::newRow("A, then B replaces it") << "st5"
                                           << "st2";
    QTest::newRow("E, then E again restarts") << "st1"
                                              << "st1";
}

void PulseSoundServiceTest::newPlayStartsFromFirstSample()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const Tone one = tone(first);
    const Tone two = tone(second);
    QCOMPARE(sonaveld::harness::loopPeriod(two.played), two.frames);
    QStringList spoiled;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        QString dropout;
        switchTones(one, two, &dropout);
        if (QTest::currentTestFailed() || dropout.isEmpty())
            return;
        qInfo("recording %d spoiled by the server, recorded again: %s", attempt,
              qPrintable(dropout));
        spoiled << dropout;
    }
    QFAIL(qPrintable(QStringLiteral("every recording was spoiled by the server: ") +
                     spoiled.join(QStringLiteral("; "))));
}

void PulseSoundServiceTest::switchTones(const Tone& one, const Tone& two, QString* dropout)
{
    MonitorRecorder recorder({}, FragmentFrames);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    QVERIFY(waitForFrames(recorder, FragmentFrames)); // it runs

    m_sound->playLooping(one.file);
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, Rate * 3 / 10, heard, start), "the first tone was not heard");
    const qsizetype playedBefore = recorder.frames() - start;
    m_sound->playLooping(two.file);
    const qsizetype switchedAt = recorder.frames();
    QVERIFY(waitForFrames(recorder, switchedAt + Rate / 2 + two.frames * 3 / 2));
    heard = recorder.samples();
    QCOMPARE(recorder.firstChannelMismatch(), qint64(-1)); // the right channel agrees

    // The recording must read: the first tone from its first sample on, maybe a little silence,
    // then the second tone from its first sample on, across a seam, to the end. A server
    // dropout (whole cycles of silence, then the same tone) away from the switch spoils the
    // recording; anything else is the player's fault.
    const auto judge = [&](const char* what, qsizetype from, const Tone& t) {
        const LoopBreak b = findLoopBreak(heard, from, t.played);
        const QString text = QString::fromLatin1(what) + QStringLiteral(": ") +
                             describeLoopBreak(b, from, t.played, heard);
        if (isServerDropout(b, qint64(heard.size())))
            *dropout = text;
        return text;
    };
    const qsizetype firstHeard = loopRun(heard, start, one.played);
    if (firstHeard < playedBefore) {
        const QString text = judge("the first tone, before the switch", start, one);
        QVERIFY2(!dropout->isEmpty(), qPrintable(text));
        return;
    }
    // Where exactly the first stopped is found by trying each place it could have.
    const qsizetype confirm = std::min<qsizetype>(two.frames + 1, 1024);
    qsizetype secondStart = -1;
    for (qsizetype end = start + firstHeard; end >= start + playedBefore && secondStart < 0;
         --end) {
        const qsizetype at = skipSilence(heard, end);
        if (at < qsizetype(heard.size()) && loopRun(heard, at, two.played) >= confirm)
            secondStart = at;
    }
    QVERIFY2(secondStart >= 0,
             qPrintable(QStringLiteral("the second tone was not heard from its first sample on; ") +
                        describeMismatch(heard, start, one)));
    // At once: whatever the old stream had queued was dropped rather than played out. (This
    // also tells a restart of the same tone from its own next loop, which starts at sample 0 too.)
    QVERIFY2(secondStart - switchedAt < Rate / 2,
             qPrintable(QStringLiteral("the switch took %1 frames").arg(secondStart - switchedAt)));
    const qsizetype secondHeard = loopRun(heard, secondStart, two.played);
    if (secondStart + secondHeard < qsizetype(heard.size())) {
        const QString text = judge("the second tone", secondStart, two);
        // A dropout in the switch's first cycles is not told from a fault of the switch.
        if (secondHeard < 4 * sonaveld::harness::kServerCycleUnit)
            dropout->clear();
        QVERIFY2(!dropout->isEmpty(), qPrintable(text));
    }
}

namespace {
QStringList loggedWarnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        loggedWarnings << text;
}
} // namespace

void PulseSoundServiceTest::reportsAnUnderrunOncePerStream()
{
    const Tone g = tone(QStringLiteral("st3"));
    MonitorRecorder recorder({}, FragmentFrames);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    loggedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

    m_sound->playLooping(g.file);
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, Rate / 5, heard, start), "the tone was not heard");
    // Starved twice: holding the loop lock keeps the player from writing, until the sink has
    // played all it had queued and a tenth of a second of silence.
    for (int round = 0; round < 2; ++round) {
        const qint64 from = recorder.frames();
        {
            PulseConnection::Lock lock(*m_connection);
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             const Recording r = recorder.samples(from);
                             const qsizetype n = qsizetype(r.size());
                             return n > Rate / 10 && std::all_of(r.end() - Rate / 10, r.end(),
                                                                 [](qint16 v) { return v == 0; });
                         },
                         WaitMs),
                     "the stream did not run dry");
        }
        const qint64 dry = recorder.frames();
        QVERIFY2(QTest::qWaitFor([&] { return firstSound(recorder.samples(), dry) >= 0; }, WaitMs),
                 "the tone did not come back");
    }
    // The server's report of each round reached the player before its tone came back, and the
    // GUI thread has run what the player handed it while waiting for that.
    QCOMPARE(loggedWarnings.size(), 1);
    QVERIFY2(loggedWarnings.first().contains(u"underrun"), qPrintable(loggedWarnings.first()));
}

void PulseSoundServiceTest::sharedToneIsHeldWhileItPlays()
{
    QStringList spoiled;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        QString dropout;
        holdSharedTone(&dropout);
        if (QTest::currentTestFailed() || dropout.isEmpty())
            return;
        qInfo("recording %d spoiled by a gap in the delivery, recorded again: %s", attempt,
              qPrintable(dropout));
        spoiled << dropout;
    }
    QFAIL(qPrintable(QStringLiteral("every recording was spoiled by a gap in the delivery: ") +
                     spoiled.join(QStringLiteral("; "))));
}

void PulseSoundServiceTest::holdSharedTone(QString* dropout)
{
    // A tone made while the program runs (16-bit, a loop longer than the stored ones) replaces
    // an 8-bit stored one on the same stream; the caller lets go of its bytes at once, and what
    // it freed is written over: the player reads the bytes it holds.
    const Tone g = tone(QStringLiteral("st3"));
    QByteArray made = sonaveld::tones::makeTone(207.65, sonaveld::tones::ToneColour::Soft);
    const std::optional<RiffWave> wave = RiffWave::read(made);
    QVERIFY(wave && wave->bitsPerSample() == 16);
    Tone soft;
    for (qsizetype i = 0; i < wave->frameCount(); ++i)
        soft.played.push_back(qFromLittleEndian<qint16>(wave->samples().data() + 2 * i));
    soft.frames = qsizetype(soft.played.size());
    QVERIFY(soft.frames > g.frames);

    MonitorRecorder recorder({}, FragmentFrames);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    m_sound->playLooping(g.file);
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, Rate / 5, heard, start), "the stored tone was not heard");
    QTRY_VERIFY_WITH_TIMEOUT(soundserver::onlyPlaybackStream({}) >= 0, WaitMs);
    const int stream = soundserver::onlyPlaybackStream({});

    m_sound->playLoopingShared(made);
    const qsizetype switchedAt = recorder.frames();
    made = QByteArray();
    const QByteArray overwrite(soft.frames * 2 + 44, '\x55');
    QVERIFY(waitForFrames(recorder, switchedAt + Rate / 2 + soft.frames * 5 / 2));
    heard = recorder.samples();
    qsizetype softStart = -1;
    for (qsizetype at = switchedAt - Rate / 2; at < switchedAt + Rate / 2 && softStart < 0; ++at) {
        if (loopRun(heard, at, soft.played) > soft.frames * 2)
            softStart = at;
    }
    if (softStart < 0) {
        // Where it began, and how it broke off. Bytes written over would be heard as other
        // samples; silence after which the same tone goes on (the server's graph missed a cycle,
        // or this loaded machine held the process up until the queue ran dry) is a gap in the
        // delivery, and spoils the recording.
        const qsizetype confirm = std::min<qsizetype>(soft.frames + 1, 1024);
        qsizetype begun = -1;
        for (qsizetype at = switchedAt - Rate / 2; at < switchedAt + Rate / 2 && begun < 0; ++at) {
            if (loopRun(heard, at, soft.played) >= confirm)
                begun = at;
        }
        QVERIFY2(begun >= 0, "the shared tone was not heard from its first sample");
        const LoopBreak b = findLoopBreak(heard, begun, soft.played);
        const QString text = describeLoopBreak(b, begun, soft.played, heard);
        if (b.broke() && b.silence > 0 && b.resumedPhase >= 0)
            *dropout = text;
        QVERIFY2(
            !dropout->isEmpty(),
            qPrintable(QStringLiteral("the shared tone did not loop across two seams: ") + text));
        return;
    }
    QCOMPARE(soundserver::onlyPlaybackStream({}), stream); // the same stream plays on
    QCOMPARE(overwrite.at(0), '\x55');
    QCOMPARE(recorder.firstChannelMismatch(), qint64(-1));
}

void PulseSoundServiceTest::silences_data()
{
    QTest::addColumn<bool>("byStop");
    QTest::newRow("stop") << true;
    QTest::newRow("a file that cannot be played") << false;
}

void PulseSoundServiceTest::silences()
{
    QFETCH(bool, byStop);
    const Tone g = tone(QStringLiteral("st3"));
    MonitorRecorder recorder({}, FragmentFrames);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));

    m_sound->playLooping(g.file);
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, Rate / 5, heard, start), "the tone was not heard");
    static const char notAWave[] = "RIFF\x04\0\0\0WAVE";
    if (byStop)
        m_sound->stop();
    else
        m_sound->playLooping(QByteArrayView(notAWave, sizeof notAWave - 1));
    const qsizetype stoppedAt = recorder.frames();
    QVERIFY(waitForFrames(recorder, stoppedAt + Rate));
    heard = recorder.samples();

    const qsizetype end = start + loopRun(heard, start, g.played);
    QVERIFY2(firstSound(heard, end) < 0, "something other than silence followed the tone");
    QVERIFY2(end - stoppedAt < Rate / 2,
             qPrintable(QStringLiteral("silence came %1 frames late").arg(end - stoppedAt)));
    QCOMPARE(recorder.firstChannelMismatch(), qint64(-1)); // the right channel agrees
    // Silence is no stream at all, not a stream of zeros.
    QVERIFY(QTest::qWaitFor([] { return playbackStreams() == 0; }, WaitMs));
}

void PulseSoundServiceTest::survivesSlowAndRestartedServer()
{
    const QString folder = qEnvironmentVariable("SONAVELD_PULSE_DIR");
    QVERIFY2(!qEnvironmentVariableIsEmpty("SONAVELD_PULSE_CTL") && !folder.isEmpty(),
             "no server control: run under scripts/with-test-services.sh");
    const Tone e = tone(QStringLiteral("st1"));
    const Tone g = tone(QStringLiteral("st3"));
    const Tone a = tone(QStringLiteral("st5"));
    {
        MonitorRecorder recorder({}, FragmentFrames);
        QString error;
        QVERIFY2(recorder.start(&error), qPrintable(error));
        m_sound->playLooping(g.file);
        Recording heard;
        qsizetype start = -1;
        QVERIFY2(waitForSound(recorder, Rate / 10, heard, start), "the tone was not heard");
    }

    // A server that does not answer (stopped by a signal): every call still returns at once.
    // A call that waited for an answer would hang here until the signal below.
    QVERIFY(soundserver::pause(folder));
    QElapsedTimer clock;
    clock.start();
    m_sound->playLooping(a.file);
    m_sound->stop();
    m_sound->playLooping(e.file);
    const qint64 slowMs = clock.elapsed();
    QVERIFY(soundserver::resume(folder));
    QVERIFY2(slowMs < 1000, qPrintable(QStringLiteral("calls took %1 ms").arg(slowMs)));

    // No server at all: calls return at once and nothing breaks.
    QVERIFY(soundserver::control(QStringLiteral("stop"), folder));
    clock.restart();
    m_sound->playLooping(a.file);
    m_sound->stop();
    m_sound->playLooping(e.file);
    const qint64 absentMs = clock.elapsed();
    QVERIFY2(absentMs < 1000, qPrintable(QStringLiteral("calls took %1 ms").arg(absentMs)));

    // The server is back: the next play connects again and is heard, from its first sample.
    QVERIFY(soundserver::control(QStringLiteral("start"), folder));
    QVERIFY2(playbackStreams() == 0, "a play made while the server was away was carried out");
    checkLoops(g, g.frames + Rate / 5);
}

void PulseSoundServiceTest::leavesNoStreamBehindAStalledServer_data()
{
    QTest::addColumn<bool>("endsOnStop");
    QTest::newRow("ends on a tone") << false;
    QTest::newRow("ends on stop") << true;
}

void PulseSoundServiceTest::leavesNoStreamBehindAStalledServer()
{
    QFETCH(bool, endsOnStop);
    const QString folder = qEnvironmentVariable("SONAVELD_PULSE_DIR");
    QVERIFY2(!folder.isEmpty(), "no server folder: run under scripts/with-test-services.sh");
    const Tone e = tone(QStringLiteral("st1"));
    const Tone g = tone(QStringLiteral("st3"));
    const Tone a = tone(QStringLiteral("st5"));
    m_sound->playLooping(a.file);
    QVERIFY(QTest::qWaitFor([] { return playbackStreams() == 1; }, WaitMs));

    // While the server is stopped, streams are asked for and ended again before it has created
    // them; each must be ended once it exists.
    QVERIFY(soundserver::pause(folder));
    {
        const auto resume = qScopeGuard([&] { soundserver::resume(folder); });
        for (int round = 0; round < 3; ++round) {
            m_sound->playLooping(e.file);
            m_sound->stop();
            m_sound->playLooping(a.file);
            m_sound->playLooping(e.file);
            m_sound->stop();
        }
        m_sound->playLooping(g.file);
        if (endsOnStop)
            m_sound->stop();
    }

    // The server holds the stream of the last request or none, and keeps to that.
    const int expected = endsOnStop ? 0 : 1;
    QVERIFY(QTest::qWaitFor([&] { return playbackStreams() == expected; }, WaitMs));
    MonitorRecorder recorder({}, FragmentFrames);
    QString error;
    QVERIFY2(recorder.start(&error), qPrintable(error));
    QVERIFY(waitForFrames(recorder, Rate / 2 + g.frames));
    QCOMPARE(playbackStreams(), expected);
    const Recording heard = recorder.samples();
    if (endsOnStop) {
        QCOMPARE(firstSound(heard, 0), qint64(-1));
        return;
    }
    const qsizetype start = sonaveld::harness::findLoopStart(heard, 0, g.frames, g.played,
                                                             qsizetype(heard.size()) - g.frames);
    QVERIFY2(start >= 0 && isLoopedTone(heard, start, g), "the last tone is not what plays");
}

QTEST_GUILESS_MAIN(PulseSoundServiceTest)
#include "PulseSoundServiceTest.moc"
