// The tone player against a real sound server: what reaches the test sink is recorded from its
// monitor and compared sample by sample with the tone files.

#include "MonitorRecorder.h"
#include "PulseConnection.h"
#include "PulseSoundService.h"
#include "ResourceCatalog.h"
#include "RiffWave.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

using sonaveld::PulseConnection;
using sonaveld::PulseSoundService;
using sonaveld::RiffWave;

namespace {

constexpr int Rate = MonitorRecorder::Rate;
constexpr int Channels = MonitorRecorder::Channels;
constexpr int WaitMs = 15000;

// A compiled-in tone and the 16-bit samples the sink must receive for it.
struct Tone
{
    QByteArrayView file;
    QByteArrayView samples;
    qsizetype frames = 0;

    qint16 heard(qsizetype i) const { return qint16((quint8(samples[i % frames]) - 128) * 256); }
};

Tone tone(const QString& name)
{
    Tone result;
    result.file = sonaveld::ResourceCatalog::find(u"WAVE", name);
    const std::optional<RiffWave> wave = RiffWave::read(result.file);
    // The tones are 8-bit mono at the sink's rate; a mono stream reaches both sink channels.
    if (wave && wave->channels() == 1 && wave->bitsPerSample() == 8 && wave->sampleRate() == Rate) {
        result.samples = wave->samples();
        result.frames = wave->frameCount();
    }
    return result;
}

using Recording = std::vector<qint16>;

qsizetype frameCount(const Recording& r) { return qsizetype(r.size() / Channels); }

bool silentAt(const Recording& r, qsizetype frame)
{
    return r[size_t(frame * Channels)] == 0 && r[size_t(frame * Channels + 1)] == 0;
}

// First frame at or after `from` that is not silence, or -1.
qsizetype firstSound(const Recording& r, qsizetype from = 0)
{
    for (qsizetype i = from; i < frameCount(r); ++i) {
        if (!silentAt(r, i))
            return i;
    }
    return -1;
}

qsizetype skipSilence(const Recording& r, qsizetype from)
{
    const qsizetype sound = firstSound(r, from);
    return sound < 0 ? frameCount(r) : sound;
}

// How many frames from `at` on are `t` looped from its first sample, on both channels.
qsizetype matching(const Recording& r, qsizetype at, const Tone& t)
{
    qsizetype n = 0;
    for (qsizetype i = at; i < frameCount(r); ++i, ++n) {
        const qint16 want = t.heard(n);
        if (r[size_t(i * Channels)] != want || r[size_t(i * Channels + 1)] != want)
            break;
    }
    return n;
}

// Waits until the recording holds a sound and at least `after` frames from its start on.
bool waitForSound(const MonitorRecorder& recorder, qsizetype after, Recording& r, qsizetype& start)
{
    return QTest::qWaitFor(
        [&] {
            r = recorder.samples();
            start = firstSound(r);
            return start >= 0 && frameCount(r) - start >= after;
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
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return -1;
    return int(pactl.readAllStandardOutput().count('\n'));
}

// Where the recording from `at` on stops being the looped tone `t`, and what came instead.
QString describeMismatch(const Recording& r, qsizetype at, const Tone& t)
{
    const qsizetype matched = matching(r, at, t);
    const qsizetype silence = skipSilence(r, at + matched) - (at + matched);
    return QStringLiteral("%1 of %2 frames are the tone (loop %3 broke at sample %4, then %5 "
                          "frames of silence)")
        .arg(matched)
        .arg(frameCount(r) - at)
        .arg(matched / t.frames)
        .arg(matched % t.frames)
        .arg(silence);
}

// Whether everything recorded from `at` on is the tone `t` looped from its first sample.
bool isLoopedTone(const Recording& r, qsizetype at, const Tone& t)
{
    return matching(r, at, t) == frameCount(r) - at;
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
    void silences_data();
    void silences();
    void survivesSlowAndRestartedServer();

private:
    std::unique_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseSoundService> m_sound;
};

void PulseSoundServiceTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
             "no sound server: run under scripts/with-test-services.sh");
    for (const char* name : {"st1", "st3", "st5"})
        QVERIFY2(tone(QString::fromLatin1(name)).frames > 0, name);
}

void PulseSoundServiceTest::init()
{
    m_connection = std::make_unique<PulseConnection>("sonaveld test");
    m_sound = std::make_unique<PulseSoundService>(*m_connection);
}

void PulseSoundServiceTest::cleanup()
{
    m_sound.reset();
    m_connection.reset();
}

void PulseSoundServiceTest::loopsSampleExactly()
{
    MonitorRecorder recorder;
    QVERIFY2(recorder.error().isEmpty(), qPrintable(recorder.error()));
    const Tone g = tone(QStringLiteral("st3"));

    m_sound->playLooping(g.file);

    // Two and a half loops: two seams, each would show a gap (silence) or a repeat.
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, g.frames * 5 / 2, heard, start), "the tone was not heard");
    QVERIFY2(isLoopedTone(heard, start, g), qPrintable(describeMismatch(heard, start, g)));
}

void PulseSoundServiceTest::newPlayStartsFromFirstSample_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("A, then G replaces it") << "st5" << "st3";
    QTest::newRow("E, then E again restarts") << "st1" << "st1";
}

void PulseSoundServiceTest::newPlayStartsFromFirstSample()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const Tone one = tone(first);
    const Tone two = tone(second);
    MonitorRecorder recorder;
    QVERIFY2(recorder.error().isEmpty(), qPrintable(recorder.error()));

    m_sound->playLooping(one.file);
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, Rate * 3 / 10, heard, start), "the first tone was not heard");
    const qsizetype playedBefore = recorder.frames() - start;
    m_sound->playLooping(two.file);
    const qsizetype switchedAt = recorder.frames();
    QVERIFY(waitForFrames(recorder, switchedAt + Rate / 2 + two.frames * 3 / 2));
    heard = recorder.samples();

    // The recording must read: the first tone from its first sample on, maybe a little silence,
    // then the second tone from its first sample on, across a seam, to the end. Where exactly
    // the first stopped is found by trying each place it could have.
    const qsizetype firstHeard = matching(heard, start, one);
    QVERIFY2(firstHeard >= playedBefore, qPrintable(describeMismatch(heard, start, one)));
    qsizetype secondStart = -1;
    for (qsizetype end = start + firstHeard; end >= start + playedBefore && secondStart < 0; --end) {
        const qsizetype at = skipSilence(heard, end);
        if (frameCount(heard) - at > two.frames && isLoopedTone(heard, at, two))
            secondStart = at;
    }
    QVERIFY2(secondStart >= 0, "the second tone was not heard from its first sample on, looping");
    // And at once: whatever the old stream had queued was dropped rather than played out. (This
    // also tells a restart of the same tone from its own next loop, which starts at sample 0 too.)
    QVERIFY2(secondStart - switchedAt < Rate / 2,
             qPrintable(QStringLiteral("the switch took %1 frames").arg(secondStart - switchedAt)));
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
    MonitorRecorder recorder;
    QVERIFY2(recorder.error().isEmpty(), qPrintable(recorder.error()));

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

    const qsizetype end = start + matching(heard, start, g);
    QVERIFY2(firstSound(heard, end) < 0, "something other than silence followed the tone");
    QVERIFY2(end - stoppedAt < Rate / 2,
             qPrintable(QStringLiteral("silence came %1 frames late").arg(end - stoppedAt)));
    // Silence is no stream at all, not a stream of zeros.
    QVERIFY(QTest::qWaitFor([] { return playbackStreams() == 0; }, WaitMs));
}

void PulseSoundServiceTest::survivesSlowAndRestartedServer()
{
    const QString control = qEnvironmentVariable("SONAVELD_PULSE_CTL");
    const QString folder = qEnvironmentVariable("SONAVELD_PULSE_DIR");
    QVERIFY2(!control.isEmpty() && !folder.isEmpty(),
             "no server control: run under scripts/with-test-services.sh");
    const Tone e = tone(QStringLiteral("st1"));
    const Tone g = tone(QStringLiteral("st3"));
    const Tone a = tone(QStringLiteral("st5"));
    {
        MonitorRecorder recorder;
        QVERIFY2(recorder.error().isEmpty(), qPrintable(recorder.error()));
        m_sound->playLooping(g.file);
        Recording heard;
        qsizetype start = -1;
        QVERIFY2(waitForSound(recorder, Rate / 10, heard, start), "the tone was not heard");
    }

    // A server that does not answer (stopped by a signal): every call still returns at once.
    // A call that waited for an answer would hang here until the signal below.
    QFile pidFile(folder + QStringLiteral("/pulse.pid"));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const QString pid = QString::fromLatin1(pidFile.readAll().trimmed());
    QCOMPARE(QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-STOP"), pid}), 0);
    QElapsedTimer clock;
    clock.start();
    m_sound->playLooping(a.file);
    m_sound->stop();
    m_sound->playLooping(e.file);
    const qint64 slowMs = clock.elapsed();
    QCOMPARE(QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-CONT"), pid}), 0);
    QVERIFY2(slowMs < 1000, qPrintable(QStringLiteral("calls took %1 ms").arg(slowMs)));

    // No server at all: calls return at once and nothing breaks.
    QCOMPARE(QProcess::execute(control, {QStringLiteral("stop"), folder}), 0);
    clock.restart();
    m_sound->playLooping(a.file);
    m_sound->stop();
    m_sound->playLooping(e.file);
    const qint64 absentMs = clock.elapsed();
    QVERIFY2(absentMs < 1000, qPrintable(QStringLiteral("calls took %1 ms").arg(absentMs)));

    // The server is back: the next play connects again and is heard, from its first sample.
    QCOMPARE(QProcess::execute(control, {QStringLiteral("start"), folder}), 0);
    MonitorRecorder recorder;
    QVERIFY2(recorder.error().isEmpty(), qPrintable(recorder.error()));
    QVERIFY2(playbackStreams() == 0, "a play made while the server was away was carried out");
    m_sound->playLooping(g.file);
    Recording heard;
    qsizetype start = -1;
    QVERIFY2(waitForSound(recorder, g.frames + Rate / 5, heard, start),
             "the tone was not heard after the restart");
    QVERIFY2(isLoopedTone(heard, start, g), qPrintable(describeMismatch(heard, start, g)));
}

QTEST_GUILESS_MAIN(PulseSoundServiceTest)
#include "PulseSoundServiceTest.moc"
