// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IconArt.h"

#include "GuitarArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

QImage iconPicture(int size, int scale)
{
    QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // Rounded tile, orange at the top left running to red at the bottom right.
    const double s = size;
    // The half-pixel inset puts a 1-pixel outline on whole pixels instead of blurring it across
    // two.
    const QRectF tile(0.5, 0.5, s - 1.0, s - 1.0);
    // The corner radius is 16% of the size with a minimum of 2: a size of 256 gives 40.96, and 16
    // gives 2.56.
    const double radius = std::max(2.0, s * 0.16);
    QLinearGradient fire(tile.topLeft(), tile.bottomRight());
    fire.setColorAt(0.0, QColor(255, 176, 40));
    fire.setColorAt(0.45, QColor(246, 112, 22));
    fire.setColorAt(1.0, QColor(196, 24, 18));
    p.setPen(QPen(QColor(130, 20, 10), std::max(1.0, s / 48.0)));
    p.setBrush(fire);
    p.drawRoundedRect(tile, radius, radius);
    if (size >= 32) {
        QRadialGradient glow(QPointF(s * 0.3, s * 0.25), s * 0.6);
        glow.setColorAt(0.0, QColor(255, 240, 180, 110));
        glow.setColorAt(1.0, QColor(255, 240, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRoundedRect(tile.adjusted(1, 1, -1, -1), radius, radius);
    }

    // Sizes of 48 and up get full detail and a 7% margin (17.92 at 256). Sizes 32 to 47 get detail
    // 0.5 and a margin of 1.5. Smaller sizes get the tiny drawing with 0.8.
    const double detail = size >= 48 ? 1.0 : size >= 32 ? 0.5 : 0.0;
    const double margin = size >= 48 ? s * 0.07 : size >= 32 ? 1.5 : 0.8;
    paintAcousticGuitar(p, QRectF(margin, margin, s - 2 * margin, s - 2 * margin), detail);
    p.end();
    // The image is converted from premultiplied to straight alpha, as the header states.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace artgen
