// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six compiled-in reference tones, checked byte by byte against their published table.

#include "ResourceCatalog.h"

#include <QTest>
#include <QtEndian>

#include <cmath>

using sonaveld::ResourceCatalog;

namespace {

quint32 le32(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.data() + at);
}

quint16 le16(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.data() + at);
}

} // namespace

class ToneFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void samplesFollowTheRule_data() { layout_data(); }
    void samplesFollowTheRule();
    void lookupIgnoresCase();
    void unknownNamesFindNothing();
};

void ToneFilesTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("periods");
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("pad");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("shortHalf");

    QTest::newRow("ST1 E4") << "st1" << 329.63 << 329 << 44016 << false << 44132 << 66;
    QTest::newRow("ST2 B3") << "st2" << 246.94 << 246 << 43933 << true << 44050 << 89;
    QTest::newRow("ST3 G3") << "st3" << 196.00 << 195 << 43875 << true << 43992 << 112;
    QTest::newRow("ST4 D3") << "st4" << 146.83 << 146 << 43851 << true << 43968 << 150;
    QTest::newRow("ST5 A2") << "st5" << 110.00 << 109 << 43700 << false << 43816 << 200;
    QTest::newRow("ST6 E2") << "st6" << 82.41 << 82 << 43881 << true << 43998 << 267;
}

void ToneFilesTest::layout()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    QFETCH(bool, pad);
    QFETCH(int, fileSize);

    const QByteArrayView f = ResourceCatalog::find(u"WAVE", name);
    QCOMPARE(f.size(), fileSize);
    QCOMPARE(f.first(4), QByteArrayView("RIFF"));
    QCOMPARE(le32(f, 4), quint32(fileSize - 8));
    QCOMPARE(f.sliced(8, 8), QByteArrayView("WAVEfmt "));
    QCOMPARE(le32(f, 16), 16u);
    QCOMPARE(le16(f, 20), 1); // PCM
    QCOMPARE(le16(f, 22), 1); // mono
    QCOMPARE(le32(f, 24), 44100u);
    QCOMPARE(le32(f, 28), 44100u);
    QCOMPARE(le16(f, 32), 1);
    QCOMPARE(le16(f, 34), 8);
    QCOMPARE(f.sliced(36, 4), QByteArrayView("data"));
    QCOMPARE(le32(f, 40), quint32(samples));

    const qsizetype listAt = 44 + samples + (pad ? 1 : 0);
    QCOMPARE(samples % 2 == 1, pad);
    if (pad)
        QCOMPARE(f[44 + samples], '\0');
    QCOMPARE(f.size() - listAt, 72);
    QCOMPARE(f.sliced(listAt, 4), QByteArrayView("LIST"));
    QCOMPARE(le32(f, listAt + 4), 64u);
    QCOMPARE(f.sliced(listAt + 8, 4), QByteArrayView("INFO"));
    const QByteArrayView info = f.sliced(listAt + 12);
    QVERIFY(info.indexOf(QByteArrayView("ISFT")) >= 0);
    QVERIFY(info.indexOf(QByteArrayView("IENG\x02\0\0\0 \0", 10)) >= 0);
    QVERIFY(info.indexOf(QByteArrayView("2006-05-20")) >= 0);

    const double seconds = samples / 44100.0;
    QVERIFY(seconds > 0.990 && seconds < 0.999);
}

void ToneFilesTest::samplesFollowTheRule()
{
    QFETCH(QString, name);
    QFETCH(double, frequency);
    QFETCH(int, periods);
    QFETCH(int, samples);
    QFETCH(int, shortHalf);

    const QByteArrayView data = ResourceCatalog::find(u"WAVE", name).sliced(44, samples);

    // Only the two levels, 9 steps either side of silence; high first, low last.
    QCOMPARE(quint8(data.front()), 137);
    QCOMPARE(quint8(data.back()), 119);
    for (char c : data)
        QVERIFY(quint8(c) == 137 || quint8(c) == 119);

    // Half-periods: exactly 2 × periods runs, each of the two neighbouring lengths.
    QList<int> runs;
    int run = 1;
    for (qsizetype i = 1; i < data.size(); ++i) {
        if (data[i] == data[i - 1]) {
            ++run;
        } else {
            runs.push_back(run);
            run = 1;
        }
    }
    runs.push_back(run);
    QCOMPARE(runs.size(), 2 * periods);
    for (int r : std::as_const(runs))
        QVERIFY2(r == shortHalf || r == shortHalf + 1, qPrintable(QString::number(r)));

    // The stored samples, from the rule: high where floor(2 f i / 44100) is even. Where a
    // boundary falls exactly on a sample of the 110 Hz tone, the sample keeps the value of the
    // half-period that ends there.
    const qint64 centiHertz = qRound64(frequency * 100);
    int exceptions = 0;
    for (qint64 i = 0; i < samples; ++i) {
        qint64 half = (2 * centiHertz * i) / 4410000;
        if (centiHertz == 11000 && i > 0 && (2 * centiHertz * i) % 4410000 == 0) {
            --half;
            ++exceptions;
        }
        const int expected = half % 2 == 0 ? 137 : 119;
        if (quint8(data[i]) != expected)
            QFAIL(qPrintable(QStringLiteral("sample %1 is %2").arg(i).arg(quint8(data[i]))));
    }
    QCOMPARE(exceptions, name == u"st5" ? 19 : 0);

    // Looping: the seam continues the wave, the last half-period is the low one and the
    // first the high one, and neither is cut short.
    QVERIFY(runs.front() >= shortHalf && runs.back() >= shortHalf);
    QVERIFY(std::abs(samples * frequency / 44100.0 - periods) < 0.05);
}

void ToneFilesTest::lookupIgnoresCase()
{
    const QByteArrayView upper = ResourceCatalog::find(u"WAVE", u"ST3");
    QVERIFY(!upper.isEmpty());
    QCOMPARE(ResourceCatalog::find(u"wave", u"st3").data(), upper.data());
    QCOMPARE(ResourceCatalog::find(u"Wave", u"St3").data(), upper.data());
}

void ToneFilesTest::unknownNamesFindNothing()
{
    QVERIFY(ResourceCatalog::find(u"WAVE", u"st0").isEmpty());
    QVERIFY(ResourceCatalog::find(u"WAVE", u"st7").isEmpty());
    QVERIFY(ResourceCatalog::find(u"WAVE", u"").isEmpty());
    QVERIFY(ResourceCatalog::find(u"WAVE", u"../WAVE/ST1").isEmpty());
    QVERIFY(ResourceCatalog::find(u"PNG", u"st1").isEmpty());
}

QTEST_GUILESS_MAIN(ToneFilesTest)
#include "ToneFilesTest.moc"
