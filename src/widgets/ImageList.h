// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPixmap>
#include <QVector>

class QPainter;

namespace sonaveld {

/// A list of equally sized images (button glyphs), drawn by index. An image may come with its
/// HiDPI drawing (same logical size, device pixel ratio 2), which is drawn instead on a screen
/// with more than one device pixel per logical pixel.
class ImageList : public QObject
{
    Q_OBJECT
public:
    ImageList(QObject* owner, QSize imageSize);

    QSize imageSize() const { return m_size; }
    int count() const { return int(m_images.size()); }

    /// Appends an image; it is scaled to nothing: it must have the list's size, and `hiDpi`
    /// (optional) that size in logical pixels.
    bool add(const QPixmap& image, const QPixmap& hiDpi = {});

    /// Draws image `index` with its top-left corner at `topLeft`; an unknown index draws nothing.
    void draw(QPainter& painter, QPoint topLeft, int index) const;

private:
    QSize m_size;
    QVector<QPixmap> m_images;
    QVector<QPixmap> m_hiDpiImages; // null where an image has none
};

} // namespace sonaveld
