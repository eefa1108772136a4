// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layers.h"

namespace artgen {

QImage paintedLayer(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return layer;
}

void stampOnKey(QImage& target, const std::function<void(QPainter&)>& paint)
{
    // Converting to straight alpha undoes the premultiplication, so a half-covered edge keeps its
    // full colour instead of a darkened one.
    const QImage straight =
        paintedLayer(target.size(), paint).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QRgb c = straight.pixel(x, y);
            // Pixels with alpha 128 or more are written opaque. A pixel with alpha 100 leaves the
            // target unchanged.
            if (qAlpha(c) >= 128)
                target.setPixel(x, y, qRgb(qRed(c), qGreen(c), qBlue(c)));
        }
}

} // namespace artgen
