// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Median-cut colour reduction: deterministic, so regenerated files stay identical.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace artgen {

// Reduces the opaque colours of `image` (alpha ignored) to at most `paletteSize` entries and
// returns an indexed image whose every palette entry is used. `fixedColours` come first in the
// palette and take exactly the pixels of their colour; the remaining pixels are split by median
// cut, refined by nearest-centre rounds, each entry being the mean of the pixels it takes.
QImage quantize(const QImage& image, int paletteSize, const QList<QRgb>& fixedColours = {});

} // namespace artgen
