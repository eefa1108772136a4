// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageList.h"

#include <QPainter>

namespace sonaveld {

ImageList::ImageList(QObject* owner, QSize imageSize) : QObject(owner), m_size(imageSize) {}

bool ImageList::add(const QPixmap& image, const QPixmap& hiDpi)
{
    // An image of any other size is refused with false and nothing is appended, so both lists stay
    // the same length.
    if (image.size() != m_size)
        return false;
    m_images.push_back(image);
    const bool fits = hiDpi.deviceIndependentSize() == QSizeF(m_size);
    // A null entry keeps the indexes of the two lists aligned when the HiDPI drawing is missing or
    // of the wrong logical size.
    m_hiDpiImages.push_back(fits ? hiDpi : QPixmap());
    return true;
}

void ImageList::draw(QPainter& painter, QPoint topLeft, int index) const
{
    if (index < 0 || index >= m_images.size())
        return;
    const QPixmap& hiDpi = m_hiDpiImages[index];
    // The plain image is drawn whenever no HiDPI one was kept or the device has one pixel per
    // logical pixel.
    if (hiDpi.isNull() || painter.device()->devicePixelRatioF() <= 1.0) {
        painter.drawPixmap(topLeft, m_images[index]);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(topLeft, hiDpi);
    painter.restore();
}

} // namespace sonaveld
