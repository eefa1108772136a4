// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long stretch of use of the real tuner: a click on a random string (now and then Mute) every
// few seconds, and a volume move now and then, for as long as asked, while the null sink's
// monitor is recorded throughout. Reports the tuner's resident memory at start and end, its CPU
// share, and how many recorded samples are neither the tone nor silence.
//
// All tones are square waves of the same two values; at 100 % sink volume every sample must be
// one of them or 0. A volume move scales what plays until the bench puts the sink back to 100 %,
// so the frames around each move are left out of the count (and their number is reported).
//
// Usage: bench_soak [minutes] [seconds between clicks]
// Needs PULSE_SERVER with the null sink "tuner" and DISPLAY: run it under
// scripts/with-test-services.sh (scripts/on-sound-server.sh KIND for the other server).

#include "BenchLoop.h"
#include "Desktop.h"
#include "MonitorRecorder.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ToneMatch.h"
#include "TunerProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

using namespace sonaveld;
using namespace sonaveld::harness;

namespace {

constexpr qint64 kRate = 44100;
constexpr int kPauseUs = 1000;
// Frames left out before and after a volume move: the sink's buffering and the monitor's.
constexpr qint64 kMoveMargin = kRate / 2;

// Resident memory of process `pid` in kB, or -1.
qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// CPU time of process `pid` (all threads, user and system) in seconds, or -1.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command (which may hold spaces) start after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble(); // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 30;
    const double clickEvery = argc > 2 ? std::atof(argv[2]) : 3;
    const QByteArray server = qgetenv("PULSE_SERVER");
    const std::vector<qint16> tone = toneAsPlayed(ResourceCatalog::find(u"WAVE", u"st1"));
    if (tone.empty() || minutes <= 0 || clickEvery <= 0) {
        std::fprintf(stderr, "usage: %s [minutes] [seconds between clicks]\n", argv[0]);
        return 2;
    }
    const std::set<qint16> values(tone.begin(), tone.end());

    TunerProcess tuner(QStringLiteral(SONAVELD_EXECUTABLE));
    desktop::ClientWindow window;
    if (!tuner.start() || (window = tuner.waitForWindow()).isEmpty()) {
        std::fprintf(stderr, "the tuner's window did not come up\n");
        return 1;
    }
    if (!soundserver::restoreFullVolumeAfterStart(server, 3000)) {
        std::fprintf(stderr, "cannot set the sink \"tuner\" to 100 %%\n");
        return 1;
    }
    MonitorRecorder recorder(server);
    QString error;
    if (!recorder.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    bench::idle(1000, kPauseUs);

    const qint64 rssStart = residentKb(tuner.pid());
    const double cpuStart = cpuSeconds(tuner.pid());
    const auto started = bench::Clock::now();
    const auto deadline = started + std::chrono::milliseconds(qint64(minutes * 60000));
    std::vector<std::pair<qint64, qint64>> leftOut; // frame ranges around volume moves
    qint64 clicks = 0;
    qint64 moves = 0;
    auto* random = QRandomGenerator::global();
    while (bench::Clock::now() < deadline && tuner.isRunning()) {
        const int choice = int(random->bounded(7)); // 0: Mute
        desktop::click(window, choice == 0 ? TunerProcess::muteButton()
                                           : TunerProcess::stringButton(choice));
        ++clicks;
        if (clicks % 4 == 0) {
            // A volume move: a click on the upper bar's channel pages it down or up by 2.
            const qint64 from = recorder.frames();
            desktop::click(window, TunerProcess::volumeThumb(1, moves % 2 ? 655 : 0));
            bench::idle(200, kPauseUs);
            soundserver::setFullVolume(server);
            leftOut.push_back({from - kMoveMargin, recorder.frames() + kMoveMargin});
            ++moves;
        }
        desktop::movePointer(window, TunerProcess::restingPlace());
        bench::idle(int(clickEvery * 1000), kPauseUs);
        if (!recorder.failure().isEmpty())
            break;
    }
    const double wall = bench::msBetween(started, bench::Clock::now()) / 1000;
    const double cpu = cpuSeconds(tuner.pid()) - cpuStart;
    const qint64 rssEnd = residentKb(tuner.pid());
    bench::idle(1000, kPauseUs);
    recorder.stop();

    const std::vector<qint16> heard = recorder.samples();
    auto isLeftOut = [&leftOut, range = size_t(0)](qint64 frame) mutable {
        // Frames are asked in increasing order.
        while (range < leftOut.size() && leftOut[range].second <= frame)
            ++range;
        return range < leftOut.size() && leftOut[range].first <= frame;
    };
    qint64 odd = 0;
    qint64 counted = 0;
    for (qint64 i = 0; i < qint64(heard.size()); ++i) {
        if (isLeftOut(i))
            continue;
        ++counted;
        if (heard[size_t(i)] != 0 && !values.count(heard[size_t(i)]))
            ++odd;
    }
    // The tones are mono: both channels must agree, away from the volume moves.
    qint64 mismatched = 0;
    qint64 mismatchedLeftOut = 0;
    const auto inMove = [&leftOut](qint64 frame) {
        return std::any_of(leftOut.begin(), leftOut.end(),
                           [frame](const auto& r) { return r.first <= frame && frame < r.second; });
    };
    for (const auto& [first, end] : recorder.channelMismatches()) {
        for (qint64 f = first; f < end; ++f)
            (inMove(f) ? mismatchedLeftOut : mismatched) += 1;
    }
    std::printf("soak on %s: %.1f min, %lld clicks, %lld volume moves\n",
                server.isEmpty() ? "the environment's server" : server.constData(), wall / 60,
                clicks, moves);
    std::printf("  tuner resident memory: %lld kB at start, %lld kB at end\n", rssStart, rssEnd);
    std::printf("  tuner CPU: %.2f s of %.0f s = %.3f %% of a core\n", cpu, wall, 100 * cpu / wall);
    std::printf("  recorded %lld frames, %lld checked (%lld around volume moves left out)\n",
                qint64(heard.size()), counted, qint64(heard.size()) - counted);
    std::printf("  samples neither the tone nor silence: %lld; frames whose channels differ: %lld "
                "(and %lld around volume moves)\n",
                odd, mismatched, mismatchedLeftOut);
    if (!tuner.isRunning() || !recorder.failure().isEmpty()) {
        std::fprintf(stderr, "the tuner %s; recording: %s\n", qPrintable(tuner.state()),
                     qPrintable(recorder.failure()));
        return 1;
    }
    return odd == 0 && mismatched == 0 ? 0 : 1;
}
