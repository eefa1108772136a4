// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pitch engine against aubio's yin and yinfft (aubiopitch, defaults: 2048-sample window,
// 256-sample hop) on the same corpus in one run: relative accuracy, jitter, time to settle,
// gross errors, CPU share of one core, latency. Make the corpus with scripts/pitch-corpus.sh;
// scripts/bench-pitch.sh does both.
// Usage: bench_pitch CORPUS-FOLDER [--no-aubio] [--detail] [--set name=value ...]

#include "ChildProcess.h"
#include "Detector.h"
#include "PitchScores.h"
#include "PitchTruth.h"
#include "WaveFileReader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace sonaveld;
using bench::HeardFile;
using bench::ToolReading;

namespace {

// One row of the corpus manifest with its samples read in: the detune in cents, the noisy flag
// that chooses the 20 dB SNR group, and the nominal frequency and pluck given to PitchTruth, where
// pluck is used as a time in seconds.
struct CorpusFile
{
    std::string path;
    std::string source;
    double detune = 0.0;
    bool noisy = false;
    double nominal = 0.0;
    double pluck = 0.0;
    std::vector<float> samples;
    int sampleRate = 0;
};

// One pitch tracker under test; a non-empty aubio method makes it run aubiopitch as a child
// program.
struct Tool
{
    std::string name;
    std::string aubioMethod; // empty: our engine, in this process
};

// The readings one tool gave for one file and the CPU seconds it spent on them.
struct ToolRun
{
    std::vector<ToolReading> readings;
    double cpuSeconds = 0.0;
};

// CPU time of the whole process rather than of the calling thread, so any work the detector does
// on other threads is counted too.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The timing covers building the detector as well as every push; at 44100 Hz the blocks are 441
// samples, and the last block holds whatever is left.
ToolRun runOurs(const std::vector<float>& samples, int rate, const pitch::DetectorSettings& s)
{
    ToolRun run;
    const double start = processCpuSeconds();
    pitch::Detector detector(rate, s);
    // Blocks of 10 ms, as a record stream delivers them.
    const std::size_t block = std::size_t(rate / 100);
    for (std::size_t at = 0; at < samples.size(); at += block) {
        const std::size_t n = std::min(block, samples.size() - at);
        for (const pitch::Reading& r : detector.push(std::span(samples).subspan(at, n)))
            run.readings.push_back({r.seconds, r.frequency});
    }
    run.cpuSeconds = processCpuSeconds() - start;
    return run;
}

// The child's CPU time comes from wait4. Parsing stops at the first pair that is not two numbers,
// and readings of 0 Hz or less, where no pitch was found, are dropped. At 44100 Hz the shift of
// 256 samples is about 5.8 ms.
ToolRun runAubio(const std::string& path, const std::string& method, int rate)
{
    ToolRun run;
    const bench::ChildResult child = bench::runChild({"aubiopitch", "-i", path, "-p", method});
    run.cpuSeconds = child.cpuSeconds;
    std::istringstream lines(child.output);
    double seconds = 0.0, hz = 0.0;
    // It prints the start of each 256-sample hop; the reading is there at the hop's end.
    while (lines >> seconds >> hz) {
        if (hz > 0.0)
            run.readings.push_back({seconds + 256.0 / rate, hz});
    }
    return run;
}

std::vector<CorpusFile> readManifest(const std::string& folder)
{
    // A missing manifest gives no files, while any WAVE file that cannot be read ends the program
    // with status 1.
    std::ifstream manifest(folder + "/manifest.tsv");
    std::vector<CorpusFile> files;
    std::string line;
    std::getline(manifest, line); // the column names
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        CorpusFile f;
        std::string file, noisy, midi, clean;
        std::getline(fields, file, '\t');
        std::getline(fields, f.source, '\t');
        // After the first two tab-separated columns, the other fields are read as
        // whitespace-separated values; only a noisy field of exactly 1 marks the file noisy.
        fields >> f.detune >> noisy >> midi >> f.nominal >> f.pluck;
        f.noisy = noisy == "1";
        f.path = folder + "/" + file;
        std::string error;
        f.samples = wavefile::readMonoFile(f.path, f.sampleRate, error);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", f.path.c_str(), error.c_str());
            std::exit(1);
        }
        files.push_back(std::move(f));
    }
    return files;
}

// A harmonic tone (eight partials falling as 1/h) that steps up by `cents` after 1 s,
// phase-continuous, as a float WAVE file; the bench's probe of latency.
void writeStepTone(const std::string& path, double hz, double cents, int rate)
{
    // Two seconds of audio: the first at hz and the second at hz·2^(cents/1200), so 110 Hz stepped
    // up by 20 cents becomes about 111.28 Hz.
    const std::size_t frames = std::size_t(2 * rate);
    std::vector<float> samples(frames);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double f = i < std::size_t(rate) ? hz : hz * std::exp2(cents / 1200.0);
        // The partials add up to at most 1 + 1/2 + … + 1/8 ≈ 2.72, so after the gain of 0.2 each
        // sample stays below about 0.54 in magnitude.
        double x = 0.0;
        for (int h = 1; h <= 8; ++h)
            x += std::sin(h * phase) / h;
        samples[i] = float(0.2 * x);
        // The phase is kept within one turn and carried across the change of frequency, so the
        // waveform does not jump at the step.
        phase = std::fmod(phase + 2.0 * std::numbers::pi * f / rate, 2.0 * std::numbers::pi);
    }
    // Writes the lowest `bytes` bytes of v, least significant first, as the RIFF headers need.
    auto le = [](std::ofstream& o, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            o.put(char((v >> (8 * i)) & 0xff));
    };
    std::ofstream o(path, std::ios::binary);
    // Mono 32-bit float, so each frame takes four bytes.
    const std::uint32_t data = std::uint32_t(frames * 4);
    o.write("RIFF", 4);
    // The RIFF size counts everything after its own field, which is the 36 header bytes that
    // follow plus the data.
    le(o, 36 + data, 4);
    o.write("WAVEfmt ", 8);
    le(o, 16, 4);
    // Format tag 3 is IEEE float, followed by one channel, a byte rate and block align of four
    // bytes per frame, and 32 bits per sample.
    le(o, 3, 2);
    le(o, 1, 2);
    le(o, std::uint32_t(rate), 4);
    le(o, std::uint32_t(rate * 4), 4);
    le(o, 4, 2);
    le(o, 32, 2);
    o.write("data", 4);
    le(o, data, 4);
    o.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(data));
}

// Seconds from the step to the first reading that shows at least half of it.
std::optional<double> stepLatency(const ToolRun& run, double hz, double cents)
{
    // Only readings reported after the step at 1 s count. For a 20-cent step, the first reading at
    // least 10 cents above hz ends the search, and if there is none the result is no latency.
    for (const ToolReading& r : run.readings) {
        if (r.seconds > 1.0 && 1200.0 * std::log2(r.frequency / hz) >= cents / 2.0)
            return r.seconds - 1.0;
    }
    return std::nullopt;
}

bool setOption(pitch::DetectorSettings& s, const std::string& assignment)
{
    const auto eq = assignment.find('=');
    if (eq == std::string::npos)
        return false;
    const std::string name = assignment.substr(0, eq);
    const double v = std::stod(assignment.substr(eq + 1));
    std::map<std::string, double*> doubles{{"hop", &s.hopSeconds},
                                           {"lowpass", &s.lowPassHz},
                                           {"clarity", &s.clarityThreshold},
                                           {"ratio", &s.pickRatio},
                                           {"octave", &s.octaveMargin},
                                           {"silence", &s.silenceDb},
                                           {"same", &s.smoothing.sameNoteCents},
                                           {"follow", &s.smoothing.followCents},
                                           {"periods", &s.recentPeriods},
                                           {"move", &s.smoothing.moveCents}};
    std::map<std::string, int*> ints{{"window", &s.windowSize},
                                     {"averaged", &s.smoothing.averaged},
                                     {"fast", &s.smoothing.fast},
                                     {"confirm", &s.smoothing.confirm},
                                     {"gaps", &s.smoothing.holdGaps}};
    if (doubles.count(name))
        *doubles[name] = v;
    else if (ints.count(name))
        *ints[name] = int(v);
    else
        return false;
    return true;
}

// Whole milliseconds, or a dash when there is no value.
std::string ms(std::optional<double> seconds)
{
    char text[32];
    if (!seconds)
        return "-";
    std::snprintf(text, sizeof text, "%.0f", *seconds * 1000.0);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(
            "Usage: bench_pitch CORPUS-FOLDER [--no-aubio] [--detail] [--set name=value ...]\n",
            stderr);
        return 2;
    }
    bool aubio = true;
    bool detail = false;
    double truthBand = 0.0;
    pitch::DetectorSettings settings;
    // Reads the arguments that follow the corpus folder; any unknown or incomplete one ends the
    // program with status 2.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-aubio") == 0)
            aubio = false;
        else if (std::strcmp(argv[i], "--detail") == 0)
            detail = true;
        else if (std::strcmp(argv[i], "--truth-band") == 0 && i + 1 < argc)
            truthBand = std::stod(argv[++i]);
        else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc &&
                 setOption(settings, argv[i + 1]))
            ++i;
        else {
            std::fprintf(stderr, "bench_pitch: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    const std::vector<CorpusFile> files = readManifest(argv[1]);

    // The truth of each source, from its clean undetuned file.
    std::map<std::string, std::unique_ptr<bench::PitchTruth>> truths;
    // Every source needs a clean undetuned file, because the loop over tools looks truths up with
    // at(), which throws when a source is missing.
    for (const CorpusFile& f : files) {
        if (f.detune != 0.0 || f.noisy)
            continue;
        // Sources whose names begin with tone- get a truth from the nominal frequency alone; the
        // others are analysed from pluck + 0.03 s to pluck + 2 s of their own samples.
        if (f.source.rfind("tone-", 0) == 0)
            truths[f.source] = std::make_unique<bench::PitchTruth>(f.nominal);
        else
            truths[f.source] = std::make_unique<bench::PitchTruth>(
                f.samples, f.sampleRate, f.nominal, f.pluck + 0.03, f.pluck + 2.0, truthBand);
    }

    std::vector<Tool> tools{{"Sonaveld", ""}};
    if (aubio) {
        tools.push_back({"aubio yin", "yin"});
        tools.push_back({"aubio yinfft", "yinfft"});
    }

    // A Markdown table with one row for each tool and noise group.
    std::printf("| tool | corpus | rel. accuracy median / p95 (cents) | jitter p95 (cents) | "
                "settle median / p95 (ms) | not settled | gross errors (readings / files) | "
                "CPU (%% of a core) | latency (ms) |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Tool& tool : tools) {
        // Each file heard by the tool, in manifest order.
        std::vector<HeardFile> heard(files.size());
        // Indexed by the noisy flag, slot 0 sums the clean files and slot 1 the noisy ones; the
        // CPU column is their ratio as a percentage.
        std::vector<double> cpu(2, 0.0), audio(2, 0.0);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const CorpusFile& f = files[i];
            const ToolRun run = tool.aubioMethod.empty()
                                    ? runOurs(f.samples, f.sampleRate, settings)
                                    : runAubio(f.path, tool.aubioMethod, f.sampleRate);
            // A file detuned upward is shorter by `ratio`, so its note ends sooner: at +100 cents
            // the ratio is about 1.0595, and the note ends about 1.89 s after the pluck instead of
            // 2 s.
            const double ratio = std::exp2(f.detune / 1200.0);
            heard[i] = {run.readings, double(f.sampleRate),     f.pluck, f.pluck + 2.0 / ratio,
                        f.detune,     truths.at(f.source).get()};
            cpu[f.noisy] += run.cpuSeconds;
            audio[f.noisy] += double(f.samples.size()) / f.sampleRate;
        }

        // Latency: a step of 20 cents up in a steady harmonic tone, at each string's pitch.
        std::vector<double> latencies;
        // These are the six open strings of a guitar in standard tuning. Each step tone goes
        // through a file so that aubio and this process hear the same samples, and the file is
        // removed afterwards.
        for (const double hz : {82.41, 110.0, 146.83, 196.0, 246.94, 329.63}) {
            const std::string path = "/tmp/sonaveld-pitch-step.wav";
            writeStepTone(path, hz, 20.0, 44100);
            std::string error;
            int rate = 0;
            const std::vector<float> samples = wavefile::readMonoFile(path, rate, error);
            const ToolRun run = tool.aubioMethod.empty() ? runOurs(samples, rate, settings)
                                                         : runAubio(path, tool.aubioMethod, rate);
            // A step that a tool never follows far enough adds nothing to the latency median.
            if (const auto l = stepLatency(run, hz, 20.0)) {
                latencies.push_back(*l);
                if (detail)
                    std::fprintf(stderr, "%s: step at %.2f Hz: %.1f ms\n", tool.name.c_str(), hz,
                                 *l * 1000);
            }
            std::remove(path.c_str());
        }

        for (const bool noisy : {false, true}) {
            std::vector<double> accuracy, jitter, settle;
            int unsettled = 0, gross = 0, grossFiles = 0, count = 0;
            for (std::size_t i = 0; i < files.size(); ++i) {
                const CorpusFile& f = files[i];
                if (f.noisy != noisy)
                    continue;
                ++count;
                const int g = bench::grossErrors(heard[i]);
                if (detail && g)
                    std::fprintf(stderr, "%s: %d gross\n", f.path.c_str(), g);
                gross += g;
                // A file counts once towards grossFiles, however many gross readings it has.
                grossFiles += g > 0;
                // Settling is judged within 1 s after the pluck.
                if (const auto s = bench::settleTime(heard[i], 1.0)) {
                    settle.push_back(*s);
                    if (detail)
                        std::fprintf(stderr, "%s: settled %.0f ms\n", f.path.c_str(), *s * 1000);
                } else {
                    ++unsettled;
                    if (detail)
                        std::fprintf(stderr, "%s: not settled\n", f.path.c_str());
                }
                bench::collectJitter(heard[i], jitter);
                // Accuracy is measured only on detuned files. It uses the detuning each tool hears
                // against the undetuned file of the same source and noise group, and the error is
                // in cents.
                if (f.detune == 0.0)
                    continue;
                // The undetuned file of the same source, with or without noise alike.
                for (std::size_t j = 0; j < files.size(); ++j) {
                    if (files[j].source == f.source && files[j].detune == 0.0 &&
                        files[j].noisy == noisy) {
                        if (const auto d = bench::heardDetuning(heard[i], heard[j])) {
                            accuracy.push_back(std::abs(*d - f.detune));
                            if (detail)
                                std::fprintf(stderr, "%s: detuning error %.3f\n", f.path.c_str(),
                                             *d - f.detune);
                        } else
                            accuracy.push_back(1e9); // no common readings: a failure
                    }
                }
            }
            // Unsettled files count as never settling in the percentiles.
            std::vector<double> settleAll = settle;
            settleAll.insert(settleAll.end(), std::size_t(unsettled), 1e9);
            // Values of 1e8 or more are the failure markers used for accuracy and settling, so a
            // percentile that reaches one prints as a dash.
            auto orDash = [](double v, const char* format) {
                char text[32];
                if (v >= 1e8)
                    return std::string("-");
                std::snprintf(text, sizeof text, format, v);
                return std::string(text);
            };
            // Latency comes from the step tones, not from the corpus, so it is printed only in the
            // clean row.
            std::printf(
                "| %s | %s (%d files) | %s / %s | %s | %s / %s | %d | %d / %d | %.2f | %s |\n",
                tool.name.c_str(), noisy ? "20 dB SNR" : "clean", count,
                orDash(bench::quantile(accuracy, 0.5), "%.3f").c_str(),
                orDash(bench::quantile(accuracy, 0.95), "%.3f").c_str(),
                orDash(bench::quantile(jitter, 0.95), "%.3f").c_str(),
                orDash(bench::quantile(settleAll, 0.5) * 1000.0, "%.0f").c_str(),
                orDash(bench::quantile(settleAll, 0.95) * 1000.0, "%.0f").c_str(), unsettled, gross,
                grossFiles, 100.0 * cpu[noisy] / audio[noisy],
                noisy ? "" : ms(bench::quantile(latencies, 0.5)).c_str());
            // Each row is flushed as soon as it is complete, so it shows while later tools are
            // still running.
            std::fflush(stdout);
        }
    }
    return 0;
}
