// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The detector as its callers use it: which pitch it hears in synthetic and rendered sounds and
// the program's own tones (within the goal of 0.05 cents where the sound has an exact pitch),
// no reading on silence or noise alone, the same readings whatever the block size, and no
// allocation while listening.

#include "Detector.h"
#include "EqualTemperament.h"
#include "Signals.h"
#include "WaveFileReader.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

using namespace sonaveld::pitch;
using sonaveld::pitch::testing::harmonics;
using sonaveld::pitch::testing::whiteNoise;

// Counts allocations made by this program while `countAllocations` is set.
namespace {
std::atomic<bool> countAllocations{false};
std::atomic<int> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    if (countAllocations)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

std::vector<Reading> hear(const std::vector<float>& samples, double rate = 44100.0,
                          std::size_t block = 441)
{
    Detector detector(rate);
    std::vector<Reading> readings;
    for (std::size_t at = 0; at < samples.size(); at += block) {
        const std::size_t n = std::min(block, samples.size() - at);
        for (const Reading& r : detector.push(std::span(samples).subspan(at, n)))
            readings.push_back(r);
    }
    return readings;
}

// The pitch heard from `from` seconds on, in cents above `hz` (median of the readings), and
// whether every reading there is the same note.
struct Heard
{
    int count = 0;
    double cents = 0.0;
    double worst = 0.0; // the reading farthest from hz, in cents
};

Heard heardAround(const std::vector<Reading>& readings, double hz, double from)
{
    std::vector<double> cents;
    Heard heard;
    for (const Reading& r : readings) {
        if (r.seconds < from)
            continue;
        const double c = 1200.0 * std::log2(r.frequency / hz);
        cents.push_back(c);
        heard.worst = std::max(heard.worst, std::abs(c));
    }
    heard.count = int(cents.size());
    if (!cents.empty()) {
        std::nth_element(cents.begin(), cents.begin() + std::ptrdiff_t(cents.size() / 2),
                         cents.end());
        heard.cents = cents[cents.size() / 2];
    }
    return heard;
}

std::vector<float> withCents(double hz, double cents, const std::vector<double>& amplitudes,
                             double seconds = 1.0, double rate = 44100.0)
{
    return harmonics(hz * std::exp2(cents / 1200.0), amplitudes, seconds, rate);
}

const std::vector<double> Rich{1, 0.7, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1, 0.1};

} // namespace

class DetectorTest : public QObject
{
    Q_OBJECT
private slots:
    void hearsThePitch_data();
    void hearsThePitch();
    void hearsTheProgramsTones_data();
    void hearsTheProgramsTones();
    void noReadingWithoutPitch_data();
    void noReadingWithoutPitch();
    void readingsDoNotDependOnBlockSize();
    void pushAllocatesNothing();
    void resetStartsAgain();
    void refusesImpossibleRanges();
};

void DetectorTest::hearsThePitch_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("hz");        // what it must hear
    QTest::addColumn<double>("tolerance"); // cents

    auto row = [](const char* name, std::vector<float> s, double hz, double rate = 44100.0,
                  double tolerance = 0.05) {
        QTest::newRow(name) << std::move(s) << rate << hz << tolerance;
    };
    row("sine at the lowest pitch, 60 Hz", harmonics(60.0, {0.5}, 1.0), 60.0);
    row("sine, low E", harmonics(82.4069, {0.5}, 1.0), 82.4069);
    row("sine, 1.5 kHz", harmonics(1500.0, {0.5}, 1.0), 1500.0);
    row("rich A2 at 48 kHz", harmonics(110.0, Rich, 1.0, 48000.0), 110.0, 48000.0);
    row("rich D3 7.3 cents sharp", withCents(146.8324, 7.3, Rich),
        146.8324 * std::exp2(7.3 / 1200));
    row("rich B3 12 cents flat", withCents(246.9417, -12.0, Rich), 246.9417 * std::exp2(-0.01));
    row("weak fundamental", harmonics(98.0, {0.05, 1.0, 0.8, 0.5, 0.3}, 1.0), 98.0);
    row("missing fundamental", harmonics(98.0, {0.0, 1.0, 0.8, 0.5, 0.3}, 1.0), 98.0);
    row("strong second harmonic", harmonics(82.4069, {0.3, 1.0, 0.2, 0.3}, 1.0), 82.4069);
    row("quiet (-50 dB)", harmonics(196.0, {0.003, 0.002}, 1.0), 196.0);

    std::vector<float> clipped = harmonics(110.0, Rich, 1.0);
    for (float& x : clipped)
        x = std::clamp(x * 4.0f, -1.0f, 1.0f);
    row("clipped hard", clipped, 110.0);

    std::vector<float> offset = harmonics(196.0, Rich, 1.0);
    for (float& x : offset)
        x = 0.3f * x + 0.4f;
    row("DC offset", offset, 196.0);

    // A string's decaying note with a little noise: the pitch holds to a tenth of a cent.
    std::vector<float> decaying = harmonics(110.0, Rich, 1.5);
    const std::vector<float> noise = whiteNoise(1.5, 0.001);
    for (std::size_t i = 0; i < decaying.size(); ++i)
        decaying[i] = decaying[i] * float(0.4 * std::exp(-double(i) / 44100.0)) + noise[i];
    row("decaying, noise at -60 dB", decaying, 110.0, 44100.0, 0.1);
}

void DetectorTest::hearsThePitch()
{
    QFETCH(std::vector<float>, samples);
    QFETCH(double, rate);
    QFETCH(double, hz);
    QFETCH(double, tolerance);
    const std::vector<Reading> readings = hear(samples, rate);
    const Heard heard = heardAround(readings, hz, 0.2);
    QVERIFY2(heard.count > 50, qPrintable(QString::number(heard.count)));
    QVERIFY2(std::abs(heard.cents) < tolerance, qPrintable(QString::number(heard.cents)));
    // No reading anywhere strays to another note, from the first one on.
    QVERIFY2(heardAround(readings, hz, 0.0).worst < 50.0,
             qPrintable(QString::number(heardAround(readings, hz, 0.0).worst)));
}

void DetectorTest::hearsTheProgramsTones_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("hz");
    const double hz[] = {329.63, 246.94, 196.00, 146.83, 110.00, 82.41};
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QStringLiteral("ST%1").arg(n)))
            << QStringLiteral(SONAVELD_TONE_DIR "/ST%1").arg(n) << hz[n - 1];
}

void DetectorTest::hearsTheProgramsTones()
{
    // 8-bit square waves whose edges fall on whole samples: their pitch is exact only on
    // average, so a reading may be off by a fraction of a cent, but never by a note.
    QFETCH(QString, file);
    QFETCH(double, hz);
    int rate = 0;
    std::string error;
    std::vector<float> tone = sonaveld::wavefile::readMonoFile(file.toStdString(), rate, error);
    QVERIFY2(error.empty(), error.c_str());
    // Looped, as the player plays it.
    const std::size_t once = tone.size();
    for (int i = 0; i < 2; ++i)
        tone.insert(tone.end(), tone.begin(), tone.begin() + std::ptrdiff_t(once));
    const std::vector<Reading> readings = hear(tone, rate);
    const Heard heard = heardAround(readings, hz, 0.1);
    QVERIFY(heard.count > 200);
    QVERIFY2(std::abs(heard.cents) < 0.5, qPrintable(QString::number(heard.cents)));
    QVERIFY2(heardAround(readings, hz, 0.0).worst < 2.0,
             qPrintable(QString::number(heardAround(readings, hz, 0.0).worst)));
}

void DetectorTest::noReadingWithoutPitch_data()
{
    QTest::addColumn<std::vector<float>>("samples");
    QTest::newRow("silence") << std::vector<float>(44100, 0.0f);
    QTest::newRow("near silence") << whiteNoise(1.0, 1e-5);
    QTest::newRow("white noise") << whiteNoise(2.0, 0.1);
    QTest::newRow("loud white noise") << whiteNoise(2.0, 0.5);
    // Brown noise (integrated white): most of its power low, where the strings are.
    std::vector<float> brown = whiteNoise(2.0, 0.1);
    double level = 0.0;
    for (float& x : brown) {
        level = 0.995 * level + x;
        x = float(level * 0.1);
    }
    QTest::newRow("brown noise") << brown;
    std::vector<float> dc(44100, 0.5f);
    QTest::newRow("DC alone") << dc;
    std::vector<float> broken(44100, std::numeric_limits<float>::quiet_NaN());
    QTest::newRow("not-a-number samples") << broken;
}

void DetectorTest::noReadingWithoutPitch()
{
    QFETCH(std::vector<float>, samples);
    const std::vector<Reading> readings = hear(samples);
    QVERIFY2(readings.empty(),
             qPrintable(readings.empty() ? QString() : QString::number(readings[0].frequency)));
}

void DetectorTest::readingsDoNotDependOnBlockSize()
{
    const std::vector<float> note = withCents(110.0, 3.0, Rich, 0.5);
    const std::vector<Reading> whole = hear(note, 44100.0, note.size());
    const std::vector<Reading> single = hear(note, 44100.0, 1);
    const std::vector<Reading> odd = hear(note, 44100.0, 333);
    QVERIFY(whole.size() > 20);
    QCOMPARE(single.size(), whole.size());
    QCOMPARE(odd.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        QCOMPARE(single[i].seconds, whole[i].seconds);
        QCOMPARE(single[i].frequency, whole[i].frequency);
        QCOMPARE(odd[i].frequency, whole[i].frequency);
    }
    // Readings come at the end of the samples they were made from, one hop apart.
    Detector detector(44100.0);
    QCOMPARE(whole[1].seconds - whole[0].seconds, detector.hopSize() / 44100.0);
}

void DetectorTest::pushAllocatesNothing()
{
    // Silence, noise, a note coming and going: every path of the analysis, in blocks of 10 ms.
    std::vector<float> input = std::vector<float>(22050, 0.0f);
    const std::vector<float> note = withCents(82.41, 0.0, Rich, 1.0);
    const std::vector<float> noise = whiteNoise(0.5, 0.1);
    input.insert(input.end(), note.begin(), note.end());
    input.insert(input.end(), noise.begin(), noise.end());
    Detector detector(48000.0);
    int readings = 0;
    allocations = 0;
    countAllocations = true;
    for (std::size_t at = 0; at + 480 <= input.size(); at += 480)
        readings += int(detector.push(std::span(input).subspan(at, 480)).size());
    countAllocations = false;
    QCOMPARE(allocations.load(), 0);
    QVERIFY(readings > 50);
}

void DetectorTest::resetStartsAgain()
{
    const std::vector<float> note = harmonics(220.0, Rich, 0.5);
    Detector detector(44100.0);
    const double firstTime = detector.push(note).front().seconds;
    detector.push(std::vector<float>(22050, 0.0f));
    detector.reset();
    const std::span<const Reading> again = detector.push(note);
    QVERIFY(!again.empty());
    QCOMPARE(again.front().seconds, firstTime);
}

void DetectorTest::refusesImpossibleRanges()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Detector(44100.0, 500.0, 100.0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Detector(8000.0, 60.0, 1500.0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Detector(0.0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Detector(44100.0, 0.0, 1500.0));
}

QTEST_GUILESS_MAIN(DetectorTest)
#include "DetectorTest.moc"
