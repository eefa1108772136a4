// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include <QPainter>

namespace sonaveld {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // No background is filled behind the picture.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QImage& picture, const QImage& hiDpi)
{
    m_picture = picture;
    m_hiDpi = hiDpi;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // The HiDPI image replaces the plain one only when it was given and the device has more than
    // one pixel per logical pixel; smoothing applies to whichever image is drawn.
    const bool sharper = !m_hiDpi.isNull() && painter.device()->devicePixelRatioF() > 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), sharper ? m_hiDpi : m_picture);
}

} // namespace sonaveld
