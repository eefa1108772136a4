// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The theme's master bitmap: frames, masks, glyphs and small textures at fixed rectangles.
#pragma once

#include <QImage>

namespace artgen {

// The full-colour drawing, 390 x 166, magenta (255, 0, 255) where nothing is drawn.
QImage masterBitmapDrawing();

// The drawing reduced to the stored 255-colour palette.
QImage masterBitmapIndexed();

} // namespace artgen
