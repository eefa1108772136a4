// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seven 40 x 40 button glyphs: digits 1 to 6 and the word "mute", black with a one-bit mask.
#pragma once

#include <QImage>

namespace artgen {

// The image-list strip: 160 x 120, four glyphs across, top row first, unused cells empty.
// Pixels are black with alpha 0 or 255 only. `scale` 2 draws the same strip at twice the
// resolution (320 x 240, 80 x 80 cells) for HiDPI screens.
QImage glyphStrip(int scale = 1);

} // namespace artgen
