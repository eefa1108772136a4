// Little-endian integer fields, as the Windows picture formats (BMP, ICO) store them.
#pragma once

#include <QByteArray>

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

} // namespace artgen
