// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QVector>

namespace sonaveld {

struct ImageRecord;

/// The master bitmap's transparent key colour, pure magenta.
constexpr QRgb kSkinKeyColor = 0xffff00ff;

/// One picture of the skin (a frame set or a glyph) cut from the master bitmap once, with the
/// key colour and the grey masks already turned into alpha, so painting only draws images.
struct SkinPicture
{
    /// One frame, ready to draw (premultiplied).
    struct Frame
    {
        QImage plain; ///< as side and middle pieces are copied: key colour kept (mask type 0)
        QImage keyed; ///< as corners and whole glyphs are drawn: key colour transparent
        /// Mask type 1 only: 255 where the frame holds the key colour. In a cut frame's corners
        /// the parent's background shows there instead of the element's own fill.
        QImage holes;
    };

    QVector<Frame> frames; ///< 0 normal, 1 hot, 2 pressed or checked
    /// The same frames cut from the master bitmap at twice its size (device pixel ratio 2), for
    /// screens above a ratio of 1; empty where the skin has no such bitmap or none is needed.
    QVector<Frame> hiDpiFrames;
    QSize frameSize;
    int maskType = 0;
    int borderWidth = 0;  ///< 0: cut into thirds; else corners and sides at most this thick
    bool stretch = false; ///< sides and middle stretched along the element instead of repeated
    /// Set when a skin is prepared, unique for the program's life (see SectionLook::id).
    quint64 id = 0;

    bool isEmpty() const { return frames.isEmpty(); }
    /// Frame `index` (frameIndex() of a state); past the last frame, the last one.
    const Frame& frame(int index) const;
    /// Frame `index` to draw on a device of `devicePixelRatio`: from the 2x frames above a
    /// ratio of 1 where there are any.
    const Frame& frame(int index, qreal devicePixelRatio) const;
    bool hasHiDpi() const { return !hiDpiFrames.isEmpty(); }
    /// Whether a cut frame draws its middle piece over an element that fills its interior.
    bool drawsMiddle() const { return maskType != 0 || borderWidth == 0; }
};

/// Cuts the frames of `record` out of `master` (a 32-bit picture). A record whose rectangle
/// holds no whole frame or reaches past the master bitmap gives an empty picture. With `scale`
/// 2, `master` is the bitmap at twice its size: the rectangles are doubled and the frames get a
/// device pixel ratio of 2 (frameSize stays the record's).
SkinPicture cutSkinPicture(const ImageRecord& record, const QImage& master, int scale = 1);

/// The whole rectangle of `record` as a pattern tile, whatever its frame count and mask type.
QImage patternTile(const ImageRecord& record, const QImage& master);

} // namespace sonaveld
