// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphArt.h"

#include "EmbeddedPictures.h"
#include "FontFiles.h"
#include "Layers.h"

#include <QPainterPath>

namespace artgen {

namespace {

using sonaveld::imaging::kGlyphCount;
using sonaveld::imaging::kGlyphsAcross;
using sonaveld::imaging::kGlyphSide;

// The strip keeps its 160 x 120 size: one empty row of cells more than the glyphs need.
constexpr int kStripRows = 3;
static_assert(kStripRows * kGlyphsAcross >= kGlyphCount);

// The text's outline scaled to fit `box` (keeping its proportions) and centred in the cell.
QPainterPath fittedText(const QRawFont& font, const QString& text, QSizeF box)
{
    const QList<quint32> indexes = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        path.addPath(font.pathForGlyph(indexes[i]).translated(pen));
        pen += advances[i];
    }
    const QRectF r = path.boundingRect();
    const double k = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(kGlyphSide / 2.0, kGlyphSide / 2.0);
    t.scale(k, k);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

} // namespace

QImage glyphStrip(int scale)
{
    const QRawFont digits = fontFromFile(kDejaVuSansBold, 100);
    const QRawFont word = fontFromFile(kDejaVuSansCondensedBold, 100);

    // In the order the program cuts them: the string numbers, then the mute button's word.
    QList<QPainterPath> glyphs;
    for (int d = 1; d < kGlyphCount; ++d)
        glyphs.append(fittedText(digits, QString::number(d), QSizeF(30, 30)));
    glyphs.append(fittedText(word, QStringLiteral("mute"), QSizeF(37, 30)));

    // The image list keeps a one-bit mask: a pixel is glyph when at least half covered.
    QImage strip(kGlyphsAcross * kGlyphSide * scale, kStripRows * kGlyphSide * scale,
                 QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    stampOnKey(strip, [&](QPainter& p) {
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < kGlyphCount; ++i)
            p.drawPath(glyphs[i].translated((i % kGlyphsAcross) * kGlyphSide,
                                            (i / kGlyphsAcross) * kGlyphSide));
    });
    return strip;
}

} // namespace artgen
