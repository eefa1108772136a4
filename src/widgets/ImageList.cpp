// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageList.h"

#include <QPainter>

namespace sonaveld {

ImageList::ImageList(QObject* owner, QSize imageSize) : QObject(owner), m_size(imageSize) {}

bool ImageList::add(const QPixmap& image)
{
    if (image.size() != m_size)
        return false;
    m_images.push_back(image);
    return true;
}

void ImageList::draw(QPainter& painter, QPoint topLeft, int index) const
{
    if (index < 0 || index >= m_images.size())
        return;
    painter.drawPixmap(topLeft, m_images[index]);
}

} // namespace sonaveld
