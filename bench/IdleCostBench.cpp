// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle cost: CPU time and wake-ups of the real tuner over quiet stretches, silent and playing,
// beside a minimal Qt Widgets window measured the same way.
//
// CPU time is the run time of all threads in nanoseconds (/proc/PID/task/*/schedstat, the
// precise form of utime + stime, which /proc/PID/task/*/stat gives in 10 ms ticks); wake-ups
// are the context switches of all threads, voluntary and involuntary
// (/proc/PID/task/*/status). The pointer is
// parked outside the windows and nothing is clicked while a stretch is measured.
//
// Usage: bench_idle_cost [seconds per stretch] [rounds] [settle ms] [tuner] [minimal window]
// (settle: the wait after each click before a stretch starts, default 1000)
// Needs DISPLAY and PULSE_SERVER (scripts/with-test-services.sh).

#include "BenchStats.h"
#include "Desktop.h"
#include "Tools.h"
#include "TunerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <map>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

struct ThreadCost
{
    double cpuSeconds = 0;
    qint64 wakeUps = 0;
};

// Cost so far of each thread of `pid`, by thread id, with its name.
std::map<QString, ThreadCost> threadCosts(qint64 pid, std::map<QString, QString>* names = nullptr)
{
    std::map<QString, ThreadCost> costs;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ThreadCost cost;
        if (schedstat.open(QIODevice::ReadOnly)) {
            cost.cpuSeconds = schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
        } else if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray line = stat.readAll();
            // After the name in parentheses, utime and stime are the 12th and 13th fields.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 12)
                cost.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / ticks;
        }
        QString name;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromLatin1(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") ||
                     line.startsWith("nonvoluntary_ctxt_switches:"))
                cost.wakeUps += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        costs[tid] = cost;
        if (names)
            (*names)[tid] = name;
    }
    return costs;
}

struct Stretch
{
    double cpuPercent = 0;
    qint64 wakeUps = 0;
    std::map<QString, qint64> wakeUpsByThread; // by thread name
};

void pause(int ms)
{
    QThread::msleep(ulong(ms));
}

// Measures `pid` over `seconds` of doing nothing from outside.
Stretch measure(qint64 pid, int seconds)
{
    std::map<QString, QString> names;
    const auto before = threadCosts(pid, &names);
    pause(seconds * 1000);
    const auto after = threadCosts(pid, &names);
    Stretch s;
    double cpu = 0;
    for (const auto& [tid, end] : after) {
        const auto start = before.find(tid);
        const ThreadCost begin = start == before.end() ? ThreadCost{} : start->second;
        cpu += end.cpuSeconds - begin.cpuSeconds;
        const qint64 wakeUps = end.wakeUps - begin.wakeUps;
        s.wakeUps += wakeUps;
        s.wakeUpsByThread[names[tid]] += wakeUps;
    }
    s.cpuPercent = 100.0 * cpu / seconds;
    return s;
}

// Parks the pointer in the bottom-right corner of the screen, away from both programs' windows.
bool parkPointer()
{
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("5000"),
                    QStringLiteral("5000")});
}

QString describe(const Stretch& s)
{
    QStringList byThread;
    for (const auto& [name, count] : s.wakeUpsByThread) {
        if (count)
            byThread << QStringLiteral("%1 %2").arg(name).arg(count);
    }
    return QStringLiteral("cpu %1 %  wake-ups %2%3")
        .arg(s.cpuPercent, 0, 'f', 3)
        .arg(s.wakeUps)
        .arg(byThread.isEmpty() ? QString() : QStringLiteral(" (") + byThread.join(u", ") + u')');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    // Start-up work (fonts, the sound server connection) is over well within the default.
    const int settleMs = argc > 3 ? std::atoi(argv[3]) : 1000;
    const QString tunerPath =
        argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral(SONAVELD_EXECUTABLE);
    const QString minimalPath =
        argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);

    std::map<QString, std::vector<double>> cpu;
    std::map<QString, std::vector<double>> wakeUps;
    auto record = [&](const QString& what, const Stretch& s) {
        cpu[what].push_back(s.cpuPercent);
        wakeUps[what].push_back(double(s.wakeUps));
        std::printf("  %-28s %s\n", qPrintable(what), qPrintable(describe(s)));
        std::fflush(stdout);
    };

    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        {
            TunerProcess minimal(minimalPath, {}, QStringLiteral("Minimal window"));
            if (!minimal.start() || minimal.waitForWindow(10000).isEmpty()) {
                std::fprintf(stderr, "the minimal window did not come up\n");
                return 1;
            }
            parkPointer();
            pause(settleMs);
            record(QStringLiteral("minimal window, idle"), measure(minimal.pid(), seconds));
        }

        TunerProcess tuner(tunerPath);
        if (!tuner.start()) {
            std::fprintf(stderr, "the tuner did not start\n");
            return 1;
        }
        const desktop::ClientWindow window = tuner.waitForWindow();
        if (window.isEmpty()) {
            std::fprintf(stderr, "the tuner's window did not come up\n");
            return 1;
        }
        parkPointer();
        pause(settleMs);
        record(QStringLiteral("tuner, silent after start"), measure(tuner.pid(), seconds));

        desktop::click(window, TunerProcess::stringButton(3));
        parkPointer();
        pause(settleMs);
        record(QStringLiteral("tuner, playing string 3"), measure(tuner.pid(), seconds));

        desktop::click(window, TunerProcess::muteButton());
        parkPointer();
        pause(settleMs);
        record(QStringLiteral("tuner, silent after Mute"), measure(tuner.pid(), seconds));
    }

    std::printf("idle cost over %d s stretches, medians of %d rounds\n", seconds, rounds);
    for (const auto& [what, values] : cpu) {
        std::printf("  %-28s cpu %.3f %% of a core  wake-ups %.0f\n", qPrintable(what),
                    bench::median(values), bench::median(wakeUps[what]));
    }
    return 0;
}
