// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinPicture.h"

#include "Theme.h"

#include <algorithm>

namespace sonaveld {

namespace {

// Cuts the skin's pictures out of the master bitmap. cutSkinPicture checks that the record's whole
// strip fits, converts the master to RGB32 once, and cuts each frame with plainFrame or
// maskedFrame. Both turn the key colour into transparency, and maskedFrame also turns the grey
// mask stored below the colours into alpha. Frames cut from the 2x bitmap get a device pixel ratio
// of 2. The frame() lookups clamp their index, so a state past the last frame draws the last one,
// and patternTile copies a record's rectangle whole.
bool isKey(QRgb pixel)
{
    // Forcing the alpha byte to ff makes a pixel count as key colour whatever its alpha holds.
    return (pixel | 0xff000000u) == kSkinKeyColor;
}

/// Mask type 0: the frame as it is, and a copy whose key-colour pixels are transparent.
SkinPicture::Frame plainFrame(const QImage& master, const QRect& area)
{
    SkinPicture::Frame frame;
    frame.plain = master.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Writing through scanLine() below detaches keyed from plain, so plain keeps its key-colour
    // pixels.
    frame.keyed = frame.plain;
    for (int y = 0; y < frame.keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame.keyed.scanLine(y));
        for (int x = 0; x < frame.keyed.width(); ++x)
            if (isKey(row[x]))
                row[x] = 0;
    }
    return frame;
}

/// Mask type 1: the grey mask below the frame gives its alpha (black covers, white lets through);
/// key-colour pixels are transparent and remembered as holes.
SkinPicture::Frame maskedFrame(const QImage& master, const QRect& area, int maskOffset)
{
    SkinPicture::Frame frame;
    QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
    frame.holes = QImage(area.size(), QImage::Format_Alpha8);
    frame.holes.fill(0);
    for (int y = 0; y < area.height(); ++y) {
        // The mask lies maskOffset rows below the colour frame in the master, at the same columns.
        const auto* colour = reinterpret_cast<const QRgb*>(master.constScanLine(area.top() + y));
        const auto* mask =
            reinterpret_cast<const QRgb*>(master.constScanLine(area.top() + maskOffset + y));
        auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        uchar* hole = frame.holes.scanLine(y);
        for (int x = 0; x < area.width(); ++x) {
            const QRgb c = colour[area.left() + x];
            if (isKey(c)) {
                // Key pixels become transparent and are marked in holes, whatever the mask says
                // there.
                out[x] = 0;
                hole[x] = 255;
                continue;
            }
            // Black covers and white lets through: a mask grey of 0 gives alpha 255, a grey of 64
            // gives alpha 191.
            const int alpha = 255 - qGray(mask[area.left() + x]);
            out[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), alpha));
        }
    }
    // plain and keyed are the same here, since key pixels are already transparent.
    frame.plain = pixels;
    frame.keyed = pixels;
    return frame;
}

} // namespace

const SkinPicture::Frame& SkinPicture::frame(int state) const
{
    // A negative index gives frame 0, and an index past the end gives the last frame.
    return frames[std::clamp(state, 0, int(frames.size()) - 1)];
}

const SkinPicture::Frame& SkinPicture::frame(int state, qreal devicePixelRatio) const
{
    // The 2x frames are used only above a ratio of 1 and only where they were cut; otherwise the
    // 1x frames are used.
    if (devicePixelRatio > 1.0 && !hiDpiFrames.isEmpty())
        return hiDpiFrames[std::clamp(state, 0, int(hiDpiFrames.size()) - 1)];
    return frame(state);
}

SkinPicture cutSkinPicture(const ImageRecord& record, const QImage& master, int scale)
{
    SkinPicture picture;
    picture.frameSize = record.frameSize();
    picture.maskType = record.maskType;
    picture.borderWidth = record.borderWidth;
    // Stretching is only honoured for unmasked pictures.
    picture.stretch = record.stretchMode == 1 && record.maskType == 0;
    const bool masked = record.maskType == 1;
    auto scaled = [scale](const QRect& r) { return QRect(r.topLeft() * scale, r.size() * scale); };
    // The strip holds imageCount frames side by side, twice as tall when masked. With frames of
    // 10x8, 3 images, masked and scale 2, it is 60x32 at twice the record's corner.
    const QRect whole =
        scaled(QRect(record.left, record.top, record.frameWidth() * record.imageCount,
                     record.frameHeight() * (masked ? 2 : 1)));
    // Any failure gives an empty picture rather than a partly cut one.
    if (record.imageCount <= 0 || picture.frameSize.isEmpty() || master.isNull() ||
        !master.rect().contains(whole) || scale < 1)
        return {};
    // RGB32 lets every scan line be read as QRgb whatever format the master had.
    const QImage source = master.convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < record.imageCount; ++i) {
        const QRect area = scaled(record.frameRect(i));
        SkinPicture::Frame frame = masked ? maskedFrame(source, area, record.frameHeight() * scale)
                                          : plainFrame(source, area);
        // The images are twice as large, so a ratio of 2 makes them draw at the record's logical
        // size.
        if (scale != 1) {
            frame.plain.setDevicePixelRatio(scale);
            frame.keyed.setDevicePixelRatio(scale);
            frame.holes.setDevicePixelRatio(scale);
        }
        picture.frames.push_back(frame);
    }
    return picture;
}

QImage patternTile(const ImageRecord& record, const QImage& master)
{
    // The rectangle is taken whole, with no frame or mask splitting.
    const QRect area = record.rect();
    if (area.isEmpty() || master.isNull() || !master.rect().contains(area))
        return {};
    return master.copy(area).convertToFormat(QImage::Format_RGB32);
}

} // namespace sonaveld
