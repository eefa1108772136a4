// Switch latency of the tone player: from playLooping() to the first sample of the new tone
// on the null sink's monitor, over many switches between two tones.
//
// Usage: bench_switch_latency [switches] [monitor fragment in frames]
// Needs PULSE_SERVER with the null sink "tuner" (scripts/with-test-services.sh).

#include "BenchStats.h"
#include "MonitorRecorder.h"
#include "PulseConnection.h"
#include "PulseSoundService.h"
#include "ResourceCatalog.h"
#include "ToneMatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>
#include <cstdio>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

constexpr qint64 kRate = 44100;
// Samples that must follow the onset before it counts: long enough to tell ST3 from ST5.
constexpr qint64 kConfirm = 1000;

// Runs the event loop (for the sound service's hand-backs) until `done` or the deadline.
template<typename Done>
bool spinUntil(Done done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int switches = argc > 1 ? std::atoi(argv[1]) : 50;
    const int fragment = argc > 2 ? std::atoi(argv[2]) : 64;

    const QByteArrayView waves[2] = {ResourceCatalog::find(u"WAVE", u"st3"),
                                     ResourceCatalog::find(u"WAVE", u"st5")};
    const std::vector<qint16> tones[2] = {toneAsPlayed(waves[0]), toneAsPlayed(waves[1])};
    if (tones[0].empty() || tones[1].empty()) {
        std::fprintf(stderr, "tones missing\n");
        return 1;
    }

    MonitorRecorder recorder({}, fragment);
    QString error;
    if (!recorder.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!spinUntil([&] { return recorder.frames() >= kRate / 10; }, 5000)) {
        std::fprintf(stderr, "the monitor records nothing\n");
        return 1;
    }

    PulseConnection connection("bench_switch_latency");
    PulseSoundService sound(connection);

    // The first play also connects to the server; it is not counted.
    sound.playLooping(waves[1]);
    spinUntil([] { return false; }, 500);

    std::vector<double> latencies;
    int lost = 0;
    for (int i = 0; i < switches; ++i) {
        const int which = i % 2;
        const qint64 from = recorder.frames(); // the tone cannot be on the monitor before this
        const auto called = MonitorRecorder::Clock::now();
        sound.playLooping(waves[which]);

        qint64 onset = -1;
        const bool heard = spinUntil(
            [&] {
                const std::vector<qint16> heard = recorder.samples(from);
                const qint64 at = findLoopStart(heard, 0, qint64(heard.size()) - kConfirm,
                                                tones[which], kConfirm);
                if (at >= 0)
                    onset = from + at;
                return at >= 0;
            },
            2000);
        MonitorRecorder::Clock::time_point available;
        if (!heard || !recorder.availableAt(onset, &available)) {
            ++lost;
            continue;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(available - called).count());
        // Let the tone play for a while; varying the wait spreads the calls over the sink's
        // blocks.
        spinUntil([] { return false; }, 150 + int(QRandomGenerator::global()->bounded(200)));
    }
    sound.stop();
    recorder.stop();

    std::printf("switch latency, play call -> first new sample on the monitor "
                "(monitor fragment %d frames = %.2f ms)\n",
                fragment, fragment * 1000.0 / kRate);
    std::printf("  switches %zu (not heard: %d)\n", latencies.size(), lost);
    std::printf("  median %.2f ms  min %.2f ms  max %.2f ms\n", bench::median(latencies),
                bench::minimum(latencies), bench::maximum(latencies));
    return lost == 0 ? 0 : 1;
}
