// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

namespace sonaveld {

/// One piece of a frame cut to fit an element: where it comes from in the frame and where it
/// goes in the element.
struct FramePiece
{
    enum class Kind { Corner, HorizontalSide, VerticalSide, Middle };

    Kind kind = Kind::Corner;
    QRect source; ///< within the frame
    QRect target; ///< within the element

    bool operator==(const FramePiece&) const = default;
};

/// How a frame of `frame` size is laid over an element of `element` size: cut into three
/// columns and three rows (each outer one a third of the frame, or at most `borderWidth` pixels
/// when that is not 0), corners as they are in the element's corners, sides along the edges and
/// the middle over the interior (only when `withMiddle`). An element smaller than two corners
/// gets smaller corners: each takes at most half of it, the first the larger half.
QVector<FramePiece> framePieces(QSize frame, int borderWidth, QSize element, bool withMiddle);

} // namespace sonaveld
