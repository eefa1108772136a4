// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MasterBitmap2x.h"

#include "EdgeScale2x.h"
#include "MasterRegions.h"

namespace pixelscale {

namespace {

/// Doubles `area` of `source` into `out` at twice its place and, when `maskOffset` is not 0, the
/// area that many rows below it (its grey mask) by the same plan, made on both.
void doubleArea(const QImage& source, QImage& out, const QRect& area, Edges edges,
                int maskOffset = 0)
{
    const QRect mask = area.translated(0, maskOffset);
    const Plan p = maskOffset != 0 ? plan(source, area, edges, artgen::kKey, source, mask.topLeft())
                                   : plan(source, area, edges, artgen::kKey);
    apply(p, source, area, out, area.topLeft() * 2);
    if (maskOffset != 0)
        apply(p, source, mask, out, mask.topLeft() * 2);
}

} // namespace

QImage masterBitmap2x(const QImage& master)
{
    const QImage source = master.convertToFormat(QImage::Format_RGB32);
    QImage out(source.size() * 2, QImage::Format_RGB32);
    if (source.isNull() || out.isNull())
        return {};
    doubleArea(source, out, source.rect(), Edges::Clamp);

    for (const artgen::MasterRegion& region : artgen::kMasterRegions) {
        if (artgen::isPattern(region) || region.frames <= 0)
            continue;
        const bool masked = artgen::hasMaskHalf(region);
        const QRect whole = artgen::regionArea(region);
        const int width = whole.width() / region.frames;
        const int height = whole.height() / (masked ? 2 : 1);
        for (int i = 0; i < region.frames; ++i) {
            const QRect frame(whole.left() + i * width, whole.top(), width, height);
            if (source.rect().contains(frame))
                doubleArea(source, out, frame, Edges::Clamp, masked ? height : 0);
        }
    }
    // Tiles last: one may lie inside a frame (the window frame's stripes do).
    for (const artgen::MasterRegion& region : artgen::kMasterRegions)
        if (artgen::isPattern(region) && source.rect().contains(artgen::regionArea(region)))
            doubleArea(source, out, artgen::regionArea(region), Edges::Wrap);
    return out;
}

} // namespace pixelscale
