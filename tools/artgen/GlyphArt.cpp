#include "GlyphArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <stdexcept>

namespace artgen {

namespace {

constexpr int kCell = 40;

// Outlines come straight from the font file, so they never depend on font matching.
QRawFont fontFromFile(const char* path)
{
    QRawFont font(QString::fromLatin1(path), 100, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error(std::string("cannot load font ") + path);
    return font;
}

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
    const QRawFont digits = fontFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    const QRawFont word = fontFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf");

    QList<QPainterPath> glyphs;
    for (int d = 1; d <= 6; ++d)
        glyphs.append(fittedText(digits, QString::number(d), QSizeF(30, 30)));
    glyphs.append(fittedText(word, QStringLiteral("mute"), QSizeF(37, 30)));

    QImage coverage(4 * kCell, 3 * kCell, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < glyphs.size(); ++i)
        p.drawPath(glyphs[i].translated((i % 4) * kCell, (i / 4) * kCell));
    p.end();

    // The image list keeps a one-bit mask: a pixel is glyph when at least half covered.
    QImage strip(coverage.size(), QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            strip.setPixel(x, y, qAlpha(coverage.pixel(x, y)) >= 128 ? qRgba(0, 0, 0, 255)
                                                                     : qRgba(0, 0, 0, 0));
    return strip;
}

} // namespace artgen
