// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory of the real tuner beside the minimal Qt Widgets window ("minimal") and that window with
// one word in a label ("minimal+label"), interleaved: resident size (VmRSS) and proportional size
// (Pss of smaps_rollup) a fixed time after each process started, and the tuner's again that long
// after a click on string 3 ("tuner playing"). The tuner runs both with no settings file and
// with one that remembers drop D at 442 Hz in the soft tone ("tuning kept": its six tones made
// once the first frame is out), each in a settings folder of the bench's own (XDG_CONFIG_HOME).
// The resident size is also broken down by what its mappings hold (/proc/PID/smaps).
//
// Usage: bench_memory [rounds] [ms after start] [tuner] [minimal window]

#include "BenchStats.h"
#include "Desktop.h"
#include "TunerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

// What a mapping holds, judged by what it maps.
QString kindOf(const QByteArray& path, const QByteArray& executable)
{
    if (path == "[heap]")
        return QStringLiteral("heap (small blocks)");
    if (path.isEmpty())
        return QStringLiteral("anonymous (large blocks: pictures, caches; thread stacks)");
    if (path == "[stack]")
        return QStringLiteral("main stack");
    if (path.startsWith("/SYSV") || path.startsWith("/memfd:") || path.startsWith("/dev/shm"))
        return QStringLiteral("shared memory (X backing store)");
    if (path == executable)
        return QStringLiteral("program (code, compiled-in data)");
    if (path.contains("/fonts/") || path.contains("fontconfig") || path.endsWith(".ttf") ||
        path.endsWith(".otf") || path.contains(".pcf"))
        return QStringLiteral("fonts (files, caches)");
    if (path.contains("libpulse") || path.contains("pulseaudio") || path.contains("libsndfile") ||
        path.contains("libFLAC") || path.contains("libvorbis") || path.contains("libogg") ||
        path.contains("libopus") || path.contains("libmp3lame") || path.contains("libmpg123") ||
        path.contains("libasyncns") || path.contains("libapparmor") ||
        path.contains("sonaveld-pulse"))
        return QStringLiteral("libraries: sound (libpulse and what it brings)");
    if (path.contains("libQt6"))
        return QStringLiteral("libraries: Qt");
    if (path.contains(".so"))
        return QStringLiteral("libraries: others");
    if (path.startsWith('['))
        return QStringLiteral("other (vdso, vvar)");
    return QStringLiteral("other files (locale, caches)");
}

struct Sample
{
    double rss = -1;
    double pss = -1;
    QMap<QString, double> byKind; // resident MB
};

Sample sample(qint64 pid, const QByteArray& executable)
{
    Sample s{procField(pid, "status", "VmRSS"), procField(pid, "smaps_rollup", "Pss"), {}};
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return s;
    QString kind;
    for (const QByteArray& line : f.readAll().split('\n')) {
        // A mapping's header line: "start-end perms offset dev inode [path]".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            kind = kindOf(fields.size() >= 6 ? line.mid(line.indexOf(fields[5])).trimmed()
                                             : QByteArray(),
                          executable);
        } else if (line.startsWith("Rss:")) {
            s.byKind[kind] += line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return s;
}

QByteArray realPath(qint64 pid)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).toLocal8Bit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    const int afterStartMs = args.size() > 2 ? args[2].toInt() : 2000;
    const QString tunerPath = args.size() > 3 ? args[3] : QStringLiteral(SONAVELD_EXECUTABLE);
    const QString minimalPath =
        args.size() > 4 ? args[4] : QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);

    QMap<QString, std::vector<Sample>> samples;
    // Starts a program, waits for its window and samples it `afterStartMs` after its start.
    auto measure = [&](TunerProcess& process, const QString& what) -> bool {
        QElapsedTimer sinceStart;
        sinceStart.start();
        if (!process.start() || process.waitForWindow(10000).isEmpty()) {
            std::fprintf(stderr, "%s did not come up: %s\n", qPrintable(what),
                         qPrintable(process.state()));
            return false;
        }
        QTest::qWait(int(std::max<qint64>(0, afterStartMs - sinceStart.elapsed())));
        samples[what].push_back(sample(process.pid(), realPath(process.pid())));
        return true;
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
            file.write("[Tuning]\nReferencePitch=442\nName=drop-d\n[Tone]\nColour=soft\n") < 0) {
            std::fprintf(stderr, "cannot write the remembered tuning\n");
            return 1;
        }
    }
    const QString minimalIdle = QStringLiteral("minimal");
    for (int round = 0; round < rounds; ++round) {
        {
            TunerProcess minimal(minimalPath, {}, QStringLiteral("Minimal window"));
            if (!measure(minimal, minimalIdle))
                return 1;
        }
        {
            TunerProcess label(minimalPath, {}, QStringLiteral("Minimal window"));
            label.setArguments({QStringLiteral("--label")});
            if (!measure(label, QStringLiteral("minimal+label")))
                return 1;
        }
        for (const QTemporaryDir* settings : {&noSettings, &remembered}) {
            const QString kind = settings == &noSettings ? QStringLiteral("tuner")
                                                         : QStringLiteral("tuner, tuning kept");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings->path()));
            TunerProcess tuner(tunerPath);
            if (!measure(tuner, kind))
                return 1;
            desktop::click(tuner.waitForWindow(1000), TunerProcess::stringButton(3));
            QTest::qWait(afterStartMs);
            samples[kind + QStringLiteral(" playing")].push_back(
                sample(tuner.pid(), realPath(tuner.pid())));
        }
    }

    auto medianOf = [](const std::vector<Sample>& list, auto field) {
        std::vector<double> values;
        for (const Sample& s : list)
            values.push_back(field(s));
        return bench::median(values);
    };
    const double baseRss =
        medianOf(samples.value(minimalIdle), [](const Sample& s) { return s.rss; });
    const double basePss =
        medianOf(samples.value(minimalIdle), [](const Sample& s) { return s.pss; });
    std::printf("%d rounds, sampled %d ms after each start\n", rounds, afterStartMs);
    std::printf("%-32s %10s %8s %10s %8s\n", "", "RSS (MB)", "ratio", "PSS (MB)", "ratio");
    for (auto it = samples.cbegin(); it != samples.cend(); ++it) {
        const double r = medianOf(it.value(), [](const Sample& s) { return s.rss; });
        const double p = medianOf(it.value(), [](const Sample& s) { return s.pss; });
        std::printf("%-32s %10.1f %8.2f %10.1f %8.2f\n", qPrintable(it.key()), r, r / baseRss, p,
                    p / basePss);
    }
    // Resident MB by kind of mapping, medians per kind.
    QStringList kinds;
    for (const auto& list : samples)
        for (const Sample& s : list)
            for (auto k = s.byKind.cbegin(); k != s.byKind.cend(); ++k)
                if (!kinds.contains(k.key()))
                    kinds.append(k.key());
    kinds.sort();
    std::printf("\nresident MB by mapping (medians)\n%-60s", "");
    for (auto it = samples.cbegin(); it != samples.cend(); ++it)
        std::printf(" %14s", qPrintable(it.key()));
    std::printf("\n");
    for (const QString& kind : kinds) {
        std::printf("%-60s", qPrintable(kind));
        for (auto it = samples.cbegin(); it != samples.cend(); ++it)
            std::printf(" %14.2f", medianOf(it.value(), [&kind](const Sample& s) {
                            return s.byKind.value(kind);
                        }));
        std::printf("\n");
    }
    return 0;
}
