// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <array>

namespace sonaveld {

/// A section's text colours: the text, then four one-pixel contours (copies of the text shifted
/// left, up, right and down). Contours are drawn first in that order, the text last on top.
struct FontColors
{
    enum Contour { Left = 0, Up = 1, Right = 2, Down = 3 };

    qint64 text = 0;                                ///< colour value of the text
    std::array<qint64, 4> contours{-1, -1, -1, -1}; ///< -1 (any negative): not drawn

    bool hasContour(Contour c) const { return contours[size_t(c)] >= 0; }
    bool operator==(const FontColors&) const = default;
};

/// Reads a font colour list: five integers separated by blanks. Anything that is not exactly
/// five integers gives black text without contours.
FontColors parseFontColors(QStringView text);

} // namespace sonaveld
