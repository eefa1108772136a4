// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-to-end tests' verdict on a broken recording: a server dropout (whole cycles of
// silence, then the same tone) is told from a fault of the player.

#include "ToneMatch.h"

#include <QTest>

#include <vector>

using namespace sonaveld::harness;

namespace {

// A loop as long as a stored tone's (43700 frames) of a square wave whose half period,
// `halfPeriodMilli` thousandths of a frame, is not a whole number of frames, like the lowest
// strings' tones: no shorter shift repeats it.
std::vector<qint16> squareLoop(size_t halfPeriodMilli)
{
    std::vector<qint16> tone(43700);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = (i * 1000 / halfPeriodMilli) % 2 == 0 ? qint16(2304) : qint16(-2304);
    return tone;
}

void append(std::vector<qint16>& to, const std::vector<qint16>& tone, qint64 phase, qint64 frames)
{
    for (qint64 k = 0; k < frames; ++k)
        to.push_back(tone[size_t((phase + k) % qint64(tone.size()))]);
}

void appendSilence(std::vector<qint16>& to, qint64 frames)
{
    to.insert(to.end(), size_t(frames), 0);
}

} // namespace

class ToneMatchTest : public QObject
{
    Q_OBJECT

private slots:
    void dropoutsToldFromFaults_data();
    void dropoutsToldFromFaults();
};

void ToneMatchTest::dropoutsToldFromFaults_data()
{
    QTest::addColumn<qint64>("brokeAt");   // frames of the tone before the silence
    QTest::addColumn<qint64>("silence");   // frames of silence
    QTest::addColumn<bool>("otherTone");   // after it, another tone instead of this one
    QTest::addColumn<qint64>("toneAfter"); // frames of sound after the silence
    QTest::addColumn<qint64>("muteAfter"); // then silence to the end (a mute)
    QTest::addColumn<bool>("dropout");

    QTest::newRow("a cycle of silence, then the tone to the end")
        << qint64(29696) << qint64(1024) << false << qint64(60000) << qint64(0) << true;
    QTest::newRow("a cycle of silence, then the tone, then the mute within one loop")
        << qint64(29696) << qint64(1024) << false << qint64(10000) << qint64(5000) << true;
    QTest::newRow("a cycle of silence, then another tone")
        << qint64(29696) << qint64(1024) << true << qint64(10000) << qint64(5000) << false;
    QTest::newRow("silence off the server's cycles")
        << qint64(29700) << qint64(1024) << false << qint64(10000) << qint64(5000) << false;
    QTest::newRow("part of a cycle of silence")
        << qint64(29696) << qint64(300) << false << qint64(10000) << qint64(5000) << false;
}

void ToneMatchTest::dropoutsToldFromFaults()
{
    QFETCH(qint64, brokeAt);
    QFETCH(qint64, silence);
    QFETCH(bool, otherTone);
    QFETCH(qint64, toneAfter);
    QFETCH(qint64, muteAfter);
    QFETCH(bool, dropout);

    const std::vector<qint16> tone = squareLoop(401037);
    const std::vector<qint16> other = squareLoop(300000);

    std::vector<qint16> recorded;
    append(recorded, tone, 0, brokeAt);
    appendSilence(recorded, silence);
    // A late graph goes on where it had stopped.
    append(recorded, otherTone ? other : tone, brokeAt, toneAfter);
    appendSilence(recorded, muteAfter);

    const LoopBreak found = findLoopBreak(recorded, 0, tone);
    QCOMPARE(found.at, brokeAt);
    QCOMPARE(found.silence, silence);
    QCOMPARE(isServerDropout(found, qint64(recorded.size()), muteAfter > 0), dropout);
    if (dropout)
        QCOMPARE(found.skipped(qint64(tone.size())), 0);
}

QTEST_GUILESS_MAIN(ToneMatchTest)
#include "ToneMatchTest.moc"
