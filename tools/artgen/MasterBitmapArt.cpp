// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MasterBitmapArt.h"

#include "MasterFrameArt.h"
#include "MasterRegions.h"
#include "Quantizer.h"

#include <QPainter>

#include <set>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Masks are stored in steps of 8 grey levels; the palette keeps each used step exactly.
int maskStep(int grey)
{
    return std::min(255, (grey + 4) / 8 * 8);
}

} // namespace

QImage masterBitmapDrawing()
{
    QImage master(kMasterWidth, kMasterHeight, QImage::Format_RGB32);
    master.fill(kKey);
    QPainter p(&master);
    for (const MasterRegion& r : kMasterRegions) {
        // A pattern is one tile over its whole rectangle; other pictures are frames side by side.
        const int frames = isPattern(r) ? 1 : r.frames;
        const bool masked = hasMaskHalf(r);
        const int fw = (r.right - r.left) / frames;
        const int fh = (r.bottom - r.top) / (masked ? 2 : 1);
        for (int i = 0; i < frames; ++i) {
            FramePair frame{QImage(fw, fh, QImage::Format_RGB32),
                            QImage(fw, fh, QImage::Format_RGB32)};
            frame.colour.fill(kKey);
            frame.mask.fill(Qt::white);
            if (!drawMasterFrame(r.section, r.property, i, frame))
                throw std::runtime_error("no drawing for " + std::string(r.section) + " " +
                                         std::string(r.property));
            p.drawImage(r.left + i * fw, r.top, frame.colour);
            if (masked)
                p.drawImage(r.left + i * fw, r.top + fh, frame.mask);
        }
    }
    p.end();
    // Mask halves hold greys only, in stored steps.
    for (const MasterRegion& r : kMasterRegions) {
        if (!hasMaskHalf(r))
            continue;
        const QRect area = maskArea(r);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int g = maskStep(qGray(master.pixel(x, y)));
                master.setPixel(x, y, qRgb(g, g, g));
            }
    }
    return master;
}

QImage masterBitmapIndexed()
{
    const QImage drawing = masterBitmapDrawing();
    // Fixed entries: the key, then every grey step a mask uses; the rest by median cut.
    std::set<int> greys;
    for (const MasterRegion& r : kMasterRegions) {
        if (!hasMaskHalf(r))
            continue;
        const QRect area = maskArea(r);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                greys.insert(qRed(drawing.pixel(x, y)));
    }
    QList<QRgb> fixed{kKey};
    for (int g : greys)
        fixed.append(qRgb(g, g, g));
    return quantize(drawing, 255, fixed);
}

} // namespace artgen
