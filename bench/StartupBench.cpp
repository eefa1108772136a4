// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time: from starting the process to its main window first painted, for the tuner, for
// the minimal Qt Widgets window built beside it, and for that window showing one word of text
// (minimal_window --label), interleaved, on the X server of DISPLAY.
//
// "First painted" is the first damage the X server reports on a top-level window of the new
// process: the moment the program's first drawing reached the window. The bench watches the
// root window for new top-level windows and asks for damage reports on each, so it needs no
// help from the programs measured (Qt windows have no background the server would paint).
//
// Usage: bench_startup [runs of each] [tuner] [minimal window] [another tuner]
// With another tuner (an earlier build, say), both tuners run in the same rounds, so the two
// builds are compared side by side. The tuner runs twice per round: with no settings file (as
// a user who never chose a tuning) and with one that remembers drop D at 442 Hz in the soft
// tone, each in a settings folder of the bench's own (XDG_CONFIG_HOME).

#include "BenchStats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

int ignoreXErrors(Display*, XErrorEvent*)
{
    // Windows come and go while the bench watches them (and input-only windows take no damage
    // report): such errors are expected.
    return 0;
}

struct Startup
{
    double mappedMs = -1;
    double paintedMs = -1;
};

class Watcher
{
public:
    explicit Watcher(Display* display) : m_display(display)
    {
        int error = 0;
        m_ok = XDamageQueryExtension(display, &m_damageEvent, &error);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }

    bool ok() const { return m_ok; }

    // Starts `program` and times its first window's map and first paint (bounded).
    Startup measure(const QString& program, const QStringList& arguments = {},
                    const QString& configHome = {})
    {
        drain();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!configHome.isEmpty())
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());

        Startup result;
        const auto started = Clock::now();
        process.start(program, arguments);
        const auto deadline = started + std::chrono::seconds(15);
        std::map<Window, Damage> damages;
        while (result.paintedMs < 0 && Clock::now() < deadline) {
            if (!XPending(m_display)) {
                pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
                poll(&fd, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(m_display, &event);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            if (event.type == CreateNotify) {
                damages[event.xcreatewindow.window] =
                    XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(m_display);
            } else if (event.type == MapNotify && result.mappedMs < 0) {
                result.mappedMs = ms;
            } else if (event.type == m_damageEvent + XDamageNotify) {
                result.paintedMs = ms;
            }
        }
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        for (const auto& [window, damage] : damages)
            XDamageDestroy(m_display, damage);
        XSync(m_display, False);
        drain();
        return result;
    }

private:
    void drain()
    {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    Display* m_display;
    int m_damageEvent = 0;
    bool m_ok = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const QString tuner =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SONAVELD_EXECUTABLE);
    const QString minimal =
        argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);

    XSetErrorHandler(ignoreXErrors);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server (DISPLAY)\n");
        return 1;
    }
    Watcher watcher(display);
    if (!watcher.ok()) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }

    // No settings, and a remembered tuning.
    const QTemporaryDir noSettings;
    const QTemporaryDir remembered;
    if (!noSettings.isValid() || !remembered.isValid() ||
        !QDir().mkpath(remembered.filePath(QStringLiteral(SONAVELD_APP_ID)))) {
        std::fprintf(stderr, "cannot make the settings folders\n");
        return 1;
    }
    {
        QFile file(remembered.filePath(QStringLiteral(SONAVELD_APP_ID "/sonaveld.conf")));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write("[Tuning]\nReferencePitch=442\nName=drop-d\n[Tone]\nColour=soft\n") < 0)
            return 1;
    }

    struct Candidate
    {
        const char* name;
        QString program;
        QStringList arguments;
        QString configHome;
        std::vector<double> painted;
        std::vector<double> mapped;
    };
    std::vector<Candidate> candidates = {
        {"tuner", tuner, {}, noSettings.path(), {}, {}},
        {"tuner, tuning remembered", tuner, {}, remembered.path(), {}, {}},
        {"minimal window", minimal, {}, {}, {}, {}},
        {"minimal window + label", minimal, {QStringLiteral("--label")}, {}, {}, {}},
    };
    if (argc > 4)
        candidates.push_back(
            {"other tuner", QString::fromLocal8Bit(argv[4]), {}, noSettings.path(), {}, {}});
    const int count = int(candidates.size());

    // One warm-up run each (page cache, fonts), then rounds in a rotating order.
    for (Candidate& c : candidates)
        watcher.measure(c.program, c.arguments, c.configHome);
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < count; ++k) {
            Candidate& c = candidates[(i + k) % count];
            const Startup s = watcher.measure(c.program, c.arguments, c.configHome);
            if (s.paintedMs < 0) {
                ++failed;
                continue;
            }
            c.painted.push_back(s.paintedMs);
            c.mapped.push_back(s.mappedMs);
        }
    }
    XCloseDisplay(display);

    std::printf("start-up, process start -> main window first painted (%d runs each, "
                "interleaved)\n",
                runs);
    for (const Candidate& c : candidates) {
        std::printf("  %-26s median %.1f ms  (mapped %.1f ms)  min %.1f  max %.1f\n", c.name,
                    sonaveld::bench::median(c.painted), sonaveld::bench::median(c.mapped),
                    sonaveld::bench::minimum(c.painted), sonaveld::bench::maximum(c.painted));
    }
    for (const Candidate& tunerRun : candidates) {
        if (QByteArray(tunerRun.name).startsWith("minimal"))
            continue;
        const double tunerMedian = sonaveld::bench::median(tunerRun.painted);
        for (const Candidate& base : candidates) {
            if (!QByteArray(base.name).startsWith("minimal"))
                continue;
            const double other = sonaveld::bench::median(base.painted);
            std::printf("  ratio %s / %s (medians) %.2f\n", tunerRun.name, base.name,
                        other > 0 ? tunerMedian / other : 0);
        }
    }
    if (failed)
        std::printf("  runs without a painted window: %d\n", failed);
    return failed == 0 ? 0 : 1;
}
