// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace sonaveld::imaging {

/// Largest picture side and pixel count the reader accepts; anything bigger is refused before
/// any memory is reserved for it.
constexpr quint32 kMaxPngSide = 8192;
constexpr quint64 kMaxPngPixels = quint64(4096) * 4096;

/// Outcome of decoding: a picture, or the reason there is none.
struct PngDecodeResult
{
    QImage image;  ///< Format_RGBA8888: straight (not premultiplied) alpha, as stored
    QString error; ///< empty when `image` holds the picture

    bool ok() const { return error.isEmpty(); }
};

/// Decodes a PNG file of the kind our pictures are: 8 bits per channel, red, green, blue and
/// alpha (colour type 6), not interlaced, in one or more consecutive IDAT chunks.
///
/// Every chunk whose data is read (IHDR, IDAT) must carry its correct CRC. The IEND chunk's CRC
/// is not checked, since our pictures store 0 there; parsing stops at IEND. Ancillary chunks are
/// skipped unread. Other formats, unknown critical chunks, truncation, wrong CRCs, bad filters
/// and surplus or missing image data are refused with a message.
PngDecodeResult decodePng(QByteArrayView file);

} // namespace sonaveld::imaging
