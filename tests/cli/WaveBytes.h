// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// WAVE files built byte by byte, for the reader's tests and sonaveld-pitch's fixtures.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>

namespace sonaveld::testing {

inline std::string le(std::uint64_t value, int bytes)
{
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += char((value >> (8 * i)) & 0xff);
    return s;
}

inline std::string chunk(const std::string& id, const std::string& body)
{
    return id + le(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

inline std::string riff(const std::string& chunks)
{
    return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

/// A "fmt " chunk: tag 1 (PCM), 3 (float) or 0xfffe (extensible, of PCM or float by `subTag`).
inline std::string fmt(int tag, int channels, int rate, int bits, int subTag = 1)
{
    const int align = channels * bits / 8;
    std::string body = le(std::uint64_t(tag), 2) + le(std::uint64_t(channels), 2) +
                       le(std::uint64_t(rate), 4) + le(std::uint64_t(rate * align), 4) +
                       le(std::uint64_t(align), 2) + le(std::uint64_t(bits), 2);
    if (tag == 0xfffe) {
        static const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                               0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
        body += le(22, 2) + le(std::uint64_t(bits), 2) + le(channels == 2 ? 3 : 4, 4) +
                le(std::uint64_t(subTag), 2) +
                std::string(reinterpret_cast<const char*>(tail), sizeof tail);
    }
    return chunk("fmt ", body);
}

/// `seconds` of a sine at `hz` (half scale) in the given encoding; `channels` alike, except
/// that a second channel holds the sine inverted when `cancel` (its mix is silence).
inline std::string sineData(int tag, int channels, int rate, int bits, double hz, double seconds,
                            bool cancel = false)
{
    std::string data;
    const auto frames = std::size_t(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate);
        for (int c = 0; c < channels; ++c) {
            const double x = (cancel && c == 1) ? -v : v;
            if (tag == 3 && bits == 32) {
                const float f = float(x);
                std::uint32_t u;
                std::memcpy(&u, &f, 4);
                data += le(u, 4);
            } else if (tag == 3) {
                std::uint64_t u;
                std::memcpy(&u, &x, 8);
                data += le(u, 8);
            } else if (bits == 8) {
                data += char(std::lround(128.0 + 127.0 * x));
            } else {
                const double scale = double(std::uint64_t(1) << (bits - 1)) - 1.0;
                data += le(std::uint64_t(std::llround(x * scale)), bits / 8);
            }
        }
    }
    return chunk("data", data);
}

} // namespace sonaveld::testing
