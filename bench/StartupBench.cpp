// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time: from starting the process to its main window first painted, for the tuner, for
// the minimal Qt Widgets window built beside it, and for that window showing one word of text
// (minimal_window --label), interleaved, on the X server of DISPLAY; each round once on a quiet
// machine and once with one core kept busy by a spinning thread of the bench.
//
// "First painted" is the first damage the X server reports on a top-level window of the new
// process: the moment the program's first drawing reached the window. The bench watches the
// root window for new top-level windows and asks for damage reports on each, so it needs no
// help from the programs measured (Qt windows have no background the server would paint).
//
// Beside the wall-clock time, the CPU time the process (all its threads) had used when its
// first frame was reported, which a loaded machine disturbs far less.
//
// Usage: bench_startup [runs of each] [tuner] [minimal window] [[name=]another tuner ...]
// Further tuners (earlier builds, builds with one change each) run in the same rounds, so
// builds are compared side by side. The tuner runs twice per round: with no settings file (as a
// user who never chose a tuning) and with one that remembers drop D at 442 Hz in the soft tone,
// each in a settings folder of the bench's own (XDG_CONFIG_HOME); further tuners with none.

#include "BenchStats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>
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
    double cpuMs = -1; // CPU time of all its threads when the first paint was seen
};

// CPU time in ms that process `pid` has used so far, all threads (their schedstat); -1 if gone.
double cpuTimeMs(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double ns = 0;
    bool any = false;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ns += f.readAll().split(' ').value(0).toDouble();
        any = true;
    }
    return any ? ns / 1e6 : -1;
}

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
    // `configHome`, if given, is its XDG_CONFIG_HOME.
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
                result.cpuMs = cpuTimeMs(process.processId());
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

// Keeps one core busy while it lives: the load of a build or a browser beside the tuner.
class BusyCore
{
public:
    BusyCore()
        : m_thread([this] {
              volatile unsigned long spins = 0;
              while (!m_stop.load(std::memory_order_relaxed))
                  spins = spins + 1;
          })
    {
    }
    ~BusyCore()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct Candidate
{
    QString name;
    QString program;
    QStringList arguments;
    bool isYardstick = false;
    QString configHome;
    std::vector<double> painted[2] = {}; // quiet, one core busy
    std::vector<double> mapped[2] = {};
    std::vector<double> cpu[2] = {};
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 20;
    const QString tuner = args.size() > 2 ? args[2] : QStringLiteral(SONAVELD_EXECUTABLE);
    const QString minimal = args.size() > 3 ? args[3] : QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);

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
            file.write("[Tuning]\nReferencePitch=442\nName=drop-d\n[Tone]\nColour=soft\n") < 0) {
            std::fprintf(stderr, "cannot write the remembered tuning\n");
            return 1;
        }
    }

    std::vector<Candidate> candidates;
    candidates.push_back({QStringLiteral("tuner"), tuner, {}, false, noSettings.path()});
    candidates.push_back(
        {QStringLiteral("tuner, tuning remembered"), tuner, {}, false, remembered.path()});
    candidates.push_back({QStringLiteral("minimal window"), minimal, {}, true, {}});
    candidates.push_back(
        {QStringLiteral("minimal window + label"), minimal, {QStringLiteral("--label")}, true, {}});
    for (qsizetype i = 4; i < args.size(); ++i) {
        const qsizetype equals = args[i].indexOf(u'=');
        const QString program = equals > 0 ? args[i].mid(equals + 1) : args[i];
        const QString name = equals > 0 ? args[i].left(equals)
                                        : QStringLiteral("tuner %1").arg(QFileInfo(program).path());
        candidates.push_back({name, program, {}, false, noSettings.path()});
    }
    const int count = int(candidates.size());

    // One warm-up run each (page cache, fonts), then rounds in a rotating order, each round
    // once quiet and once with a core busy.
    for (Candidate& c : candidates)
        watcher.measure(c.program, c.arguments, c.configHome);
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        for (int load = 0; load < 2; ++load) {
            std::optional<BusyCore> busy;
            if ((i + load) % 2) // alternate which of the two comes first
                busy.emplace();
            const int slot = busy ? 1 : 0;
            for (int k = 0; k < count; ++k) {
                Candidate& c = candidates[(i + k) % count];
                const Startup s = watcher.measure(c.program, c.arguments, c.configHome);
                if (s.paintedMs < 0) {
                    ++failed;
                    continue;
                }
                c.painted[slot].push_back(s.paintedMs);
                c.mapped[slot].push_back(s.mappedMs);
                c.cpu[slot].push_back(s.cpuMs);
            }
        }
    }
    XCloseDisplay(display);

    using sonaveld::bench::median;
    std::printf("start-up, process start -> main window first painted (%d runs each, "
                "interleaved)\n",
                runs);
    const char* loads[] = {"quiet", "one core busy"};
    for (int slot = 0; slot < 2; ++slot) {
        std::printf(" %s:\n", loads[slot]);
        for (const Candidate& c : candidates) {
            std::printf("  %-34s median %6.1f ms  (mapped %6.1f)  min %6.1f  max %6.1f  "
                        "CPU %5.1f ms\n",
                        qPrintable(c.name), median(c.painted[slot]), median(c.mapped[slot]),
                        sonaveld::bench::minimum(c.painted[slot]),
                        sonaveld::bench::maximum(c.painted[slot]), median(c.cpu[slot]));
        }
        for (const Candidate& measured : candidates) {
            if (measured.isYardstick)
                continue;
            for (const Candidate& base : candidates) {
                if (!base.isYardstick)
                    continue;
                const double other = median(base.painted[slot]);
                const double otherCpu = median(base.cpu[slot]);
                std::printf("  ratio %s / %s (medians) %.2f, CPU %.2f\n", qPrintable(measured.name),
                            qPrintable(base.name),
                            other > 0 ? median(measured.painted[slot]) / other : 0,
                            otherCpu > 0 ? median(measured.cpu[slot]) / otherCpu : 0);
            }
        }
    }
    if (failed)
        std::printf("  runs without a painted window: %d\n", failed);
    return failed == 0 ? 0 : 1;
}
