// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tones made for any pitch: heard as the player loops them, their pitch is measured from
// the samples, and the seam is looked at sample by sample.

#include "ToneMaker.h"
#include "Notes.h"
#include "ResourceCatalog.h"
#include "RiffWave.h"
#include "ToneBank.h"
#include "Tunings.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>

using namespace sonaveld;
using namespace sonaveld::tones;

Q_DECLARE_METATYPE(sonaveld::tones::ToneColour)

namespace {

// The samples of a tone file as numbers around 0 (8-bit ones scaled to 16 bits, as played).
std::vector<double> samplesOf(const QByteArray& file)
{
    const std::optional<RiffWave> wave = RiffWave::read(file);
    if (!wave || wave->channels() != 1 || wave->sampleRate() != kToneRate)
        return {};
    const QByteArrayView bytes = wave->samples();
    std::vector<double> out;
    out.reserve(size_t(wave->frameCount()));
    for (qsizetype i = 0; i < wave->frameCount(); ++i) {
        out.push_back(wave->bitsPerSample() == 8
                          ? (int(quint8(bytes[i])) - 128) * 256.0
                          : double(qFromLittleEndian<qint16>(bytes.data() + 2 * i)));
    }
    return out;
}

// The frequency of the fundamental of `loop` played over and over for 20 seconds, measured
// near `expected`: the phase of the fundamental in consecutive half-second windows (Hann), and
// a straight line fitted through the phases; its slope is the distance from `expected`.
double measuredFrequency(const std::vector<double>& loop, double expected)
{
    const qint64 window = kToneRate / 2;
    const int windows = 40;
    std::vector<double> phases;
    double unwrapped = 0;
    for (int w = 0; w < windows; ++w) {
        std::complex<double> sum;
        const qint64 first = qint64(w) * window;
        // The phasor is started exactly at each window and turned sample by sample.
        const double turn = 2 * std::numbers::pi * expected / kToneRate;
        std::complex<double> phasor = std::polar(1.0, -turn * double(first));
        const std::complex<double> step = std::polar(1.0, -turn);
        for (qint64 i = 0; i < window; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / window);
            sum += loop[size_t((first + i) % qint64(loop.size()))] * hann * phasor;
            phasor *= step;
        }
        const double phase = std::arg(sum);
        if (!phases.empty()) {
            double delta = phase - std::remainder(unwrapped, 2 * std::numbers::pi);
            delta = std::remainder(delta, 2 * std::numbers::pi);
            unwrapped += delta;
        } else {
            unwrapped = phase;
        }
        phases.push_back(unwrapped);
    }
    double meanX = (windows - 1) / 2.0;
    double meanY = 0;
    for (double p : phases)
        meanY += p / windows;
    double sxy = 0;
    double sxx = 0;
    for (int w = 0; w < windows; ++w) {
        sxy += (w - meanX) * (phases[size_t(w)] - meanY);
        sxx += (w - meanX) * (w - meanX);
    }
    const double radiansPerWindow = sxy / sxx;
    return expected + radiansPerWindow * kToneRate / (2 * std::numbers::pi * window);
}

double cents(double frequency, double reference)
{
    return 1200.0 * std::log2(frequency / reference);
}

} // namespace

class ToneMakerTest : public QObject
{
    Q_OBJECT
private slots:
    void pitchAndSeam_data();
    void pitchAndSeam();
    void squareWaveFollowsTheStoredRule();
    void measurementSeesAHundredthOfACent();
    void bankPlaysStoredRecordingsByDefault();
    void bankMakesAheadAndKeepsUnchangedStrings();
};

void ToneMakerTest::pitchAndSeam_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<ToneColour>("colour");

    // Every string of every listed tuning at the lowest, the usual and the highest reference
    // pitch a player meets (notes shared by several tunings once), and the ends of the range.
    std::map<QString, double> pitches;
    for (int reference : {415, 440, 466}) {
        for (const TuningInfo& tuning : listedTunings()) {
            for (QStringView name : tuning.notes) {
                const Note note = *parseNote(name);
                pitches[QStringLiteral("%1 at %2").arg(note.name).arg(reference)] =
                    note.frequency(reference);
            }
        }
    }
    pitches[QStringLiteral("lowest")] = kLowestFrequency;
    pitches[QStringLiteral("highest")] = kHighestFrequency;
    for (ToneColour colour :
         {ToneColour::StoredRecordings, ToneColour::Soft, ToneColour::Plucked}) {
        for (const auto& [name, frequency] : pitches) {
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(toneColourKey(colour).toString()))
                << frequency << colour;
        }
    }
}

void ToneMakerTest::pitchAndSeam()
{
    QFETCH(double, frequency);
    QFETCH(ToneColour, colour);
    const QByteArray file = makeTone(frequency, colour);
    const std::optional<RiffWave> wave = RiffWave::read(file);
    QVERIFY(wave);
    QCOMPARE(wave->bitsPerSample(), colour == ToneColour::StoredRecordings ? 8 : 16);
    const std::vector<double> loop = samplesOf(file);
    QVERIFY(qint64(loop.size()) >= kShortestLoop && qint64(loop.size()) <= kLongestLoop);

    const double off = cents(measuredFrequency(loop, frequency), frequency);
    QVERIFY2(std::abs(off) < 0.01, qPrintable(QStringLiteral("%1 cents off").arg(off)));

    // The seam: looped, the wave goes on as anywhere inside the loop.
    if (colour == ToneColour::StoredRecordings) {
        // Only the two levels; every half-period, the two across the seam included, is as long
        // as the others or one sample longer.
        std::vector<double> twice(loop);
        twice.insert(twice.end(), loop.begin(), loop.end());
        std::set<qint64> runs;
        qint64 run = 1;
        for (size_t i = 1; i < twice.size(); ++i) {
            QVERIFY(twice[i] == 9 * 256 || twice[i] == -9 * 256);
            if (twice[i] == twice[i - 1]) {
                ++run;
                continue;
            }
            if (i - run > 0) // the first run may be cut short by the start
                runs.insert(run);
            run = 1;
        }
        QVERIFY2(runs.size() <= 2 && *runs.rbegin() - *runs.begin() <= 1,
                 qPrintable(QStringLiteral("half-periods of %1 to %2 samples")
                                .arg(*runs.begin())
                                .arg(*runs.rbegin())));
        QCOMPARE(loop.front(), 9 * 256.0);
        QCOMPARE(loop.back(), -9 * 256.0);
    } else {
        // The step from the last sample to the first is no larger than the largest step inside,
        // and the slope does not turn there: the sample before the first follows from the two
        // after it as elsewhere.
        double largestStep = 0;
        for (size_t i = 1; i < loop.size(); ++i)
            largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
        QVERIFY(std::abs(loop.front() - loop.back()) <= largestStep);
        const double curvature = loop.back() - 2 * loop[0] + loop[1];
        double largestCurvature = 0;
        for (size_t i = 1; i + 1 < loop.size(); ++i)
            largestCurvature =
                std::max(largestCurvature, std::abs(loop[i - 1] - 2 * loop[i] + loop[i + 1]));
        QVERIFY2(std::abs(curvature) <= largestCurvature + 1,
                 qPrintable(QStringLiteral("bend of %1 at the seam, at most %2 inside")
                                .arg(curvature)
                                .arg(largestCurvature)));
    }
}

void ToneMakerTest::squareWaveFollowsTheStoredRule()
{
    // 196 Hz is a whole number of periods per second: the tone made for it is the stored G
    // string's rule for the same frequency, so its samples are ST3's, and go on past ST3's end.
    const std::optional<RiffWave> stored = RiffWave::read(ResourceCatalog::find(u"WAVE", u"st3"));
    const QByteArray made = makeTone(196.0, ToneColour::StoredRecordings);
    const std::optional<RiffWave> wave = RiffWave::read(made);
    QVERIFY(stored && wave);
    QCOMPARE(wave->sampleRate(), 44100);
    QCOMPARE(wave->channels(), 1);
    QCOMPARE(wave->frameCount(), 44100); // 196 periods in one second
    QCOMPARE(wave->samples().first(stored->frameCount()), stored->samples());
}

void ToneMakerTest::measurementSeesAHundredthOfACent()
{
    // The yardstick itself: a sine 0.012 cents sharp of its label, 20 seconds of it (never
    // looped), must be caught as such.
    const double frequency = 82.41;
    const double sharp = frequency * std::exp2(0.012 / 1200);
    std::vector<double> samples(size_t(20 * kToneRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 1000 * std::sin(2 * std::numbers::pi * sharp * double(i) / kToneRate);
    const double off = cents(measuredFrequency(samples, frequency), frequency);
    QVERIFY2(std::abs(off - 0.012) < 0.0005, qPrintable(QString::number(off)));
}

void ToneMakerTest::bankPlaysStoredRecordingsByDefault()
{
    ToneBank bank;
    QVERIFY(bank.usesStoredTones());
    for (int string = 1; string <= 6; ++string)
        QVERIFY(bank.tone(string).isEmpty());
    // Standard tuning at 440 Hz in another colour is made, as is any other pitch.
    TunerChoice soft;
    soft.colour = ToneColour::Soft;
    bank.setChoice(soft);
    QVERIFY(!bank.usesStoredTones());
    QVERIFY(!bank.tone(6).isEmpty());
    bank.setChoice(TunerChoice{});
    QVERIFY(bank.usesStoredTones());
    QVERIFY(bank.tone(6).isEmpty());
}

void ToneMakerTest::bankMakesAheadAndKeepsUnchangedStrings()
{
    ToneBank bank;
    QSignalSpy made(&bank, &ToneBank::made);
    TunerChoice standard;
    standard.referencePitch = 442;
    bank.setChoice(standard);
    QVERIFY(made.wait(10000));
    const QByteArray low = bank.tone(6);
    const QByteArray high = bank.tone(1);
    // Drop D changes string 6 only: the other tones are the very same bytes.
    TunerChoice dropD = standard;
    dropD.tuning = Tuning::DropD;
    bank.setChoice(dropD);
    QVERIFY(made.wait(10000));
    QCOMPARE(bank.tone(1).constData(), high.constData());
    QVERIFY(bank.tone(6) != low);
    const std::optional<RiffWave> d2 = RiffWave::read(bank.tone(6));
    QVERIFY(d2);
    // A click before the thread is done gets its tone at once, the one it would have made.
    TunerChoice plucked = dropD;
    plucked.colour = ToneColour::Plucked;
    bank.setChoice(plucked);
    QCOMPARE(bank.tone(6), makeTone(parseNote(u"D2")->frequency(442), ToneColour::Plucked));
}

QTEST_GUILESS_MAIN(ToneMakerTest)
#include "ToneMakerTest.moc"
