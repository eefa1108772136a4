// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngReader.h"

#include <QtEndian>

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace sonaveld::imaging {

namespace {

// Every PNG file starts with these eight bytes; decodePng refuses any input that does not.
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBytesPerPixel = 4; // RGBA, 8 bits each

// PNG stores chunk lengths, CRCs and header fields as big-endian 32-bit words.
quint32 be32(const unsigned char* p)
{
    return qFromBigEndian<quint32>(p);
}

// All four type bytes must be ASCII letters; the case of the first one, tested in decodePng, tells
// critical chunks from ancillary ones.
bool isChunkType(const unsigned char* t)
{
    for (int i = 0; i < 4; ++i) {
        const bool letter = (t[i] >= 'A' && t[i] <= 'Z') || (t[i] >= 'a' && t[i] <= 'z');
        if (!letter)
            return false;
    }
    return true;
}

PngDecodeResult failure(const QString& message)
{
    return {QImage(), message};
}

// The Paeth predictor picks whichever of left, up and upper-left is nearest to left + up -
// upper-left, ties going to left and then up. For a = 10, b = 20, c = 15: p = 15, pa = 5, pb = 5,
// pc = 0, so c is returned.
int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

/// Undoes the per-row filters in place. `data` holds `height` rows of a filter byte followed by
/// `stride` bytes. Returns false on an unknown filter type.
bool unfilter(unsigned char* data, quint32 height, size_t stride)
{
    // Null for the first row, so every filter that looks upward treats that row above as zeros.
    const unsigned char* previous = nullptr; // row above, already reconstructed
    for (quint32 y = 0; y < height; ++y) {
        // Each row takes stride + 1 bytes because of its leading filter byte.
        unsigned char* row = data + size_t(y) * (stride + 1);
        const unsigned char filter = row[0];
        unsigned char* px = row + 1;
        switch (filter) {
        case 0:
            break;
        case 1:
            // Sub: the first pixel's four bytes have nothing to their left and stay as stored;
            // each later byte adds the already reconstructed byte one pixel back.
            for (size_t i = kBytesPerPixel; i < stride; ++i)
                px[i] = static_cast<unsigned char>(px[i] + px[i - kBytesPerPixel]);
            break;
        case 2:
            // Up on the first row would add zeros, so it leaves the row unchanged.
            if (previous)
                for (size_t i = 0; i < stride; ++i)
                    px[i] = static_cast<unsigned char>(px[i] + previous[i]);
            break;
        case 3:
            for (size_t i = 0; i < stride; ++i) {
                const int left = i >= kBytesPerPixel ? px[i - kBytesPerPixel] : 0;
                const int up = previous ? previous[i] : 0;
                // The sum is halved as an int before wrapping to a byte, so left 200 and up 100
                // add 150 rather than a wrapped value.
                px[i] = static_cast<unsigned char>(px[i] + (left + up) / 2);
            }
            break;
        case 4:
            for (size_t i = 0; i < stride; ++i) {
                const int left = i >= kBytesPerPixel ? px[i - kBytesPerPixel] : 0;
                const int up = previous ? previous[i] : 0;
                const int upLeft =
                    (previous && i >= kBytesPerPixel) ? previous[i - kBytesPerPixel] : 0;
                px[i] = static_cast<unsigned char>(px[i] + paeth(left, up, upLeft));
            }
            break;
        default:
            return false;
        }
        // This row's reconstructed pixels, without its filter byte, are the row above for the next
        // one.
        previous = px;
    }
    return true;
}

/// Inflates the concatenated IDAT data into a buffer of exactly the expected size.
class Inflater
{
public:
    // The output buffer is sized once from the header (height rows of a filter byte plus stride)
    // and inflate writes straight into it; it never grows, so surplus data shows up as a full
    // buffer.
    explicit Inflater(size_t expected) : m_out(expected)
    {
        std::memset(&m_stream, 0, sizeof m_stream);
        // A failed start is remembered rather than reported here; every feed then returns it as an
        // error.
        m_ready = inflateInit(&m_stream) == Z_OK;
        m_stream.next_out = m_out.data();
        // The cast cannot truncate: the header limits keep the buffer at most 4096 x 4096 x 4
        // bytes plus one byte per row.
        m_stream.avail_out = uInt(m_out.size());
    }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// Feeds one IDAT's data; returns an error text or an empty string.
    QString feed(const unsigned char* data, quint32 size)
    {
        if (!m_ready)
            return QStringLiteral("the decompressor could not be started");
        // An empty IDAT is accepted and changes nothing, even after the stream has ended.
        if (size == 0)
            return {};
        if (m_finished)
            return QStringLiteral("image data continues after the end of the compressed stream");
        m_stream.next_in = const_cast<unsigned char*>(data); // zlib does not write through it
        m_stream.avail_in = size;
        // Inflate runs until this chunk's bytes are used up or the stream ends; with the output
        // space fixed, running out of it shows as Z_BUF_ERROR with avail_out at 0.
        while (m_stream.avail_in > 0) {
            const int rc = inflate(&m_stream, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                m_finished = true;
                // Bytes left in this chunk after the compressed stream's end are surplus data and
                // are refused.
                if (m_stream.avail_in > 0)
                    return QStringLiteral(
                        "image data continues after the end of the compressed stream");
                break;
            }
            if (rc == Z_BUF_ERROR && m_stream.avail_out == 0)
                return QStringLiteral("the image data holds more than the picture's size");
            // Any other code than Z_OK, for example Z_DATA_ERROR or Z_NEED_DICT, ends the
            // decoding.
            if (rc != Z_OK)
                return QStringLiteral("the compressed image data is damaged");
        }
        return {};
    }

    // Complete only when the stream has ended and filled the buffer exactly; a short stream leaves
    // avail_out above 0.
    bool complete() const { return m_finished && m_stream.avail_out == 0; }
    unsigned char* data() { return m_out.data(); }

private:
    std::vector<unsigned char> m_out;
    z_stream m_stream;
    bool m_ready = false;
    bool m_finished = false;
};

} // namespace

PngDecodeResult decodePng(QByteArrayView file)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const size_t size = size_t(file.size());
    // The size is checked first so that memcmp never reads past a file shorter than the signature.
    if (size < kSignature.size() || std::memcmp(bytes, kSignature.data(), kSignature.size()) != 0)
        return failure(QStringLiteral("not a PNG file (signature missing)"));

    quint32 width = 0;
    quint32 height = 0;
    size_t stride = 0;
    std::unique_ptr<Inflater> inflater;
    bool seenHeader = false;
    bool seenData = false;
    // Together with seenData, this lets IDAT chunks come only as one unbroken run.
    bool inDataRun = false; // the previous chunk was an IDAT

    size_t pos = kSignature.size();
    for (;;) {
        // A chunk needs at least 12 bytes (length, type and CRC); size - pos cannot wrap, since
        // pos is only ever advanced up to size.
        if (size - pos < 12)
            return failure(QStringLiteral("the file ends before its IEND chunk"));
        const quint32 length = be32(bytes + pos);
        const unsigned char* type = bytes + pos + 4;
        // The first limit is the largest chunk length PNG allows; the second is written as a
        // subtraction so it cannot overflow where pos + 12 + length could.
        if (length > 0x7fffffffu || length > size - pos - 12)
            return failure(QStringLiteral("a chunk is longer than the rest of the file"));
        if (!isChunkType(type))
            return failure(QStringLiteral("a chunk has an invalid type"));
        const unsigned char* data = type + 4;
        // The CRC sits directly after the data; the length test above keeps it inside the file.
        const quint32 storedCrc = be32(data + length);
        pos += 12 + size_t(length);

        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        const auto crcMatches = [&] {
            // The CRC covers the type and the data but not the length, hence it starts at type and
            // runs over 4 + length bytes.
            const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
            return quint32(crc) == storedCrc;
        };

        if (!seenHeader && !is("IHDR"))
            return failure(QStringLiteral("the first chunk is not IHDR"));

        if (is("IHDR")) {
            if (seenHeader)
                return failure(QStringLiteral("more than one IHDR chunk"));
            if (length != 13)
                return failure(QStringLiteral("the IHDR chunk has the wrong length"));
            if (!crcMatches())
                return failure(QStringLiteral("CRC mismatch in chunk IHDR"));
            width = be32(data);
            height = be32(data + 4);
            if (width == 0 || height == 0)
                return failure(QStringLiteral("the picture has no pixels"));
            // Both limits are checked before the Inflater reserves its buffer, so a hostile header
            // cannot ask for a huge allocation.
            if (width > kMaxPngSide || height > kMaxPngSide ||
                quint64(width) * height > kMaxPngPixels)
                return failure(
                    QStringLiteral("the picture is too large (%1 x %2)").arg(width).arg(height));
            // IHDR bytes 8 and 9 hold bit depth and colour type; only 8 and 6 match the four-byte
            // pixels that stride and unfilter assume.
            if (data[8] != 8 || data[9] != 6)
                return failure(QStringLiteral("unsupported pixel format (bit depth %1, colour "
                                              "type %2); only 8-bit RGBA is read")
                                   .arg(data[8])
                                   .arg(data[9]));
            // Bytes 10 and 11 are the compression and filter methods, and byte 12 the interlace
            // method, all of which must be 0.
            if (data[10] != 0 || data[11] != 0)
                return failure(QStringLiteral("unknown compression or filter method"));
            if (data[12] != 0)
                return failure(QStringLiteral("interlaced pictures are not supported"));
            stride = size_t(width) * kBytesPerPixel;
            inflater = std::make_unique<Inflater>(size_t(height) * (stride + 1));
            seenHeader = true;
        } else if (is("IDAT")) {
            // An IDAT after a different chunk has interrupted the run is refused.
            if (seenData && !inDataRun)
                return failure(QStringLiteral("the IDAT chunks are not consecutive"));
            if (!crcMatches())
                return failure(QStringLiteral("CRC mismatch in chunk IDAT"));
            // The inflater exists here, because any chunk before a valid IHDR has already been
            // refused.
            const QString problem = inflater->feed(data, length);
            if (!problem.isEmpty())
                return failure(problem);
            seenData = true;
        } else if (is("IEND")) {
            // Its CRC is deliberately not checked: our pictures carry 0 there.
            if (length != 0)
                return failure(QStringLiteral("the IEND chunk is not empty"));
            break;
        } else if ((type[0] & 0x20) == 0 && !is("PLTE")) {
            return failure(QStringLiteral("unknown critical chunk %1")
                               .arg(QLatin1StringView(reinterpret_cast<const char*>(type), 4)));
        }
        // Ancillary chunks and a suggested palette are skipped unread.
        inDataRun = is("IDAT");
    }

    // The IEND break is the only way out of the loop, so these checks run just for a file that
    // reached IEND.
    if (!seenData)
        return failure(QStringLiteral("the picture has no image data"));
    if (!inflater->complete())
        return failure(QStringLiteral("the image data is shorter than the picture's size"));
    if (!unfilter(inflater->data(), height, stride))
        return failure(QStringLiteral("a row uses an unknown filter type"));

    // Format_RGBA8888 keeps bytes in R, G, B, A order, as the unfiltered rows do, so whole rows
    // can be copied; a null image means the allocation failed.
    QImage image(int(width), int(height), QImage::Format_RGBA8888);
    if (image.isNull())
        return failure(QStringLiteral("no memory for the picture"));
    // Each copy starts one byte into its row, skipping the filter byte.
    for (quint32 y = 0; y < height; ++y)
        std::memcpy(image.scanLine(int(y)), inflater->data() + size_t(y) * (stride + 1) + 1,
                    stride);
    return {image, QString()};
}

} // namespace sonaveld::imaging
