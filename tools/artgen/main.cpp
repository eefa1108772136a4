// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program and writes the files into the folder given as argument.
//
//   sonaveld_artgen <output folder>
//   sonaveld_artgen --preview <file.png>   every themed element in each state, as the program
//   paints it
//
// Output is fully determined by this code (and the DejaVu Sans Bold font file for the glyphs),
// so running it again reproduces the committed files byte for byte.

#include "FileWriters.h"
#include "GlyphArt.h"
#include "GuitarArt.h"
#include "IconArt.h"
#include "MasterBitmapArt.h"
#include "PreviewSheet.h"
#include "Quantizer.h"
#include "WoodArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string_view>

namespace {

using namespace artgen;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

artgen::IconEntry iconEntry(int size, int colours)
{
    const QImage picture = iconPicture(size);
    // Colours under transparent pixels do not matter; flatten them so they take no palette room.
    QImage flat = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            if (qAlpha(flat.pixel(x, y)) < 128)
                flat.setPixel(x, y, qRgb(0, 0, 0));
    return {quantize(flat, colours, {qRgb(0, 0, 0)}), picture};
}

bool writeAll(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    auto put = [&](const char* name, const QByteArray& bytes) {
        const bool ok = writeFile(dir.filePath(QString::fromLatin1(name)), bytes);
        std::printf("%-16s %7lld bytes%s\n", name, static_cast<long long>(bytes.size()),
                    ok ? "" : "  WRITE FAILED");
        return ok;
    };

    bool ok = true;
    ok &= put("guitar_main.png",
              encodePngRgba(classicalGuitarPicture(QSize(136, 252)), IendCrc::Zero));
    ok &= put("guitar_about.png",
              encodePngRgba(classicalGuitarPicture(QSize(76, 140)), IendCrc::Zero));
    ok &= put("glyphs.png", encodePngRgba(glyphStrip(), IendCrc::Zero));
    for (int size : {16, 32, 48, 256}) {
        const QByteArray name = "icon_" + QByteArray::number(size) + ".png";
        // Installed for the desktop too, where libpng reads them: a real IEND CRC.
        ok &= put(name.constData(), encodePngRgba(iconPicture(size), IendCrc::Valid));
    }
    ok &= put("icon.ico", encodeIco({iconEntry(16, 256), iconEntry(32, 16), iconEntry(32, 256),
                                     iconEntry(48, 256)}));
    ok &= put("master.bmp", encodeBmp8(masterBitmapIndexed()));
    ok &= put("wood.jpg", encodeJpegBaseline444(woodTexture(), 88));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool preview = argc == 3 && std::string_view(argv[1]) == "--preview";
    if (argc != 2 && !preview) {
        std::fprintf(stderr, "usage: %s <output folder> | --preview <file.png>\n", argv[0]);
        return 2;
    }
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (preview)
            return previewSheet().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
        return writeAll(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sonaveld_artgen: %s\n", e.what());
        return 1;
    }
}
