// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Anti-aliased drawing on a layer of its own, for pictures whose pixels must end up either fully
// drawn or untouched (the theme's key colour, the glyphs' one-bit mask).
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

namespace artgen {

// A transparent premultiplied layer of `size` with `paint` drawn on it, anti-aliased.
QImage paintedLayer(QSize size, const std::function<void(QPainter&)>& paint);

// Paints `paint` on a layer the size of `target`, then gives every pixel the layer covers at
// least half its colour, opaque; the rest keep the target's. On the key colour a blend would show
// as a pink fringe, and the glyph strip only has room for one bit of transparency.
void stampOnKey(QImage& target, const std::function<void(QPainter&)>& paint);

} // namespace artgen
