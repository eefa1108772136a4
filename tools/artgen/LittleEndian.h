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
