// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guitars: a classical guitar standing on a transparent background (the windows' pictures)
// and a steel-string acoustic guitar for the program icon.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace artgen {

// A classical guitar standing diagonally, head at the upper left, centred in an image of `size`
// with a transparent background, straight alpha. The last row stays transparent. `scale` 2 draws
// the same picture at twice the resolution (an image of 2 x `size`) for HiDPI screens.
QImage classicalGuitarPicture(QSize size, int scale = 1);

// An acoustic guitar lying diagonally (body lower left, head upper right), fitted into `area`.
// `detail` below 1 drops the strings and frets that small icons cannot show.
void paintAcousticGuitar(QPainter& painter, const QRectF& area, double detail);

} // namespace artgen
