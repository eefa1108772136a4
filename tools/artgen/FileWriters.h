// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writers of the picture file formats the program carries. Each returns the complete file as
// bytes; the output depends only on the input, so regenerating gives identical files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

namespace artgen {

// PNG, 8-bit RGBA (colour type 6), no interlace, chunks IHDR, one IDAT, IEND. Alpha is straight.
// The program's own pictures carry 0 in IEND's CRC field, as they always have; its picture reader
// never reads IEND's data. Files that other software reads (the desktop's icons) need the real
// CRC, since libpng refuses a wrong one.
enum class IendCrc { Zero, Valid };
QByteArray encodePngRgba(const QImage& image, IendCrc iendCrc);

// Windows BMP with BITMAPINFOHEADER, 8 bits per pixel, bottom-up, uncompressed, 256-entry palette
// and 2835 pixels per metre. `indices` is Format_Indexed8; its colour table is the palette.
QByteArray encodeBmp8(const QImage& indices);

// Baseline JFIF JPEG, 8-bit, three components, every component sampled 1x1.
QByteArray encodeJpegBaseline444(const QImage& image, int quality);

} // namespace artgen
