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

bool writeAll(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    auto put = [&](const QByteArray& name, const QByteArray& bytes) {
        const bool ok = writeFile(dir.filePath(QString::fromLatin1(name)), bytes);
        std::printf("%-20s %7lld bytes%s\n", name.constData(), static_cast<long long>(bytes.size()),
                    ok ? "" : "  WRITE FAILED");
        return ok;
    };

    // Each program picture also at twice the resolution ("@2x"), drawn, not enlarged, for
    // screens with a device pixel ratio above 1.
    bool ok = true;
    for (int scale : {1, 2}) {
        const QByteArray at = scale == 1 ? "" : "@2x";
        ok &= put("guitar_main" + at + ".png",
                  encodePngRgba(classicalGuitarPicture(QSize(136, 252), scale), IendCrc::Zero));
        ok &= put("guitar_about" + at + ".png",
                  encodePngRgba(classicalGuitarPicture(QSize(76, 140), scale), IendCrc::Zero));
        ok &= put("glyphs" + at + ".png", encodePngRgba(glyphStrip(scale), IendCrc::Zero));
        for (int size : {16, 32, 48, 256}) {
            // Installed for the desktop too, where libpng reads them: a real IEND CRC.
            ok &= put("icon_" + QByteArray::number(size) + at + ".png",
                      encodePngRgba(iconPicture(size, scale), IendCrc::Valid));
        }
    }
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
