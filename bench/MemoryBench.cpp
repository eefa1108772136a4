// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory of the real tuner beside the minimal Qt Widgets window, interleaved: resident size
// (VmRSS) and proportional size (Pss of smaps_rollup) once each window has been shown and left
// alone for a moment, and the tuner's again while it plays string 3; the tuner both with no
// settings file and with one that remembers drop D at 442 Hz in the soft tone (its six tones
// made once the first frame is out), each in a settings folder of the bench's own.
//
// Usage: bench_memory [rounds] [settle ms] [tuner] [minimal window]

#include "BenchStats.h"
#include "Desktop.h"
#include "TunerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

// A field in kB of a /proc file of `pid`, in MB; -1 if it cannot be read.
double procField(qint64 pid, const char* file, const QByteArray& field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

struct Sample
{
    double rss;
    double pss;
};

Sample sample(qint64 pid)
{
    return {procField(pid, "status", "VmRSS"), procField(pid, "smaps_rollup", "Pss")};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    const int settleMs = args.size() > 2 ? args[2].toInt() : 1500;
    const QString tunerPath = args.size() > 3 ? args[3] : QStringLiteral(SONAVELD_EXECUTABLE);
    const QString minimalPath =
        args.size() > 4 ? args[4] : QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);

    QMap<QString, std::vector<double>> rss;
    QMap<QString, std::vector<double>> pss;
    auto record = [&](const QString& what, Sample s) {
        rss[what].push_back(s.rss);
        pss[what].push_back(s.pss);
    };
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
    for (int round = 0; round < rounds; ++round) {
        {
            TunerProcess minimal(minimalPath, {}, QStringLiteral("Minimal window"));
            if (!minimal.start() || minimal.waitForWindow(10000).isEmpty()) {
                std::fprintf(stderr, "the minimal window did not come up\n");
                return 1;
            }
            QTest::qWait(settleMs);
            record(QStringLiteral("minimal window, idle"), sample(minimal.pid()));
        }
        for (const QTemporaryDir* settings : {&noSettings, &remembered}) {
            const QString kind = settings == &noSettings ? QStringLiteral("tuner")
                                                         : QStringLiteral("tuner, tuning kept");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings->path()));
            TunerProcess tuner(tunerPath);
            const desktop::ClientWindow window =
                tuner.start() ? tuner.waitForWindow(10000) : desktop::ClientWindow();
            if (window.isEmpty()) {
                std::fprintf(stderr, "the tuner did not come up: %s\n", qPrintable(tuner.state()));
                return 1;
            }
            QTest::qWait(settleMs);
            record(kind + QStringLiteral(", idle"), sample(tuner.pid()));
            desktop::click(window, TunerProcess::stringButton(3));
            QTest::qWait(settleMs);
            record(kind + QStringLiteral(", playing string 3"), sample(tuner.pid()));
        }
    }

    const double baseRss = bench::median(rss.value(QStringLiteral("minimal window, idle")));
    const double basePss = bench::median(pss.value(QStringLiteral("minimal window, idle")));
    std::printf("%-36s %10s %8s %10s %8s\n", "", "RSS (MB)", "ratio", "PSS (MB)", "ratio");
    for (auto it = rss.cbegin(); it != rss.cend(); ++it) {
        const double r = bench::median(it.value());
        const double p = bench::median(pss.value(it.key()));
        std::printf("%-36s %10.1f %8.2f %10.1f %8.2f\n", qPrintable(it.key()), r, r / baseRss, p,
                    p / basePss);
    }
    return 0;
}
