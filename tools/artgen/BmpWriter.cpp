// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileWriters.h"
#include "LittleEndian.h"

#include <stdexcept>

namespace artgen {

QByteArray encodeBmp8(const QImage& indices)
{
    // The palette below is written with exactly 256 entries, so a larger colour table is rejected.
    if (indices.format() != QImage::Format_Indexed8 || indices.colorCount() > 256)
        throw std::invalid_argument("BMP writer needs an 8-bit indexed image");
    const int width = indices.width();
    const int height = indices.height();
    // BMP rows are padded to a multiple of 4 bytes; for example, width 5 gives a stride of 8.
    const int stride = (width + 3) & ~3;
    // 14-byte file header, 40-byte info header and a 256 × 4 palette: 1078 bytes before the
    // pixels.
    constexpr quint32 kHeaderSize = 14 + 40 + 256 * 4;
    const quint32 dataSize = static_cast<quint32>(stride * height);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(kHeaderSize + dataSize));
    out.append("BM", 2);
    appendU32(out, kHeaderSize + dataSize);
    appendU32(out, 0); // reserved
    appendU32(out, kHeaderSize);

    appendInfoHeader(out, width, height, 8, dataSize, 2835); // positive height: bottom-up rows

    appendColourTable(out, indices.colorTable(), 256);
    // Positive height means the last row is written first.
    for (int y = height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char*>(indices.constScanLine(y)), width);
        out.append(QByteArray(stride - width, '\0'));
    }
    return out;
}

} // namespace artgen
