// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace sonaveld {

/// Shows a picture at its natural size from the top-left corner, clipped to the control and
/// blended by its alpha over whatever is painted behind it.
///
/// On a screen with more than one device pixel per logical pixel it draws the picture's HiDPI
/// drawing instead, when it has one (same logical size, device pixel ratio 2), smoothly scaled
/// to the screen's ratio, so the picture stays sharp rather than enlarged pixel by pixel.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    /// `hiDpi`: the same picture drawn at twice the resolution, or null.
    void setPicture(const QImage& picture, const QImage& hiDpi = {});
    const QImage& picture() const { return m_picture; }
    const QImage& hiDpiPicture() const { return m_hiDpi; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QImage m_hiDpi;
};

} // namespace sonaveld
