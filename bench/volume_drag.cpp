// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging the upper volume bar of the real main window across its whole range against the real
// sound server: how many volume changes reach the server per second, the longest time the GUI
// thread is kept busy, and how long after the last step the server reports the final volume.
//
// Run under scripts/with-test-services.sh (it needs the server; it changes the default sink's
// volume). Usage: bench_volume_drag [runs] [step interval ms]

#include "BenchLoop.h"
#include "BenchStats.h"
#include "PulseConnection.h"
#include "PulseDeviceVolume.h"
#include "PulseOutputSink.h"
#include "SoundService.h"
#include "ThemedTrackBar.h"
#include "Tools.h"
#include "Unit1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace sonaveld;
using Clock = bench::Clock;

namespace {

// A second client that watches the default sink: every volume the server reports, with the
// moment the report arrived.
class SinkWatcher
{
public:
    // One volume the server reported for the watched sink, as a word built by
    // PulseDeviceVolume::wordOf.
    struct Report
    {
        Clock::time_point at;
        quint32 word;
    };

    // The context connects without spawning a server. Its callbacks run on the threaded mainloop's
    // own thread, which is why every field they touch is guarded by m_mutex.
    SinkWatcher() : m_loop(pa_threaded_mainloop_new())
    {
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "volume drag watcher");
        pa_context_set_state_callback(m_context, &SinkWatcher::onState, this);
        pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_threaded_mainloop_start(m_loop);
    }

    // The context is disconnected and released under the mainloop lock, so no callback runs while
    // it goes away. The loop is stopped only after that.
    ~SinkWatcher()
    {
        pa_threaded_mainloop_lock(m_loop);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    // True once the first answer for the default sink has arrived, meaning its index is known and
    // sink events are subscribed.
    bool ready() const
    {
        std::lock_guard lock(m_mutex);
        return m_subscribed;
    }

    // Returns a copy taken under the lock, so callers can read it while new reports keep arriving.
    std::vector<Report> reports() const
    {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_reports.clear();
    }

private:
    static void onState(pa_context* context, void* self)
    {
        if (pa_context_get_state(context) != PA_CONTEXT_READY)
            return;
        // The event callback is set before subscribing, so no sink event in between is missed.
        pa_context_set_subscribe_callback(context, &SinkWatcher::onEvent, self);
        pa_operation_unref(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK,
                                                &SinkWatcher::onSubscribed, self));
    }

    // Once subscribed, asks once for the default sink. Its answer only fixes which sink index to
    // watch.
    static void onSubscribed(pa_context* context, int, void* self)
    {
        pa_operation_unref(
            pa_context_get_sink_info_by_name(context, "@DEFAULT_SINK@", &onSinkInfo, self));
    }

    static void onEvent(pa_context* context, pa_subscription_event_type_t type, uint32_t index,
                        void* self)
    {
        // Only change events are followed up. Each one fetches that sink's info by index; new and
        // removed sinks are ignored.
        if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE)
            pa_operation_unref(
                pa_context_get_sink_info_by_index(context, index, &onSinkInfo, self));
    }

    static void onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata)
    {
        auto* self = static_cast<SinkWatcher*>(userdata);
        if (eol != 0 || !info)
            return;
        std::lock_guard lock(self->m_mutex);
        // The first answer is the default sink's and is not counted as a report. Any later answer
        // for another index is dropped.
        if (!self->m_subscribed) {
            self->m_subscribed = true;
            self->m_sink = info->index;
            return;
        }
        if (info->index == self->m_sink)
            self->m_reports.push_back(
                {Clock::now(), PulseDeviceVolume::wordOf(info->volume, info->channel_map)});
    }

    pa_threaded_mainloop* m_loop;
    pa_context* m_context;
    mutable std::mutex m_mutex;
    bool m_subscribed = false;
    uint32_t m_sink = 0;
    std::vector<Report> m_reports;
};

// Plays nothing, so the window under test makes no sound.
class SilentSound final : public SoundService
{
public:
    void playLooping(QByteArrayView) override {}
    void playLoopingShared(const QByteArray&) override {}
    void stop() override {}
};

// The real device, counting what the window asks of it.
class CountingVolume final : public DeviceVolume
{
public:
    explicit CountingVolume(DeviceVolume& device) : m_device(device) {}
    void read(std::function<void(quint32)> done) override
    {
        // Marks when the device first answers a read; main waits on this before dragging.
        m_device.read([this, done = std::move(done)](quint32 w) {
            answered = true;
            done(w);
        });
    }
    void write(quint32 w) override
    {
        // Every write counts, even one repeating the last word. The time stamp moves only when the
        // word differs.
        ++writes;
        if (w != lastWord) {
            lastWord = w;
            lastNewWordAt = Clock::now();
        }
        m_device.write(w);
    }
    bool answered = false;
    int writes = 0;
    quint32 lastWord = 0;
    Clock::time_point lastNewWordAt; // when the window last asked for a different volume

private:
    DeviceVolume& m_device;
};

// Sets the volume of the server's default sink, bounded in time.
bool setDefaultSinkVolume(const QString& volume)
{
    // Returns false when the tool fails. main uses this as the test that a server is reachable.
    return harness::runTool(QStringLiteral("pactl"), {QStringLiteral("set-sink-volume"),
                                                      QStringLiteral("@DEFAULT_SINK@"), volume});
}

// The loop spins without sleeping: the heartbeat times its turns while the bench waits for the
// server, and a sleep would show up there as a gap.
constexpr int kPauseUs = 0;

struct Run
{
    double dragMs = 0;
    int steps = 0;
    int guiWrites = 0;
    int serverChanges = 0;
    double serverChangesPerSecond = 0;
    double maxStepMs = 0;    // longest single drag step on the GUI thread
    double maxLoopGapMs = 0; // longest gap between turns of the event loop (1 ms heartbeat)
    // Stays −1 when the server never reported the final volume, which main treats as a failed run.
    double finalLatencyMs = -1;
};

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move carries NoButton as its changing button, while `buttons` holds the left button down
    // during the drag.
    QMouseEvent event(type, at, target->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

Run dragOnce(ThemedTrackBar* bar, CountingVolume& volume, SinkWatcher& watcher, bool rightwards,
             int stepIntervalMs)
{
    Run run;
    watcher.clear();
    volume.writes = 0;
    QPoint at = bar->thumbRect().center();
    // One pixel past the channel's edge, so the last step pushes the thumb to its extreme.
    const int endX = rightwards ? bar->channelRect().right() + 1 : bar->channelRect().left() - 1;
    const int finalPosition = rightwards ? bar->maximum() : bar->minimum();
    // The final position times 100 in both 16-bit halves. For position 5 that is 500 in each half,
    // (500 << 16) | 500. The value is compared with the words the watcher reports.
    const quint32 finalWord = (quint32(finalPosition) * 100 << 16) | (quint32(finalPosition) * 100);

    QEventLoop loop;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    Clock::time_point lastBeat = Clock::now();
    // Records the longest time between heartbeat turns. Any gap longer than 1 ms shows the event
    // loop was held up.
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        run.maxLoopGapMs = std::max(run.maxLoopGapMs, bench::msBetween(lastBeat, now));
        lastBeat = now;
    });
    QTimer stepper;
    stepper.setTimerType(Qt::PreciseTimer);
    const Clock::time_point start = Clock::now();
    // Each tick moves the pointer one pixel and times how long the window takes to handle that
    // move. The drag ends at endX, where the button is released and the nested loop quits.
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        const Clock::time_point before = Clock::now();
        at.rx() += rightwards ? 1 : -1;
        sendMouse(bar, QEvent::MouseMove, at, Qt::LeftButton);
        const Clock::time_point after = Clock::now();
        run.maxStepMs = std::max(run.maxStepMs, bench::msBetween(before, after));
        ++run.steps;
        if (at.x() == endX) {
            sendMouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
            stepper.stop();
            loop.quit();
        }
    });

    // The press is sent before the heartbeat starts, and lastBeat is taken again, so the time
    // spent handling the press is not counted as a loop gap.
    sendMouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    lastBeat = Clock::now();
    heartbeat.start(1);
    stepper.start(stepIntervalMs);
    loop.exec();
    // The drag's length runs from the first step to the window's last new volume, not to the
    // release.
    const Clock::time_point lastChange = volume.lastNewWordAt;
    run.dragMs = bench::msBetween(start, lastChange);

    // Until the server reports the final volume (bounded).
    const bool reached = bench::spinUntil(
        [&] {
            const auto reports = watcher.reports();
            // Only a report whose last word is the final volume counts; intermediate volumes do
            // not end the wait.
            return !reports.empty() && reports.back().word == finalWord;
        },
        5000, kPauseUs);
    heartbeat.stop();
    const auto reports = watcher.reports();
    run.guiWrites = volume.writes;
    run.serverChanges = int(reports.size());
    // Latency and rate are set only when the final volume arrived. The rate is the reports divided
    // by the span from the first step to the last report.
    if (reached) {
        run.finalLatencyMs = bench::msBetween(lastChange, reports.back().at);
        const double spanMs = bench::msBetween(start, reports.back().at);
        run.serverChangesPerSecond = spanMs > 0 ? run.serverChanges * 1000.0 / spanMs : 0;
    }
    // Reported but not fatal: a drag that stops short still yields numbers.
    if (bar->position() != finalPosition)
        std::fprintf(stderr, "drag ended at %d, not %d\n", bar->position(), finalPosition);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Defaults to 20 runs, and at least 1 run. The step interval defaults to 2 ms and is never
    // negative.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int stepIntervalMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 2;

    // Starting at 0 puts the first drag, which goes rightwards, at the low end.
    if (!setDefaultSinkVolume(QStringLiteral("0"))) {
        std::fprintf(stderr, "no sound server: run under scripts/with-test-services.sh\n");
        return 1;
    }
    SinkWatcher watcher;
    // The watcher must know the sink index before any drag, or the first reports would be lost.
    if (!bench::spinUntil([&] { return watcher.ready(); }, 5000, kPauseUs)) {
        std::fprintf(stderr, "could not watch the default sink\n");
        return 1;
    }

    PulseConnection connection;

    PulseOutputSink output;
    PulseDeviceVolume device(connection, output);
    CountingVolume volume(device);
    SilentSound sound;
    TForm1 form({sound, volume});
    form.show();
    // The window's first read of the volume must be answered before the bar can be trusted to show
    // it.
    if (!bench::spinUntil([&] { return volume.answered; }, 5000, kPauseUs)) {
        std::fprintf(stderr, "the window's volume read got no answer\n");
        return 1;
    }
    bench::idle(200, kPauseUs); // let the window settle

    std::vector<double> perSecond, maxStep, maxGap, latency, guiWrites, serverChanges, dragMs;
    for (int i = 0; i < runs; ++i) {
        // Directions alternate, so each run starts at the end where the previous one left the bar.
        const Run run = dragOnce(form.sTrackBar1, volume, watcher, i % 2 == 0, stepIntervalMs);
        if (run.finalLatencyMs < 0) {
            std::fprintf(stderr, "run %d: the server never reported the final volume\n", i);
            return 1;
        }
        perSecond.push_back(run.serverChangesPerSecond);
        maxStep.push_back(run.maxStepMs);
        maxGap.push_back(run.maxLoopGapMs);
        latency.push_back(run.finalLatencyMs);
        guiWrites.push_back(run.guiWrites);
        serverChanges.push_back(run.serverChanges);
        dragMs.push_back(run.dragMs);
    }

    std::printf("volume drag: %d runs, one mouse step per %d ms, %s platform\n", runs,
                stepIntervalMs, qPrintable(QGuiApplication::platformName()));
    std::printf("  drag duration                     median %8.1f ms\n", bench::median(dragMs));
    std::printf("  volume writes by the window       median %8.0f per drag\n",
                bench::median(guiWrites));
    std::printf("  volume changes the server reported median %7.0f per drag\n",
                bench::median(serverChanges));
    std::printf("  changes reaching the server       median %8.0f per s\n",
                bench::median(perSecond));
    std::printf("  longest drag step (GUI thread)    median %8.2f ms, worst %.2f ms\n",
                bench::median(maxStep), bench::maximum(maxStep));
    std::printf("  longest event-loop gap            median %8.2f ms, worst %.2f ms\n",
                bench::median(maxGap), bench::maximum(maxGap));
    std::printf("  last change -> server reports it  median %8.2f ms, worst %.2f ms\n",
                bench::median(latency), bench::maximum(latency));
    // The volume is set back to 100% only when every run succeeded; an early return leaves it
    // where the failure left it.
    setDefaultSinkVolume(QStringLiteral("100%"));
    return 0;
}
