// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Builds PNG files chunk by chunk, so tests can make exactly the file a case needs.

#include <QByteArray>
#include <QImage>
#include <QList>

#include <zlib.h>

#include <cstdlib>
#include <optional>

namespace pngfixture {

inline void put32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

inline quint32 crcOf(const QByteArray& typeAndData)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typeAndData.data()),
                         uInt(typeAndData.size())));
}

/// A chunk; `crc` overrides the correct CRC when given.
inline QByteArray chunk(const char* type, const QByteArray& data, std::optional<quint32> crc = {})
{
    QByteArray out;
    put32(out, quint32(data.size()));
    const QByteArray typeAndData = QByteArray(type, 4) + data;
    out += typeAndData;
    put32(out, crc.value_or(crcOf(typeAndData)));
    return out;
}

inline QByteArray signature()
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8);
}

inline QByteArray header(quint32 w, quint32 h, int depth = 8, int colourType = 6, int interlace = 0)
{
    QByteArray d;
    put32(d, w);
    put32(d, h);
    d.append(char(depth))
        .append(char(colourType))
        .append('\0')
        .append('\0')
        .append(char(interlace));
    return chunk("IHDR", d);
}

inline int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

/// The filtered rows of an RGBA8888 picture; row y uses filters[y % filters.size()].
inline QByteArray filteredRows(const QImage& rgba, const QList<int>& filters)
{
    QByteArray out;
    const int stride = rgba.width() * 4;
    for (int y = 0; y < rgba.height(); ++y) {
        const int f = filters[y % filters.size()];
        const uchar* row = rgba.constScanLine(y);
        const uchar* up = y > 0 ? rgba.constScanLine(y - 1) : nullptr;
        out.append(char(f));
        for (int i = 0; i < stride; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= 4) ? up[i - 4] : 0;
            const int predictor = f == 1   ? a
                                  : f == 2 ? b
                                  : f == 3 ? (a + b) / 2
                                  : f == 4 ? paeth(a, b, c)
                                           : 0;
            out.append(char(row[i] - predictor));
        }
    }
    return out;
}

inline QByteArray deflate(const QByteArray& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

/// The compressed image data split into IDAT chunks of at most `piece` bytes.
inline QByteArray dataChunks(const QByteArray& compressed, qsizetype piece)
{
    QByteArray out;
    for (qsizetype at = 0; at < compressed.size(); at += piece)
        out += chunk("IDAT", compressed.mid(at, piece));
    return out;
}

/// IEND as our pictures carry it: CRC field 0.
inline QByteArray end(quint32 crc = 0)
{
    return chunk("IEND", {}, crc);
}

/// A whole file: signature, IHDR, the picture's data in IDATs of `piece` bytes, IEND (CRC 0).
inline QByteArray file(const QImage& rgba, const QList<int>& filters = {0},
                       qsizetype piece = 1 << 20)
{
    return signature() + header(quint32(rgba.width()), quint32(rgba.height())) +
           dataChunks(deflate(filteredRows(rgba, filters)), piece) + end();
}

/// A small picture with every channel varying, alpha included.
inline QImage sample(int w = 7, int h = 6)
{
    QImage img(w, h, QImage::Format_RGBA8888);
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            seed = seed * 1103515245u + 12345u;
            img.scanLine(y)[x] = uchar((seed >> 16) & 0xff);
        }
    return img;
}

} // namespace pngfixture
