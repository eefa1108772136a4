// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the six reference tones ST1..ST6 as RIFF/WAVE files into the folder given as argument.
//
// Each tone is a square wave of amplitude 9 around the unsigned 8-bit silence value 128, at
// 44100 Hz, holding a whole number of periods so that looping it continues the wave without a
// break. All arithmetic is done on frequencies in hundredths of a hertz so it is exact.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::int64_t kRate = 44100;
constexpr std::uint8_t kHigh = 137;
constexpr std::uint8_t kLow = 119;

struct Tone
{
    const char* name;
    std::int64_t centiHertz; // frequency × 100
};

constexpr Tone kTones[] = {
    {"ST1", 32963}, {"ST2", 24694}, {"ST3", 19600}, {"ST4", 14683}, {"ST5", 11000}, {"ST6", 8241},
};

std::vector<std::uint8_t> samplesFor(const Tone& tone)
{
    // The largest whole number of periods strictly below f.
    const std::int64_t periods = (tone.centiHertz - 1) / 100;
    // N = ceil(P × 44100 / f)
    const std::int64_t numerator = periods * kRate * 100;
    const std::int64_t count = (numerator + tone.centiHertz - 1) / tone.centiHertz;

    std::vector<std::uint8_t> samples(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // Half-period index: floor(2 f i / 44100).
        const std::int64_t scaled = 2 * tone.centiHertz * i;
        std::int64_t half = scaled / (kRate * 100);
        // The A string (110 Hz) was recorded with its exact half-period boundaries, every 2205
        // samples, carrying the value of the half-period that ends there.
        if (tone.centiHertz == 11000 && i > 0 && i % 2205 == 0)
            --half;
        samples[static_cast<std::size_t>(i)] = (half % 2 == 0) ? kHigh : kLow;
    }
    return samples;
}

void put32(std::string& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void put16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// A RIFF chunk: its id, the size of its data, the data, and a pad byte after an odd size.
std::string chunk(std::string_view id, std::string_view data)
{
    std::string out(id);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.push_back('\0');
    return out;
}

// A LIST/INFO chunk of exactly 64 data bytes: software, engineer (one blank) and creation date.
std::string infoChunk()
{
    // Each text ends in a NUL, counted in its chunk's size.
    auto text = [](std::string_view id, std::string_view value) {
        std::string data(value);
        data.push_back('\0');
        return chunk(id, data);
    };
    return chunk("LIST", "INFO" + text("ISFT", "Sonaveld tone gen 1.0") + text("IENG", " ") +
                             text("ICRD", "2006-05-20"));
}

std::string waveFile(const std::vector<std::uint8_t>& samples)
{
    std::string format;
    put16(format, 1);     // PCM
    put16(format, 1);     // mono
    put32(format, kRate); // samples per second
    put32(format, kRate); // bytes per second
    put16(format, 1);     // block alignment
    put16(format, 8);     // bits per sample

    const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size());
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data) + infoChunk());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    for (const Tone& tone : kTones) {
        const std::string path = std::string(argv[1]) + "/" + tone.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string file = waveFile(samplesFor(tone));
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
