// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameLayout.h"

#include <algorithm>
#include <array>

namespace sonaveld {

namespace {

/// One axis of the cut: the start piece, the stretch between and the end piece.
struct Span
{
    int sourceBegin = 0;
    int length = 0; ///< in the source
    int targetBegin = 0;
    int targetLength = 0;
};

// The source piece is `borderWidth` capped at a third of the frame, or a third when `borderWidth`
// is 0 or less. In the target, `start` takes the larger half of a small element. For example,
// frame 30, border 4 and element 100 give spans {0,4,0,4}, {4,22,4,92} and {26,4,96,4}. With
// element 5, start is 3, end is 2 and the middle target is 0.
std::array<Span, 3> cutAxis(int frame, int borderWidth, int element)
{
    const int third = frame / 3;
    const int piece = borderWidth > 0 ? std::min(borderWidth, third) : third;
    const int start = std::min(piece, (element + 1) / 2);
    const int end = std::min(piece, element - start);
    const int middle = frame - 2 * piece;
    // The end piece is cut from the source's far edge, so when `end` is less than `piece` the
    // outermost pixels are kept.
    return {Span{0, start, 0, start}, Span{piece, middle, start, element - start - end},
            Span{frame - end, end, element - end, end}};
}

} // namespace

QVector<FramePiece> framePieces(QSize frame, int borderWidth, QSize element, bool withMiddle)
{
    QVector<FramePiece> pieces;
    // An empty frame or element gives no pieces.
    if (frame.isEmpty() || element.isEmpty())
        return pieces;
    const auto columns = cutAxis(frame.width(), borderWidth, element.width());
    const auto rows = cutAxis(frame.height(), borderWidth, element.height());
    // Pieces come row by row, left to right. Target rectangles are relative to the element's
    // top-left corner.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Span& c = columns[size_t(column)];
            const Span& r = rows[size_t(row)];
            const bool innerColumn = column == 1;
            const bool innerRow = row == 1;
            FramePiece::Kind kind = FramePiece::Kind::Corner;
            if (innerColumn && innerRow)
                kind = FramePiece::Kind::Middle;
            else if (innerColumn)
                kind = FramePiece::Kind::HorizontalSide;
            else if (innerRow)
                kind = FramePiece::Kind::VerticalSide;
            if (kind == FramePiece::Kind::Middle && !withMiddle)
                continue;
            const QRect source(c.sourceBegin, r.sourceBegin, c.length, r.length);
            const QRect target(c.targetBegin, r.targetBegin, c.targetLength, r.targetLength);
            // Drops pieces squeezed to nothing, such as the stretch when the element is no wider
            // than its two end pieces.
            if (source.isEmpty() || target.isEmpty())
                continue;
            pieces.push_back({kind, source, target});
        }
    }
    return pieces;
}

} // namespace sonaveld
