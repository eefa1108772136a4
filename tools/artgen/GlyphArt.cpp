#include "GlyphArt.h"

#include "FontFiles.h"
#include "Layers.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr int kCell = 40;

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
    t.translate(kCell / 2.0, kCell / 2.0);
    t.scale(k, k);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

} // namespace

QImage glyphStrip()
{
    const QRawFont digits = fontFromFile(kDejaVuSansBold, 100);
    const QRawFont word = fontFromFile(kDejaVuSansCondensedBold, 100);

    QList<QPainterPath> glyphs;
    for (int d = 1; d <= 6; ++d)
        glyphs.append(fittedText(digits, QString::number(d), QSizeF(30, 30)));
    glyphs.append(fittedText(word, QStringLiteral("mute"), QSizeF(37, 30)));

    // The image list keeps a one-bit mask: a pixel is glyph when at least half covered.
    QImage strip(4 * kCell, 3 * kCell, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    stampOnKey(strip, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < glyphs.size(); ++i)
            p.drawPath(glyphs[i].translated((i % 4) * kCell, (i / 4) * kCell));
    });
    return strip;
}

} // namespace artgen
