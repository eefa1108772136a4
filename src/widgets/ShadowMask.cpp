// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShadowMask.h"

#include <vector>

namespace sonaveld {

QImage blurredShadowMask(const QImage& shape, int passes)
{
    // Grayscale8 and Alpha8 already hold one coverage byte per pixel, so they are read as they
    // are; any other format is first converted to Alpha8.
    const QImage coverage =
        shape.format() == QImage::Format_Alpha8 || shape.format() == QImage::Format_Grayscale8
            ? shape
            : shape.convertToFormat(QImage::Format_Alpha8);
    // The grid is one pixel wider on each side than the shape, so a 10×6 shape gives a 12×8 mask.
    const int width = coverage.width() + 2;
    const int height = coverage.height() + 2;
    const auto index = [width](int x, int y) {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    };

    // A coverage byte of 127 counts as background and 128 as text; each text flag is stored one
    // pixel right and one down, inside the margin.
    std::vector<bool> isText(std::size_t(width) * std::size_t(height), false);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            isText[index(x + 1, y + 1)] = row[x] >= 128;
    }

    // Both buffers start at 0, and the loop writes only the inner cells of `next`, so the margin
    // stays 0 through every swap; with `passes` 0 or less the result is all 0, text included.
    std::vector<int> mask(isText.size(), 0);
    std::vector<int> next(isText.size(), 0);
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < mask.size(); ++i)
            if (isText[i])
                mask[i] = 255;
        // Example of one pass around a lone text pixel: each of its four neighbours gets 255 / 4 =
        // 63, and the pixel itself gets 0 because its own neighbours were 0.
        for (int y = 1; y < height - 1; ++y)
            for (int x = 1; x < width - 1; ++x)
                next[index(x, y)] = (mask[index(x - 1, y)] + mask[index(x + 1, y)] +
                                     mask[index(x, y - 1)] + mask[index(x, y + 1)]) /
                                    4;
        // After the swap `next` holds stale values, but the next pass overwrites every inner cell
        // before reading it.
        mask.swap(next);
    }

    QImage result(width, height, QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        uchar* row = result.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = uchar(mask[index(x, y)]);
    }
    return result;
}

} // namespace sonaveld
