// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pitch engine's stages one by one, on tiny synthetic signals: correlation and its
// normalisation, the peak choice and its parabola, the octave check, the exact maximum at a
// fractional lag, the smoothing of estimates, and the note names.

#include "Correlation.h"
#include "EqualTemperament.h"
#include "OctaveCheck.h"
#include "PeakPicking.h"
#include "PeriodRefinement.h"
#include "ReadingSmoother.h"
#include "RealFft.h"
#include "Signals.h"

#include <QTest>

#include <cmath>

using namespace sonaveld::pitch;
using sonaveld::pitch::testing::harmonics;

namespace {

// The curves of a frame, as the detector makes them.
std::vector<float> nsdfOf(const std::vector<float>& frame, std::size_t lags)
{
    RealFft fft(2 * frame.size());
    std::vector<float> acf(lags), nsdf(lags);
    autocorrelation(frame, fft, acf);
    normalizedSquareDifference(frame, acf, nsdf);
    return nsdf;
}

} // namespace

class PitchStagesTest : public QObject
{
    Q_OBJECT
private slots:
    void autocorrelationIsTheDirectSum();
    void normalisedDifferenceIsOneWhereTheFrameRepeats();
    void parabolaFindsTheVertex();
    void peakChoice_data();
    void peakChoice();
    void octaveCheckTakesTheTruePeriod();
    void refinementFindsFractionalPeriods_data();
    void refinementFindsFractionalPeriods();
    void smootherConfirmsFollowsAndForgets();
    void notes_data();
    void notes();
};

void PitchStagesTest::autocorrelationIsTheDirectSum()
{
    const std::vector<float> frame{1, -2, 3, 0.5f, -1, 2, 0, 1};
    RealFft fft(16);
    std::vector<float> acf(6);
    autocorrelation(frame, fft, acf);
    for (std::size_t lag = 0; lag < acf.size(); ++lag) {
        double direct = 0.0;
        for (std::size_t n = 0; n + lag < frame.size(); ++n)
            direct += frame[n] * frame[n + lag];
        QVERIFY2(std::abs(acf[lag] - direct) < 1e-4, qPrintable(QString::number(lag)));
    }
}

void PitchStagesTest::normalisedDifferenceIsOneWhereTheFrameRepeats()
{
    // Period 8 exactly: 1 at lags 8 and 16, -1 at 4 (the sine repeats inverted).
    const std::vector<float> sine = harmonics(44100.0 / 8.0, {1.0}, 64.0 / 44100.0);
    const std::vector<float> nsdf = nsdfOf(sine, 20);
    QCOMPARE_GT(nsdf[8], 0.9999f);
    QCOMPARE_GT(nsdf[16], 0.9999f);
    QCOMPARE_LT(nsdf[4], -0.9999f);
    QCOMPARE(nsdf[0], 1.0f);
    // Silence: no period, and no division by zero.
    const std::vector<float> silent = nsdfOf(std::vector<float>(64, 0.0f), 20);
    QVERIFY(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.0f; }));
}

void PitchStagesTest::parabolaFindsTheVertex()
{
    // y = 5 - 2 (x - 0.3)^2 at x = -1, 0, 1.
    auto y = [](double x) { return 5.0 - 2.0 * (x - 0.3) * (x - 0.3); };
    const Peak p = parabolicPeak(y(-1), y(0), y(1));
    QCOMPARE_LT(std::abs(p.position - 0.3), 1e-12);
    QCOMPARE_LT(std::abs(p.value - 5.0), 1e-12);
    QCOMPARE(parabolicPeak(1, 1, 1).position, 0.0); // flat: no vertex
}

void PitchStagesTest::peakChoice_data()
{
    QTest::addColumn<std::vector<double>>("amplitudes");
    QTest::newRow("sine") << std::vector<double>{1.0};
    QTest::newRow("strong second harmonic") << std::vector<double>{0.3, 1.0, 0.2};
    QTest::newRow("missing fundamental") << std::vector<double>{0.0, 1.0, 0.8, 0.6, 0.4};
    QTest::newRow("sawtooth-like") << std::vector<double>{1, 0.5, 0.33, 0.25, 0.2, 0.17, 0.14};
}

void PitchStagesTest::peakChoice()
{
    // 110 Hz: a period of 400.9 samples; the window holds five.
    QFETCH(std::vector<double>, amplitudes);
    const std::vector<float> frame = harmonics(110.0, amplitudes, 2048.0 / 44100.0);
    const std::vector<float> nsdf = nsdfOf(frame, 800);
    const std::optional<Peak> peak = pickPeriodPeak(nsdf, 29, 0.9);
    QVERIFY(peak);
    QCOMPARE_LT(std::abs(peak->position - 44100.0 / 110.0), 0.5);
    QCOMPARE_GT(peak->value, 0.9);
    // Nothing below the shortest lag counts, and a curve without a period has no peak.
    QVERIFY(!pickPeriodPeak(nsdf, 450, 0.9) || pickPeriodPeak(nsdf, 450, 0.9)->position > 450);
    QVERIFY(!pickPeriodPeak(nsdfOf(std::vector<float>(2048, 0.0f), 800), 29, 0.9));
}

void PitchStagesTest::octaveCheckTakesTheTruePeriod()
{
    // Odd partials faint: the half period nearly repeats, the full one does.
    const std::vector<float> frame = harmonics(100.0, {0.15, 1.0, 0.1, 0.5}, 2048.0 / 44100.0);
    const std::vector<float> nsdf = nsdfOf(frame, 900);
    const double period = 441.0;
    const std::optional<Peak> half = peakNear(nsdf, period / 2, 4);
    QVERIFY(half);
    const Peak checked = octaveCheck(nsdf, *half, 0.03);
    QCOMPARE_LT(std::abs(checked.position - period), 0.5);
    // The true period stays.
    const std::optional<Peak> full = peakNear(nsdf, period, 4);
    QVERIFY(full);
    QCOMPARE(octaveCheck(nsdf, *full, 0.03).position, full->position);
}

void PitchStagesTest::refinementFindsFractionalPeriods_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<std::vector<double>>("amplitudes");
    const std::vector<double> rich{1, 0.7, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1, 0.1};
    QTest::newRow("E2 rich") << 82.4069 << rich;
    QTest::newRow("A2 sine") << 110.0 << std::vector<double>{1.0};
    QTest::newRow("E4 rich") << 329.6276 << rich;
    QTest::newRow("1.5 kHz") << 1500.0 << std::vector<double>{1.0, 0.5};
}

void PitchStagesTest::refinementFindsFractionalPeriods()
{
    QFETCH(double, hz);
    QFETCH(std::vector<double>, amplitudes);
    const std::vector<float> frame = harmonics(hz, amplitudes, 2048.0 / 44100.0);
    const double period = 44100.0 / hz;
    const std::vector<float> nsdf = nsdfOf(frame, std::size_t(period) + 3);
    const std::optional<Peak> coarse = peakNear(nsdf, period, 3);
    QVERIFY(coarse);
    const Peak exact = refinePeriod(frame, coarse->position);
    // 0.01 cents of the period; the parabola through whole lags misses by much more.
    const double cents = 1200.0 * std::log2(exact.position / period);
    QVERIFY2(std::abs(cents) < 0.01, qPrintable(QString::number(cents)));
    QCOMPARE_GT(exact.value, 0.99999);
    // Started a few samples off, the search walks to the same maximum.
    QCOMPARE_LT(std::abs(refinePeriod(frame, std::round(period) + 3.0).position - exact.position),
                1e-3);
}

void PitchStagesTest::smootherConfirmsFollowsAndForgets()
{
    ReadingSmoother::Settings settings;
    settings.averaged = 4;
    settings.fast = 2;
    settings.followCents = 1.5;
    settings.confirm = 3;
    settings.holdGaps = 2;
    ReadingSmoother smoother(settings);
    double t = 0.0;
    auto add = [&](double hz) { return smoother.add({t += 0.01, hz, 0.95}); };

    // A new note shows on its third estimate in a row.
    QVERIFY(!add(110.0));
    QVERIFY(!add(110.0));
    QVERIFY(add(110.0));
    // The mean of the latest four steadies the needle.
    add(110.0);
    const auto mean = add(110.0 * std::exp2(0.4 / 1200.0));
    QVERIFY(mean);
    QCOMPARE_LT(std::abs(1200.0 * std::log2(mean->frequency / 110.0) - 0.1), 1e-9);
    // An octave slip for one estimate never reaches the needle.
    QVERIFY(!add(220.0));
    QVERIFY(add(110.0));
    // A real move of a few cents is followed at once, not averaged away.
    add(110.0 * std::exp2(5.0 / 1200.0));
    const auto moved = add(110.0 * std::exp2(5.0 / 1200.0));
    QVERIFY(moved);
    QCOMPARE_LT(std::abs(1200.0 * std::log2(moved->frequency / 110.0) - 5.0), 1e-9);
    // While the newest periods alone hear the pitch far away, the needle shows them at once.
    const double up = 110.0 * std::exp2(25.0 / 1200.0);
    const auto jumped = smoother.add({t += 0.01, 110.0 * std::exp2(5.0 / 1200.0), 0.95}, up);
    QVERIFY(jumped);
    QCOMPARE(jumped->frequency, up);
    // Gaps end the note: it must be confirmed again.
    for (int i = 0; i < 3; ++i)
        smoother.gap();
    QVERIFY(!add(110.0));
}

void PitchStagesTest::notes_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("midi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("cents");
    QTest::newRow("A4") << 440.0 << 69 << "A4" << 0.0;
    QTest::newRow("low E, 3 cents flat")
        << 82.4069 * std::exp2(-3.0 / 1200.0) << 40 << "E2" << -3.0;
    QTest::newRow("C#3 sharp") << 138.5913 * std::exp2(49.0 / 1200.0) << 49 << "C#3" << 49.0;
    QTest::newRow("rounds to the upper note")
        << 440.0 * std::exp2(51.0 / 1200.0) << 70 << "A#4" << -49.0;
    QTest::newRow("C-1") << 8.1758 << 0 << "C-1" << 0.0;
}

void PitchStagesTest::notes()
{
    QFETCH(double, hz);
    QFETCH(int, midi);
    QFETCH(QString, name);
    QFETCH(double, cents);
    const Note note = nearestNote(hz);
    QCOMPARE(note.midi, midi);
    QCOMPARE_LT(std::abs(note.cents - cents), 0.01);
    QCOMPARE(QString::fromStdString(noteName(midi)), name);
    QCOMPARE_LT(std::abs(noteFrequency(note.midi) * std::exp2(note.cents / 1200.0) - hz), 1e-9);
    // A reference pitch other than 440 Hz moves every note with it.
    QCOMPARE(nearestNote(hz * 442.0 / 440.0, 442.0).midi, midi);
    QVERIFY(std::isnan(nearestNote(0.0).cents));
    QVERIFY(std::isnan(nearestNote(-1.0).cents));
}

QTEST_GUILESS_MAIN(PitchStagesTest)
#include "PitchStagesTest.moc"
