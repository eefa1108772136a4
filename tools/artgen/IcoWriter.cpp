// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileWriters.h"
#include "LittleEndian.h"

#include <stdexcept>

namespace artgen {

namespace {

// One icon image: BITMAPINFOHEADER with doubled height, palette, XOR bits, AND mask.
QByteArray iconImage(const IconEntry& entry)
{
    const QImage& idx = entry.indices;
    const int width = idx.width();
    const int height = idx.height();
    // Tables of up to 16 colours are written as a 4-bit image with 16 entries, and larger ones as
    // 8-bit with 256 entries.
    const int colours = idx.colorCount() <= 16 ? 16 : 256;
    const int bits = colours == 16 ? 4 : 8;
    // Rows are padded to 4 bytes. A 48-pixel row at 4 bits is 192 bits, so (192 + 31) / 32 = 6
    // words or 24 bytes. Its AND row of 48 bits pads to 8 bytes.
    const int xorStride = ((width * bits + 31) / 32) * 4;
    const int andStride = ((width + 31) / 32) * 4;

    QByteArray out;
    // The height is doubled because the colour rows and the mask rows count as one bitmap.
    appendInfoHeader(out, width, height * 2, static_cast<quint16>(bits),
                     static_cast<quint32>((xorStride + andStride) * height), 0);

    appendColourTable(out, idx.colorTable(), colours);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        const uchar* src = idx.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const bool transparent = qAlpha(entry.coverage.pixel(x, y)) < 128;
            // Pixels with coverage alpha under 128 get index 0 and a set mask bit. In 4-bit rows,
            // an even x fills the high nibble.
            const uchar v = transparent ? 0 : src[x];
            if (bits == 8)
                row[x] = static_cast<char>(v);
            else
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? (v << 4) : v));
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(entry.coverage.pixel(x, y)) < 128)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray encodeIco(const QList<IconEntry>& entries)
{
    QList<QByteArray> images;
    for (const IconEntry& e : entries) {
        // Every entry is checked before any output is built, so a bad entry throws without
        // producing a partial file.
        if (e.indices.format() != QImage::Format_Indexed8 || e.indices.size() != e.coverage.size())
            throw std::invalid_argument(
                "icon entry needs an indexed image and a same-size coverage");
        images.append(iconImage(e));
    }

    QByteArray out;
    appendU16(out, 0);
    appendU16(out, 1); // icon
    appendU16(out, static_cast<quint16>(entries.size()));
    // The first image starts after the 6-byte header and one 16-byte directory entry per image.
    quint32 offset = 6 + 16 * static_cast<quint32>(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QImage& idx = entries[i].indices;
        const bool sixteen = idx.colorCount() <= 16;
        // The size field is one byte, so a width or height of 256 or more is stored as 0.
        out.append(static_cast<char>(idx.width() >= 256 ? 0 : idx.width()));
        out.append(static_cast<char>(idx.height() >= 256 ? 0 : idx.height()));
        out.append(static_cast<char>(sixteen ? 16 : 0)); // 0 means 256 colours
        out.append('\0');
        appendU16(out, 1);
        appendU16(out, sixteen ? 4 : 8);
        appendU32(out, static_cast<quint32>(images[i].size()));
        appendU32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& img : images)
        out.append(img);
    return out;
}

} // namespace artgen
