// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>

namespace sonaveld::imaging {

/// The form in which a straight-alpha picture is handed to QPainter.
///
/// Source-over with premultiplied colours gives exactly the straight-alpha result
/// (alpha 0 leaves what is below, 255 covers it, values between mix linearly); converting once
/// here spares the painter a conversion at every paint.
QImage forDrawing(const QImage& picture);

/// A straight-alpha picture with its alpha cut to one bit, as the button glyphs are drawn: a
/// pixel of alpha 128 or more is opaque, any other is transparent (and black).
QImage withOneBitAlpha(const QImage& picture);

/// One pixel of straight-alpha source-over: `over` (straight alpha) laid on an opaque `under`.
/// The reference the painted result is held to.
QRgb blendOver(QRgb under, QRgb over);

} // namespace sonaveld::imaging
