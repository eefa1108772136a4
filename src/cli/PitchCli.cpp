// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// sonaveld-pitch FILE.wav: the tuning meter's pitch engine on a file. One line per reading
// (seconds, Hz, note, cents; tab-separated), none where no pitch is heard. Exit status 0, or 1
// with one line on standard error when the file cannot be read, 2 for a wrong command line.

#include "Detector.h"
#include "ReadingLine.h"
#include "WaveFileReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = "Usage: sonaveld-pitch FILE.wav\n";

constexpr const char* Help =
    "Usage: sonaveld-pitch FILE.wav\n"
    "Prints the pitch heard in a WAVE file, as Guitar Sonaveld's tuning meter hears it:\n"
    "one line per reading, about every 6 ms while a pitch from 60 Hz to 1.5 kHz sounds,\n"
    "with four fields separated by tabs:\n"
    "  seconds from the start of the file when the reading is ready,\n"
    "  frequency in Hz, the nearest note (A4 = 440 Hz), cents off that note.\n"
    "Silence, noise and chords give no lines.\n"
    "Reads PCM (8, 16, 24, 32 bits) and IEEE float (32, 64 bits), plain or extensible,\n"
    "at any sample rate from 8 to 768 kHz; channels are mixed to one.\n"
    "Exit status: 0 on success, 1 if the file cannot be read, 2 for a wrong command line.\n";

int fail(const std::string& path, const std::string& why)
{
    std::fprintf(stderr, "sonaveld-pitch: %s: %s\n", path.c_str(), why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0' || (argv[1][0] == '-' && argv[1][1] != '\0')) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string path = argv[1];
    sonaveld::wavefile::WaveFileReader reader;
    std::string error;
    if (!reader.open(path, error))
        return fail(path, error);

    const double rate = reader.format().sampleRate;
    // Low rates cannot resolve the top of the range: it shrinks with them.
    sonaveld::pitch::Detector detector(rate, 60.0, std::min(1500.0, rate / 10.0));
    std::vector<float> block(4096);
    std::string out;
    while (const std::size_t n = reader.read(block, error)) {
        out.clear();
        for (const sonaveld::pitch::Reading& reading : detector.push(std::span(block).first(n)))
            out += sonaveld::readingLine(reading) + '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    if (!error.empty())
        return fail(path, error);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
