// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Host tool run at build time: makes the theme's master bitmap at twice its size for screens
// with a device pixel ratio above 1 (see MasterBitmap2x.h), so the program carries sharp frames
// and glyphs without a second drawing of them.
//
// Usage: sonaveld_artscale <master bitmap> <output file>
// Output: what tools/pictureprep writes (width and height as 32-bit little-endian integers, then
// the pixels, rows top down, each a 32-bit little-endian 0xffRRGGBB word), compressed with
// qCompress: the 1 MB of pixels, mostly key colour, shrink to a tenth in the executable and are
// inflated only where a screen needs them. An output name ending in ".png" gets a PNG instead,
// to look at.

#include "MasterBitmap2x.h"

#include <QFile>
#include <QtEndian>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <master bitmap> <output file>\n", argv[0]);
        return 2;
    }
    const QImage master(QString::fromLocal8Bit(argv[1]));
    if (master.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QImage doubled = pixelscale::masterBitmap2x(master);
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (output.endsWith(QStringLiteral(".png"))) {
        if (!doubled.save(output)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
        return 0;
    }
    QByteArray out;
    out.reserve(8 + qsizetype(doubled.width()) * doubled.height() * 4);
    auto put = [&out](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    put(quint32(doubled.width()));
    put(quint32(doubled.height()));
    for (int y = 0; y < doubled.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(doubled.constScanLine(y));
        for (int x = 0; x < doubled.width(); ++x)
            put(row[x] | 0xff000000u);
    }
    out = qCompress(out, 9);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
