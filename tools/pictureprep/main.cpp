// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Host tool run at build time: decodes one of the program's pictures once, so the program reads
// its pixels instead of decoding the file at start. The files themselves stay the source and
// are carried as they are.
//
// Usage: sonaveld_pictureprep [--png [--glyphs]] <picture file> <output file>
// - without options (the theme's master bitmap and wood texture): opaque pixels, each a 32-bit
//   0xffRRGGBB word;
// - --png (a PNG picture, read by the program's own reader): pixels ready to be drawn blended,
//   each a 32-bit premultiplied 0xAARRGGBB word; with --glyphs the alpha is first cut to one bit
//   as the button glyphs are drawn.
// Output: width and height as 32-bit little-endian integers, then the pixels, rows top down,
// each word little-endian.

#include "Blending.h"
#include "PngReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {

QImage decoded(const QString& path, bool png, bool glyphs)
{
    if (!png)
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QImage picture = sonaveld::imaging::decodePng(bytes).image;
    if (picture.isNull())
        return {};
    if (glyphs)
        picture = sonaveld::imaging::withOneBitAlpha(picture);
    return sonaveld::imaging::forDrawing(picture);
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    bool png = false;
    bool glyphs = false;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        png = png || std::strcmp(argv[first], "--png") == 0;
        glyphs = glyphs || std::strcmp(argv[first], "--glyphs") == 0;
    }
    if (argc - first != 2 || (glyphs && !png)) {
        std::fprintf(stderr, "usage: %s [--png [--glyphs]] <picture file> <output file>\n",
                     argv[0]);
        return 2;
    }
    const QImage picture = decoded(QString::fromLocal8Bit(argv[first]), png, glyphs);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[first]);
        return 1;
    }
    QByteArray out;
    out.reserve(8 + qsizetype(picture.width()) * picture.height() * 4);
    auto put = [&out](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    put(quint32(picture.width()));
    put(quint32(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            put(png ? row[x] : row[x] | 0xff000000u);
    }
    QFile file(QString::fromLocal8Bit(argv[first + 1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[first + 1]);
        return 1;
    }
    return 0;
}
