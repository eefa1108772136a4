// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileWriters.h"

#include <zlib.h>

#include <stdexcept>

namespace artgen {

namespace {

// Writes `v` as four bytes, most significant first, the big-endian order PNG uses for chunk
// lengths, image sizes and CRCs; 0x00000102 becomes 00 00 01 02.
void appendU32(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>((v >> 24) & 0xff));
    out.append(static_cast<char>((v >> 16) & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
    out.append(static_cast<char>(v & 0xff));
}

// Appends one chunk as length, type, data, CRC. The length counts only the data bytes, while the
// CRC runs over type and data together; with `withCrc` false the four CRC bytes are written as
// zero.
void appendChunk(QByteArray& out, const char type[4], const QByteArray& data, bool withCrc)
{
    appendU32(out, static_cast<quint32>(data.size()));
    const QByteArray typeAndData = QByteArray(type, 4) + data;
    out.append(typeAndData);
    uLong crc = 0;
    if (withCrc) {
        // crc32 with a null buffer returns the starting value, which is then fed the type and
        // data.
        crc = crc32(0L, Z_NULL, 0);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                    static_cast<uInt>(typeAndData.size()));
    }
    appendU32(out, static_cast<quint32>(crc));
}

} // namespace

QByteArray encodePngRgba(const QImage& source, IendCrc iendCrc)
{
    // After conversion each pixel is four bytes in R, G, B, A order, which is what colour type 6
    // at bit depth 8 expects.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    const int width = image.width();
    const int height = image.height();

    // Filter type 0 on every row keeps the stream simple and the output stable.
    QByteArray raw;
    raw.reserve((width * 4 + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Each row begins with its filter-type byte, 0 meaning the row's bytes follow unchanged.
        // Only the first width * 4 bytes of each scanline are copied, so any row padding stays
        // out.
        raw.append('\0');
        raw.append(reinterpret_cast<const char*>(image.constScanLine(y)), width * 4);
    }

    // compressBound is the largest size zlib can produce for this input, so compress2 has room. It
    // then overwrites packedSize with the real length, and the buffer is trimmed to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.constData()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib compress2 failed");
    packed.resize(static_cast<qsizetype>(packedSize));

    QByteArray header;
    appendU32(header, static_cast<quint32>(width));
    appendU32(header, static_cast<quint32>(height));
    header.append(char(8)); // bit depth
    header.append(char(6)); // colour type: RGBA
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering
    header.append(char(0)); // no interlace

    // The fixed eight-byte PNG signature must precede the first chunk.
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header, true);
    appendChunk(out, "IDAT", packed, true);
    // IEND has no data, so its length is 0. Its CRC is computed only for IendCrc::Valid and is
    // four zero bytes otherwise.
    appendChunk(out, "IEND", QByteArray(), iendCrc == IendCrc::Valid);
    return out;
}

} // namespace artgen
