// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How promptly the real tuner ends once its main window is closed with a tone sounding: from
// the start of the xdotool run that gives the closing input (the Close button's release, or F4
// with Alt held; xdotool's own start takes a few milliseconds of it) to the end of the process (its
// parent sees it exit). Without a window manager and under openbox, Close and Alt+F4, interleaved
// in each cycle. After each exit the sound server must hold no stream of it and the sink's volume
// must be as it was.
//
// Usage: bench_exit [cycles]
// Needs the services of scripts/with-test-services.sh (DISPLAY with no window manager running,
// PULSE_SERVER).

#include "BenchLoop.h"
#include "BenchStats.h"
#include "Desktop.h"
#include "SoundServer.h"
#include "Tools.h"
#include "TunerProcess.h"
#include "WindowDecoration.h"
#include "WindowManagerProcess.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <cstdio>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

// The theme's frame: 4-pixel edges, a 20-pixel title bar (tests/e2e/FramesOnDesktopTest checks).
constexpr int kBorder = 4;
constexpr int kTitle = 20;

struct Row
{
    const char* desktop;
    const char* way;
    std::vector<double> ms;
    int failed = 0; // did not end, or left a stream or another volume behind
};

// One start, tone and close; the time to the process's end in ms, or -1 (said why).
double closeOnce(bool byButton, const QByteArray& server)
{
    TunerProcess tuner(QStringLiteral(SONAVELD_EXECUTABLE));
    if (!tuner.start())
        return -1;
    const desktop::ClientWindow window = tuner.waitForWindow();
    if (window.isEmpty() || !soundserver::restoreFullVolumeAfterStart(server, 3000)) {
        std::fprintf(stderr, "the tuner's window did not come up\n");
        return -1;
    }
    if (!desktop::click(window, TunerProcess::stringButton(3)) ||
        !QTest::qWaitFor([&] { return soundserver::playbackStreams(server) == 1; }, 10000)) {
        std::fprintf(stderr, "the tone did not start\n");
        return -1;
    }
    const QString volume = soundserver::sinkVolume(server);

    bench::Clock::time_point asked;
    if (byButton) {
        const QRect close =
            WindowDecoration::buttonRects(QSize(TunerProcess::kClientSize.width(), kTitle), 2)[0];
        desktop::movePointer(window.id, close.center() + QPoint(kBorder, kBorder));
        runTool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
        asked = bench::Clock::now();
        runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    } else {
        desktop::movePointer(window, TunerProcess::restingPlace());
        runTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("alt")});
        asked = bench::Clock::now();
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F4")});
    }
    const bool ended = tuner.waitForEnd(10000);
    const auto end = bench::Clock::now();
    if (!byButton)
        runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("alt")});
    if (!ended) {
        std::fprintf(stderr, "the tuner did not end\n");
        return -1;
    }
    if (!QTest::qWaitFor([&] { return soundserver::playbackStreams(server) == 0; }, 5000)) {
        std::fprintf(stderr, "a stream was left behind\n");
        return -1;
    }
    if (soundserver::sinkVolume(server) != volume) {
        std::fprintf(stderr, "the sink's volume changed\n");
        return -1;
    }
    return bench::msBetween(asked, end);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 20;
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (server.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY") ||
        WindowManagerProcess::running()) {
        std::fprintf(stderr, "run it under scripts/with-test-services.sh, with no window "
                             "manager on DISPLAY\n");
        return 1;
    }
    Row rows[] = {{"no window manager", "Close", {}},
                  {"no window manager", "Alt+F4", {}},
                  {"openbox", "Close", {}},
                  {"openbox", "Alt+F4", {}}};
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int managed = 0; managed < 2; ++managed) {
            WindowManagerProcess manager;
            if (managed && !manager.start()) {
                std::fprintf(stderr, "openbox did not start\n");
                return 1;
            }
            for (int way = 0; way < 2; ++way) {
                Row& row = rows[managed * 2 + way];
                const double ms = closeOnce(way == 0, server);
                if (ms < 0)
                    ++row.failed;
                else
                    row.ms.push_back(ms);
            }
        }
    }

    std::printf("main window closed with a tone sounding -> process ended, %d cycles, "
                "interleaved\n",
                cycles);
    std::printf("%-18s %-7s %9s %9s %9s %s\n", "desktop", "closed", "median", "min", "max",
                "failed");
    int failed = 0;
    for (const Row& row : rows) {
        std::printf("%-18s %-7s %6.1f ms %6.1f ms %6.1f ms %d\n", row.desktop, row.way,
                    bench::median(row.ms), bench::minimum(row.ms), bench::maximum(row.ms),
                    row.failed);
        failed += row.failed;
    }
    return failed == 0 ? 0 : 1;
}
