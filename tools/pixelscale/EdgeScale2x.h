// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QVector>

#include <array>

namespace pixelscale {

/// Doubles pixel art by the edges it finds in it, so that diagonal and curved edges come out
/// smooth while straight edges, flat areas, gradients and lone pixels stay as they were.
///
/// Each pixel becomes four. Where the pixels around a quarter's corner differ only gently (a
/// gradient, the soft rim of a mask) the quarter is interpolated between them, so shading comes
/// out smooth instead of in 2-pixel bands. Else the quarter is the pixel itself unless an edge
/// runs diagonally across that corner: the two neighbours beside the corner look alike, both differ
/// from the pixels on the far sides (so a lone pixel or a straight run is no edge), the edge goes
/// on diagonally past the pixel (so the square corner of a rectangle stays square), and the picture
/// runs along that diagonal rather than across it (the differences of the pixels around the corner,
/// measured along each diagonal, decide). Then the quarter is half the pixel and half that
/// neighbour, as the edge halves it. Pixels of the key colour are holes: they stay whole holes,
/// nothing is mixed with them, and no other pixel becomes one.
///
/// The decisions are made on the colours, together with their grey mask where they have one
/// (a mask's rounded corner is an edge too), and kept as a plan, so that the mask is doubled by
/// the very same mixes as the colours.

/// What lies beyond the area being doubled.
enum class Edges {
    Clamp, ///< the area's own border pixels repeated: a picture that stands alone
    Wrap,  ///< the opposite side of the area: a tile repeated over a background
};

/// How one pixel of the doubled picture is made: a weighted sum of up to four source pixels
/// (relative to the area), the weights in sixteenths adding up to 16; unused taps weigh 0.
struct Mix
{
    struct Tap
    {
        QPoint at;
        int weight = 0;
        bool operator==(const Tap&) const = default;
    };
    std::array<Tap, 4> taps;

    bool operator==(const Mix&) const = default;
};

/// The doubled picture of an area, as mixes of its pixels, row by row (twice the area's width).
struct Plan
{
    QSize size; ///< of the doubled picture
    QVector<Mix> mixes;

    const Mix& at(int x, int y) const { return mixes[qsizetype(y) * size.width() + x]; }
};

/// Decides how to double `area` of `colours` (any 32-bit picture; alpha is not looked at).
/// Pixels of `key` are holes. `mask`, if not null, holds the area's grey mask with its top-left
/// corner at `maskAt`: its differences count as the colours' do.
Plan plan(const QImage& colours, const QRect& area, Edges edges, QRgb key, const QImage& mask = {},
          QPoint maskAt = {});

/// Writes the doubled picture of `area` of `source` by `plan` into `target` (RGB32) with its
/// top-left corner at `to`. `source` may be another picture than the one planned on, so long as
/// the area has the planned size; the key colour is not looked at here.
void apply(const Plan& plan, const QImage& source, const QRect& area, QImage& target, QPoint to);

/// A whole picture doubled on its own (edges clamped); convenient for single pictures and tests.
QImage scaled(const QImage& picture, QRgb key);

/// How different two colours look: luma counts three times, the two colour differences half.
/// Pixels of the key colour are far from every other colour.
int difference(QRgb a, QRgb b, QRgb key);

/// Below this difference two colours count as alike (the anti-aliased and shaded art of the
/// theme is never quite flat).
inline constexpr int kAlike = 36;
/// Below this difference between all four pixels around a corner, the quarter there is
/// interpolated: shading, not an edge.
inline constexpr int kGentle = 64;

} // namespace pixelscale
