// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the files sonaveld-pitch's tests run it on (tests/cli/CMakeLists.txt): an A4 sine in
// each format it reads, silence, and files it must refuse.
// Usage: pitch_cli_fixtures FOLDER

#include "WaveBytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace sonaveld::testing;

namespace {

void write(const std::string& folder, const char* name, const std::string& bytes)
{
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: pitch_cli_fixtures FOLDER\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    const double a4 = 440.0;
    write(dir, "a4-pcm8-8k.wav", riff(fmt(1, 1, 8000, 8) + sineData(1, 1, 8000, 8, a4, 0.5)));
    write(dir, "a4-pcm16-stereo.wav",
          riff(fmt(1, 2, 44100, 16) + sineData(1, 2, 44100, 16, a4, 0.5)));
    write(dir, "a4-pcm24-48k.wav", riff(fmt(1, 1, 48000, 24) + sineData(1, 1, 48000, 24, a4, 0.5)));
    write(dir, "a4-pcm32-96k.wav", riff(fmt(1, 1, 96000, 32) + sineData(1, 1, 96000, 32, a4, 0.5)));
    write(dir, "a4-float32-extensible.wav",
          riff(chunk("LIST", "INFOISFTtest") + fmt(0xfffe, 2, 44100, 32, 3) +
               sineData(3, 2, 44100, 32, a4, 0.5)));
    write(dir, "a4-float64-22k.wav",
          riff(fmt(3, 1, 22050, 64) + sineData(3, 1, 22050, 64, a4, 0.5)));
    // Two channels in opposite phase: mixed down, nothing is left to hear.
    write(dir, "silence.wav",
          riff(fmt(1, 2, 44100, 16) + sineData(1, 2, 44100, 16, a4, 0.5, true)));

    const std::string good = riff(fmt(1, 1, 44100, 16) + sineData(1, 1, 44100, 16, a4, 0.1));
    write(dir, "empty.wav", "");
    write(dir, "truncated.wav", good.substr(0, good.size() / 2));
    write(dir, "huge-header.wav",
          riff("fmt " + le(0xfffffff0, 4) + fmt(1, 1, 44100, 16).substr(8) +
               sineData(1, 1, 44100, 16, a4, 0.1)));
    write(dir, "wrong-format.wav", riff(fmt(0x55, 2, 44100, 0) + chunk("data", "mp3 frames")));
    write(dir, "not-wave.wav", "E2 A2 D3 G3 B3 E4\n");
    return 0;
}
