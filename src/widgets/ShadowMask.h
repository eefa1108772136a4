// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace sonaveld {

/// Passes of the effect labels' shadow blur.
inline constexpr int kShadowBlurPasses = 4;

/// Blurs a text shape into a soft shadow mask.
///
/// `shape` is the text's coverage (Format_Alpha8 or Format_Grayscale8, one byte per pixel);
/// pixels of 128 or more belong to the text. The result (Format_Alpha8) is the shape's size
/// plus one pixel of margin on every side, so mask pixel (x + 1, y + 1) lies under shape pixel
/// (x, y). Each pass first sets the text's own pixels back to 255, then replaces every inner
/// value by the average (rounded down) of its four neighbours as they were before the pass;
/// the margin stays 0. 255 means full shadow.
QImage blurredShadowMask(const QImage& shape, int passes = kShadowBlurPasses);

} // namespace sonaveld
