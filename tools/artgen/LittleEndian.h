// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Little-endian integer fields and colour tables, as the Windows picture formats (BMP, ICO)
// store them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace artgen {

inline void appendU16(QByteArray& out, quint16 v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

inline void appendU32(QByteArray& out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}

/// BITMAPINFOHEADER (40 bytes) of an uncompressed image whose colour table lists every entry.
/// A positive height means bottom-up rows.
inline void appendInfoHeader(QByteArray& out, qint32 width, qint32 height, quint16 bits,
                             quint32 imageSize, quint32 pixelsPerMetre)
{
    appendU32(out, 40);
    appendU32(out, static_cast<quint32>(width));
    appendU32(out, static_cast<quint32>(height));
    appendU16(out, 1); // planes
    appendU16(out, bits);
    appendU32(out, 0); // BI_RGB
    appendU32(out, imageSize);
    appendU32(out, pixelsPerMetre); // horizontal
    appendU32(out, pixelsPerMetre); // vertical
    appendU32(out, 0);              // all palette entries present
    appendU32(out, 0);              // all important
}

/// A colour table of `entries` entries, each blue, green, red and a zero byte; entries past the
/// end of `table` are black.
inline void appendColourTable(QByteArray& out, const QList<QRgb>& table, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
}

} // namespace artgen
