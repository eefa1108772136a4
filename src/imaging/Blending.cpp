// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Blending.h"

namespace sonaveld::imaging {

QImage forDrawing(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage withOneBitAlpha(const QImage& picture)
{
    // Converting to straight ARGB32 first means each word below holds unpremultiplied alpha in its
    // top byte, whatever the input's format was.
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x)
            row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xff000000u) : 0u;
    }
    return cut;
}

QRgb blendOver(QRgb under, QRgb over)
{
    const int a = qAlpha(over);
    const auto mix = [a](int below, int above) {
        // Adding 127 before dividing by 255 rounds to nearest: above 200, below 100, alpha 128
        // gives (25600 + 12700 + 127) / 255 = 150.
        return (above * a + below * (255 - a) + 127) / 255;
    };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
                mix(qBlue(under), qBlue(over)));
}

} // namespace sonaveld::imaging
