// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Latency of the tone player on each test sound server, side by side in one run: from asking
// (the play or stop call in-process, PulseSoundService; or the release of a click on the real
// executable, clicked with xdotool) to what the null sink's monitor shows:
//   start   silence -> the first sample of ST3
//   switch  ST3 playing -> the first sample of ST5 (and the silence left between them)
//   mute    ST5 playing -> the first silent frame
// Cycles alternate between the servers, with random pauses so that the requests fall anywhere
// in the sinks' blocks.
//
// Usage: bench_switch_latency [call|click] [cycles per server] [monitor fragment in frames]
//                             [stored|made|both]
// The last argument picks the tones: the stored ST3 and ST5, tones made for G3 and A2 at
// A4 = 442 Hz (with "click", a tuner whose settings folder remembers 442 Hz), or both side by
// side in the same cycles.
// Needs the services of scripts/with-test-services.sh (every server in SONAVELD_TEST_SERVERS,
// and DISPLAY for "click").

#include "BenchLoop.h"
#include "BenchStats.h"
#include "Desktop.h"
#include "MonitorRecorder.h"
#include "PulseConnection.h"
#include "PulseOutputSink.h"
#include "PulseSoundService.h"
#include "ResourceCatalog.h"
#include "SoundServer.h"
#include "ToneMaker.h"
#include "ToneMatch.h"
#include "Tools.h"
#include "TunerChoice.h"
#include "TunerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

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

// One server under test and the way of asking it: tone 0 (ST3), 1 (ST5) or -1 (Mute).
struct Target
{
    QString kind;
    bool made = false;            // tones made for 442 Hz instead of the stored ones
    QByteArray madeWaves[2];      // their files (shared with the sound service)
    QByteArrayView waves[2];      // what "call" hands over
    std::vector<qint16> tones[2]; // what is heard
    QByteArray server;
    std::unique_ptr<PulseConnection> connection;
    PulseOutputSink output;
    std::unique_ptr<PulseSoundService> sound;
    std::unique_ptr<TunerProcess> tuner;
    desktop::ClientWindow window;
    std::unique_ptr<MonitorRecorder> recorder;
    std::function<void(int which)> prepare; // untimed, before each request
    std::function<void(int which)> trigger; // timed from its start
    std::vector<double> start, change, gap, mute;
    int lost = 0;
};

// Where `tone` starts looping from its first sample at or after `from`, confirmed; -1 if not yet.
qint64 onsetAfter(const MonitorRecorder& recorder, qint64 from, const std::vector<qint16>& tone)
{
    const std::vector<qint16> heard = recorder.samples(from);
    const qint64 at = findLoopStart(heard, 0, qint64(heard.size()) - kConfirm, tone, kConfirm);
    return at < 0 ? -1 : from + at;
}

// The first frame from `from` on after which only silence follows for `span` frames; -1.
qint64 silenceAfter(const MonitorRecorder& recorder, qint64 from, qint64 span)
{
    const std::vector<qint16> heard = recorder.samples(from);
    qint64 lastSound = -1;
    for (qint64 i = 0; i < qint64(heard.size()); ++i) {
        if (heard[size_t(i)] != 0)
            lastSound = i;
    }
    if (qint64(heard.size()) - (lastSound + 1) < span)
        return -1;
    return from + lastSound + 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("call");
    const int cycles = argc > 2 ? std::atoi(argv[2]) : 30;
    const int fragment = argc > 3 ? std::atoi(argv[3]) : 64;
    const QByteArray toneSet = argc > 4 ? QByteArray(argv[4]) : QByteArray("stored");
    if ((mode != "call" && mode != "click") ||
        (toneSet != "stored" && toneSet != "made" && toneSet != "both")) {
        std::fprintf(stderr,
                     "usage: %s [call|click] [cycles] [fragment frames] "
                     "[stored|made|both]\n",
                     argv[0]);
        return 2;
    }
    const QByteArrayView waves[2] = {ResourceCatalog::find(u"WAVE", u"st3"),
                                     ResourceCatalog::find(u"WAVE", u"st5")};
    const std::vector<qint16> storedTones[2] = {toneAsPlayed(waves[0]), toneAsPlayed(waves[1])};
    // Strings 3 and 5 at 442 Hz, made as the tuner makes them, and a settings folder that
    // remembers that pitch for the tuner that is clicked.
    tones::TunerChoice at442;
    at442.referencePitch = 442;
    const QByteArray madeWaves[2] = {
        tones::makeTone(at442.stringPitch(3).frequency, tones::ToneColour::StoredRecordings),
        tones::makeTone(at442.stringPitch(5).frequency, tones::ToneColour::StoredRecordings)};
    QTemporaryDir noSettings;
    QTemporaryDir settings442;
    QDir().mkpath(settings442.filePath(QStringLiteral(SONAVELD_APP_ID)));
    {
        QFile file(settings442.filePath(QStringLiteral(SONAVELD_APP_ID "/sonaveld.conf")));
        if (!file.open(QIODevice::WriteOnly) || file.write("[Tuning]\nReferencePitch=442\n") < 0) {
            std::fprintf(stderr, "cannot write the settings file\n");
            return 1;
        }
    }
    const QString folder = qEnvironmentVariable("SONAVELD_SERVERS_DIR");
    const QStringList kinds =
        qEnvironmentVariable("SONAVELD_TEST_SERVERS", QStringLiteral("pulseaudio pipewire"))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (storedTones[0].empty() || folder.isEmpty()) {
        std::fprintf(stderr, "run it under scripts/with-test-services.sh\n");
        return 1;
    }

    std::vector<std::unique_ptr<Target>> targets;
    std::vector<std::pair<QString, bool>> variants;
    for (const QString& kind : kinds) {
        if (toneSet != "made")
            variants.emplace_back(kind, false);
        if (toneSet != "stored")
            variants.emplace_back(kind, true);
    }
    for (const auto& [kind, made] : variants) {
        auto t = std::make_unique<Target>();
        t->kind = made ? kind + QStringLiteral(" made") : kind;
        t->made = made;
        for (int i = 0; i < 2; ++i) {
            t->madeWaves[i] = madeWaves[i];
            t->waves[i] = made ? QByteArrayView(madeWaves[i]) : waves[i];
            t->tones[i] = toneAsPlayed(t->waves[i]);
        }
        t->server = "unix:" + QFile::encodeName(folder + u'/' + kind) + "/native";
        if (mode == "call") {
            // libpulse reads PULSE_SERVER when the connection opens (on the first request).
            qputenv("PULSE_SERVER", t->server);
            t->connection = std::make_unique<PulseConnection>("bench_switch_latency");
            t->sound = std::make_unique<PulseSoundService>(*t->connection, t->output);
            t->sound->stop();
            bench::spinUntil([] { return false; }, 300, kPauseUs);
            Target* raw = t.get();
            t->prepare = [](int) {};
            t->trigger = [raw](int which) {
                if (which < 0)
                    raw->sound->stop();
                else if (raw->made)
                    raw->sound->playLoopingShared(raw->madeWaves[which]);
                else
                    raw->sound->playLooping(raw->waves[which]);
            };
        } else {
            t->tuner =
                std::make_unique<TunerProcess>(QStringLiteral(SONAVELD_EXECUTABLE), t->server);
            qputenv("XDG_CONFIG_HOME",
                    QFile::encodeName(made ? settings442.path() : noSettings.path()));
            if (!t->tuner->start() || (t->window = t->tuner->waitForWindow()).isEmpty()) {
                std::fprintf(stderr, "the tuner's window did not come up (%s)\n", qPrintable(kind));
                return 1;
            }
            Target* raw = t.get();
            // A tool button acts on the release: press untimed, time the release. The tuners of
            // the servers share the X server and its middle: this one comes on top first.
            t->prepare = [raw](int which) {
                runTool(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), raw->window.id});
                desktop::movePointer(raw->window,
                                     which < 0 ? TunerProcess::muteButton()
                                               : TunerProcess::stringButton(which == 0 ? 3 : 5));
                runTool(QStringLiteral("xdotool"),
                        {QStringLiteral("mousedown"), QStringLiteral("1")});
            };
            t->trigger = [](int) {
                runTool(QStringLiteral("xdotool"),
                        {QStringLiteral("mouseup"), QStringLiteral("1")});
            };
        }
        // The onsets are found by exact sample values: the sink must be at 100 %, with the real
        // tuner only once its start-up volume write has landed.
        const bool full = t->tuner ? soundserver::restoreFullVolumeAfterStart(t->server, 3000)
                                   : soundserver::setFullVolume(t->server);
        t->recorder = std::make_unique<MonitorRecorder>(t->server, fragment);
        QString error;
        if (!full || !t->recorder->start(&error)) {
            std::fprintf(stderr, "%s: cannot use the sink \"tuner\" %s\n", qPrintable(kind),
                         qPrintable(error));
            return 1;
        }
        targets.push_back(std::move(t));
    }

    auto* random = QRandomGenerator::global();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (auto& t : targets) {
            MonitorRecorder& recorder = *t->recorder;
            // One request, timed until `heard` finds its effect on the monitor (a frame index).
            const auto measure = [&](int which, const std::function<qint64(qint64)>& heard,
                                     std::vector<double>& into, qint64* frame) {
                bench::idle(150 + int(random->bounded(200)), kPauseUs);
                t->prepare(which);
                const qint64 from = recorder.frames();
                const auto started = Clock::now();
                t->trigger(which);
                qint64 at = -1;
                Clock::time_point available;
                if (!bench::spinUntil([&] { return (at = heard(from)) >= 0; }, 2000, kPauseUs) ||
                    !recorder.availableAt(at, &available)) {
                    ++t->lost;
                    return false;
                }
                into.push_back(bench::msBetween(started, available));
                if (frame)
                    *frame = at;
                return true;
            };
            qint64 end3 = -1;
            qint64 start5 = -1;
            const std::vector<qint16>* tones = t->tones;
            measure(
                0, [&](qint64 from) { return onsetAfter(recorder, from, tones[0]); }, t->start,
                nullptr);
            bench::idle(100, kPauseUs);
            const qint64 before = recorder.frames();
            if (measure(
                    1, [&](qint64 from) { return onsetAfter(recorder, from, tones[1]); }, t->change,
                    &start5)) {
                // Silence left between the tones: back from the onset over zeros.
                const std::vector<qint16> heard = recorder.samples(before);
                end3 = start5 - before;
                while (end3 > 0 && heard[size_t(end3 - 1)] == 0)
                    --end3;
                t->gap.push_back(double(start5 - before - end3) * 1000 / kRate);
            }
            measure(
                -1, [&](qint64 from) { return silenceAfter(recorder, from, kRate / 20); }, t->mute,
                nullptr);
        }
    }

    std::printf("tone player latency, %s -> the monitor (fragment %d frames = %.2f ms), %d "
                "cycles per server, interleaved\n",
                mode == "call" ? "play/stop call" : "button release (xdotool mouseup 1)", fragment,
                fragment * 1000.0 / kRate, cycles);
    std::printf("%-16s %-7s %8s %8s %8s\n", "server", "what", "median", "min", "max");
    int lost = 0;
    for (const auto& t : targets) {
        const auto row = [&](const char* what, const std::vector<double>& v) {
            std::printf("%-16s %-7s %6.2f ms %6.2f ms %6.2f ms\n", qPrintable(t->kind), what,
                        bench::median(v), bench::minimum(v), bench::maximum(v));
        };
        row("start", t->start);
        row("switch", t->change);
        row("gap", t->gap);
        row("mute", t->mute);
        if (t->lost)
            std::printf("%-16s not heard: %d\n", qPrintable(t->kind), t->lost);
        lost += t->lost;
    }
    return lost == 0 ? 0 : 1;
}
