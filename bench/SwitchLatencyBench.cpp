// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Switch latency of the tone player: from the play call (in-process, PulseSoundService) or from
// the click on a string button (the real executable, clicked with xdotool; timed from the
// release, where a click takes effect) to the first sample of the new tone on the null sink's
// monitor, over many switches between ST3 and ST5.
//
// Usage: bench_switch_latency [call|click] [switches] [monitor fragment in frames]
// Needs PULSE_SERVER with the null sink "tuner" (and DISPLAY for "click"): run it under
// scripts/with-test-services.sh.

#include "BenchLoop.h"
#include "BenchStats.h"
#include "Desktop.h"
#include "MonitorRecorder.h"
#include "PulseConnection.h"
#include "PulseSoundService.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ToneMatch.h"
#include "Tools.h"
#include "TunerProcess.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

using namespace sonaveld;
using namespace sonaveld::harness;
using Clock = MonitorRecorder::Clock;

namespace {

constexpr qint64 kRate = 44100;
// Samples that must follow the onset before it counts: long enough to tell ST3 from ST5.
constexpr qint64 kConfirm = 1000;

// The event loop runs for the sound service's hand-backs; between turns the bench sleeps this
// long, so that it does not compete with the recorder and the server it measures.
constexpr int kPauseUs = 200;

// True when the samples before `at` are the end of `tone` itself: `at` is then one of its own
// loop seams, not the start of a switch.
bool isSeam(const std::vector<qint16>& recorded, qint64 at, const std::vector<qint16>& tone)
{
    const qint64 span = std::min<qint64>({at, qint64(tone.size()), 1000});
    if (span < 1000)
        return false;
    for (qint64 k = 1; k <= span; ++k) {
        if (recorded[size_t(at - k)] != tone[tone.size() - size_t(k)])
            return false;
    }
    return true;
}

// One way of asking for tone `which` (0: ST3, 1: ST5). prepare() runs untimed before each
// switch; trigger() is timed from its start.
struct Switcher
{
    std::function<void(int which)> prepare;
    std::function<void(int which)> trigger;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("call");
    const int switches = argc > 2 ? std::atoi(argv[2]) : 50;
    const int fragment = argc > 3 ? std::atoi(argv[3]) : 64;
    if (mode != "call" && mode != "click") {
        std::fprintf(stderr, "usage: %s [call|click] [switches] [fragment frames]\n", argv[0]);
        return 2;
    }

    const QByteArrayView waves[2] = {ResourceCatalog::find(u"WAVE", u"st3"),
                                     ResourceCatalog::find(u"WAVE", u"st5")};
    const std::vector<qint16> tones[2] = {toneAsPlayed(waves[0]), toneAsPlayed(waves[1])};
    if (tones[0].empty() || tones[1].empty()) {
        std::fprintf(stderr, "tones missing\n");
        return 1;
    }
    const QByteArray server = qgetenv("PULSE_SERVER");

    // In-process: the sound service itself.
    std::unique_ptr<PulseConnection> connection;
    std::unique_ptr<PulseSoundService> sound;
    // From the click: the real executable.
    std::unique_ptr<TunerProcess> tuner;
    desktop::ClientWindow window;
    Switcher switcher;
    if (mode == "call") {
        connection = std::make_unique<PulseConnection>("bench_switch_latency");
        sound = std::make_unique<PulseSoundService>(*connection);
        switcher.prepare = [](int) {};
        switcher.trigger = [&](int which) { sound->playLooping(waves[which]); };
        // The first play also connects to the server; it is not counted.
        sound->playLooping(waves[1]);
    } else {
        tuner = std::make_unique<TunerProcess>(QStringLiteral(SONAVELD_EXECUTABLE));
        if (!tuner->start() || (window = tuner->waitForWindow()).isEmpty()) {
            std::fprintf(stderr, "the tuner's window did not come up\n");
            return 1;
        }
        // A tool button acts on the release: press untimed, time the release.
        switcher.prepare = [&window](int which) {
            desktop::movePointer(window, TunerProcess::stringButton(which == 0 ? 3 : 5));
            runTool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
        };
        switcher.trigger = [](int) {
            runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
        };
        desktop::click(window, TunerProcess::stringButton(5));
    }
    bench::idle(500, kPauseUs);

    // The onsets are found by exact sample values: the sink must be at 100 %, with the real
    // tuner only once its start-up volume write has landed.
    const bool atFullVolume = tuner ? soundserver::restoreFullVolumeAfterStart(server, 3000)
                                    : soundserver::setFullVolume(server);
    if (!atFullVolume) {
        std::fprintf(stderr, "cannot set the sink \"tuner\" to 100 %% (PULSE_SERVER)\n");
        return 1;
    }
    MonitorRecorder recorder({}, fragment);
    QString error;
    if (!recorder.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!bench::spinUntil([&] { return recorder.frames() >= kRate / 10; }, 5000, kPauseUs)) {
        std::fprintf(stderr, "the monitor records nothing\n");
        return 1;
    }

    std::vector<double> latencies;
    std::vector<double> triggerTimes;
    int lost = 0;
    for (int i = 0; i < switches; ++i) {
        const int which = i % 2;
        switcher.prepare(which);
        const qint64 from = recorder.frames(); // the tone cannot be on the monitor before this
        const auto started = Clock::now();
        switcher.trigger(which);
        triggerTimes.push_back(bench::msBetween(started, Clock::now()));

        qint64 onset = -1;
        const bool heard = bench::spinUntil(
            [&] {
                // Recorded from a little before the call, so that a seam of the tone that
                // was already playing (a switch that did not happen) is seen as one.
                const qint64 first = std::max<qint64>(0, from - 1000);
                const std::vector<qint16> heard = recorder.samples(first);
                const qint64 last = qint64(heard.size()) - kConfirm;
                qint64 at = findLoopStart(heard, from - first, last, tones[which], kConfirm);
                while (at >= 0 && isSeam(heard, at, tones[which]))
                    at = findLoopStart(heard, at + 1, last, tones[which], kConfirm);
                if (at >= 0)
                    onset = first + at;
                return at >= 0;
            },
            2000, kPauseUs);
        Clock::time_point available;
        if (!heard || !recorder.availableAt(onset, &available)) {
            ++lost;
            continue;
        }
        latencies.push_back(bench::msBetween(started, available));
        // Let the tone play for a while; varying the wait spreads the switches over the sink's
        // blocks.
        bench::idle(150 + int(QRandomGenerator::global()->bounded(200)), kPauseUs);
    }
    recorder.stop();

    std::printf("switch latency, %s -> first new sample on the monitor "
                "(monitor fragment %d frames = %.2f ms)\n",
                mode == "call" ? "play call" : "button release (xdotool mouseup 1)", fragment,
                fragment * 1000.0 / kRate);
    std::printf("  switches %zu (not heard: %d)\n", latencies.size(), lost);
    std::printf("  median %.2f ms  min %.2f ms  max %.2f ms\n", bench::median(latencies),
                bench::minimum(latencies), bench::maximum(latencies));
    std::printf("  of which the %s itself: median %.2f ms\n",
                mode == "call" ? "play call" : "xdotool run", bench::median(triggerTimes));
    return lost == 0 ? 0 : 1;
}
