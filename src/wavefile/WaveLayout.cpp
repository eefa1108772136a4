// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveLayout.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace sonaveld::wavefile {

namespace {

// These are the format tags of the "fmt " chunk. The extensible tag means that the real tag sits
// in the sub-format GUID.
constexpr std::uint16_t PcmTag = 0x0001;
constexpr std::uint16_t FloatTag = 0x0003;
constexpr std::uint16_t ExtensibleTag = 0xfffe;
// A plain format chunk is 16 bytes. An extensible one adds cbSize (2), valid bits (2), channel
// mask (4) and the GUID (16), for 40 bytes.
constexpr std::size_t PlainFormatSize = 16;
constexpr std::size_t ExtensibleFormatSize = 40;
// The sub-format GUID after its first two bytes (the format tag), as every PCM and IEEE float
// WAVE_FORMAT_EXTENSIBLE file has it: xxxx0000-0000-0010-8000-00aa00389b71.
constexpr std::array<unsigned char, 14> GuidTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

// Both helpers read little-endian, as RIFF stores its numbers, whatever the machine's byte order.
std::uint32_t u32(const std::byte* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t u16(const std::byte* p)
{
    return std::uint16_t(unsigned(p[0]) | unsigned(p[1]) << 8);
}

// The error is always set, so callers can tell a failure by a non-empty error.
LayoutResult failure(std::string error)
{
    return {std::nullopt, std::move(error)};
}

// Checks the "fmt " chunk's first bytes and turns them into a format.
LayoutResult readFormat(const std::byte* fmt, std::uint64_t length, WaveFormat& format)
{
    if (length < PlainFormatSize)
        return failure("malformed: the format chunk is too short");
    // Field offsets: tag 0, channels 2, rate 4, byte rate 8 (unused), block align 12, bits 14.
    std::uint16_t tag = u16(fmt);
    format.channels = u16(fmt + 2);
    const std::uint32_t rate = u32(fmt + 4);
    const std::uint16_t blockAlign = u16(fmt + 12);
    format.bitsPerSample = u16(fmt + 14);
    if (tag == ExtensibleTag) {
        // cbSize at 16 must cover the 22 extension bytes. The GUID begins at 24, its first two
        // bytes are the real tag, and the rest from 26 is compared.
        if (length < ExtensibleFormatSize || u16(fmt + 16) < 22)
            return failure("malformed: the extensible format chunk is too short");
        if (std::memcmp(fmt + 26, GuidTail.data(), GuidTail.size()) != 0)
            return failure("unsupported encoding: an extensible format other than PCM or float");
        tag = u16(fmt + 24);
    }
    if (tag == PcmTag && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                          format.bitsPerSample == 24 || format.bitsPerSample == 32)) {
        format.encoding = format.bitsPerSample == 8 ? SampleEncoding::UnsignedInteger
                                                    : SampleEncoding::SignedInteger;
    } else if (tag == FloatTag && (format.bitsPerSample == 32 || format.bitsPerSample == 64)) {
        format.encoding = SampleEncoding::Float;
    } else if (tag == PcmTag || tag == FloatTag) {
        return failure("unsupported sample size: " + std::to_string(format.bitsPerSample) +
                       " bits");
    } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%04x", unsigned(tag));
        return failure(std::string("unsupported encoding (format tag ") + hex +
                       "): only PCM and IEEE float are read");
    }
    // These checks run after the encoding check, so bitsPerSample is at least 8 and
    // bytesPerFrame() cannot be 0 once channels is at least 1.
    if (format.channels < 1 || format.channels > 8)
        return failure("unsupported channel count: " + std::to_string(format.channels));
    if (rate < 8000 || rate > 768000)
        return failure("unsupported sample rate: " + std::to_string(rate) + " Hz");
    format.sampleRate = int(rate);
    // For example, stereo 24-bit needs a block align of 2 × 24 / 8 = 6.
    if (blockAlign != format.bytesPerFrame())
        return failure("malformed: the block alignment does not match the sample format");
    // An empty result, with no layout and no error, is success. The caller tests only the error.
    return {};
}

} // namespace

LayoutResult readWaveLayout(const ByteSource& source)
{
    const std::uint64_t size = source.size();
    std::array<std::byte, 12> head{};
    // The empty file gets its own message before the 12-byte header read would fail.
    if (size == 0)
        return failure("empty file");
    if (!source.read(0, head) || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return failure("not a WAVE file");

    // The RIFF length is often wrong (0 or all ones from streaming writers): the file's own
    // size bounds the walk instead.
    WaveLayout layout;
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t dataLength = 0;
    std::uint64_t offset = 12;
    // The walk ends once both chunks are found. Any chunks after them are never looked at.
    while (!(haveFormat && haveData)) {
        std::array<std::byte, 8> header{};
        // offset is kept at most `size`, so `size - offset` cannot wrap.
        if (size - offset < header.size() || !source.read(offset, header))
            return failure(haveFormat ? "truncated: no data chunk"
                                      : "truncated or malformed: no format chunk");
        // length is a 32-bit field, so `body + length` stays far from overflowing 64 bits.
        const std::uint64_t length = u32(header.data() + 4);
        const std::uint64_t body = offset + header.size();
        const std::uint64_t available = size - body;
        // Only the first "fmt " and the first "data" chunk are used. Later copies fall through to
        // the last branch and are skipped like any other chunk.
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && !haveFormat) {
            if (length > available)
                return failure("truncated: the format chunk runs past the end of the file");
            std::array<std::byte, ExtensibleFormatSize> fmt{};
            // Only the first 40 bytes at most are read. Bytes that a shorter chunk leaves unread
            // stay zero, and readFormat rejects a chunk too short for its tag.
            const std::uint64_t wanted = length < fmt.size() ? length : fmt.size();
            if (!source.read(body, std::span(fmt).first(wanted)))
                return failure("cannot read the format chunk");
            LayoutResult checked = readFormat(fmt.data(), length, layout.format);
            if (!checked.error.empty())
                return checked;
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0 && !haveData) {
            if (length > available)
                return failure("truncated: the data chunk claims " + std::to_string(length) +
                               " bytes but " + std::to_string(available) + " follow");
            // Only the data's place and length are recorded here. Its bytes are read later, frame
            // by frame.
            layout.dataOffset = body;
            dataLength = length;
            haveData = true;
        } else if (length > available) {
            return failure("truncated: a chunk runs past the end of the file");
        }
        // For example, a chunk at 12 with length 17 puts the next chunk at 12 + 8 + 17 + 1 = 38.
        offset = body + length + (length & 1); // chunks start on even offsets
        // A missing pad byte at the very end pushes offset past size. Clamping it lets the next
        // pass report truncation instead of wrapping.
        if (offset > size)
            offset = size;
    }
    // Integer division drops a partial frame. For example, 1000 data bytes in 6-byte frames give
    // 166 frames, and the last 4 bytes go unused.
    layout.frameCount = dataLength / std::uint64_t(layout.format.bytesPerFrame());
    return {layout, {}};
}

} // namespace sonaveld::wavefile
