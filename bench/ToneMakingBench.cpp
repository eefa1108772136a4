// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Making tones for new pitches, in-process: for every string of every listed tuning at every
// reference pitch from 415 to 466 Hz (each distinct frequency once), the time to find the loop
// and to make the whole tone file, per tone colour, with the loops' lengths and how far their
// pitch lies from the wanted one; then the time from choosing a tuning to the six tones made
// ahead on the bank's thread.
//
// Usage: bench_tone_making [rounds of the bank]

#include "BenchStats.h"
#include "Notes.h"
#include "ToneBank.h"
#include "ToneMaker.h"
#include "Tunings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

using namespace sonaveld;
using namespace sonaveld::tones;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(std::lround(share * double(values.size() - 1)))];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int bankRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    std::set<double> frequencies;
    for (int reference = kLowestReferencePitch; reference <= kHighestReferencePitch; ++reference) {
        for (const TuningInfo& tuning : listedTunings()) {
            for (QStringView name : tuning.notes)
                frequencies.insert(parseNote(name)->frequency(reference));
        }
    }
    frequencies.insert(kLowestFrequency);
    frequencies.insert(kHighestFrequency);

    std::printf("%zu distinct frequencies (every string of the 9 tunings at 415..466 Hz, and the "
                "ends of the range)\n\n",
                frequencies.size());
    std::vector<double> search;
    std::vector<double> seconds;
    double worstCents = 0;
    for (double f : frequencies) {
        const auto start = Clock::now();
        const LoopLength loop = toneLoop(f);
        search.push_back(msSince(start));
        seconds.push_back(double(loop.samples) / kToneRate);
        worstCents = std::max(worstCents, std::abs(centsOff(loop, f, kToneRate)));
    }
    std::printf("loop search: median %.3f ms, 95th %.3f ms, max %.3f ms\n", bench::median(search),
                percentile(search, 0.95), bench::maximum(search));
    // The longest search walks every length (no loop comes within tolerance): timed alone, as
    // a single sample of it may have been preempted on a busy machine.
    const double slowest = *std::next(
        frequencies.begin(), std::max_element(search.begin(), search.end()) - search.begin());
    std::vector<double> again;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        toneLoop(slowest);
        again.push_back(msSince(start));
    }
    std::printf("slowest search (%.3f Hz), 21 times: median %.3f ms\n", slowest,
                bench::median(again));
    std::printf("loop length: median %.2f s, 95th %.2f s, max %.2f s; worst pitch %.5f cents\n\n",
                bench::median(seconds), percentile(seconds, 0.95), bench::maximum(seconds),
                worstCents);

    std::printf("%-18s %10s %10s %10s %12s\n", "making a tone", "median", "95th", "max", "size");
    for (ToneColour colour :
         {ToneColour::StoredRecordings, ToneColour::Soft, ToneColour::Plucked}) {
        std::vector<double> times;
        std::vector<double> sizes;
        for (double f : frequencies) {
            const auto start = Clock::now();
            const QByteArray tone = makeTone(f, colour);
            times.push_back(msSince(start));
            sizes.push_back(double(tone.size()) / 1024);
        }
        std::printf("%-18s %7.3f ms %7.3f ms %7.3f ms %8.0f KiB\n",
                    qPrintable(toneColourKey(colour).toString()), bench::median(times),
                    percentile(times, 0.95), bench::maximum(times), bench::median(sizes));
    }

    // A new choice to all six tones ready, on the bank's thread, the GUI thread free meanwhile.
    std::printf("\nchoice -> six tones made ahead (%d rounds, alternating pitches)\n", bankRounds);
    for (ToneColour colour :
         {ToneColour::StoredRecordings, ToneColour::Soft, ToneColour::Plucked}) {
        ToneBank bank;
        QSignalSpy made(&bank, &ToneBank::made);
        std::vector<double> times;
        std::vector<double> onGui;
        for (int round = 0; round < bankRounds; ++round) {
            TunerChoice choice;
            choice.tuning = Tuning::DropD;
            choice.colour = colour;
            choice.referencePitch = round % 2 ? 441 : 439;
            const auto start = Clock::now();
            bank.setChoice(choice);
            onGui.push_back(msSince(start));
            if (!made.wait(10000)) {
                std::fprintf(stderr, "the bank did not make its tones\n");
                return 1;
            }
            times.push_back(msSince(start));
        }
        std::printf("%-18s median %7.2f ms, max %7.2f ms (GUI thread busy: median %.3f ms)\n",
                    qPrintable(toneColourKey(colour).toString()), bench::median(times),
                    bench::maximum(times), bench::median(onGui));
    }
    return 0;
}
