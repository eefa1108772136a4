// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkinPainter.h"

#include "ColorRef.h"
#include "FrameLayout.h"
#include "SectionLook.h"
#include "SkinPicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sonaveld {

namespace {

std::atomic<int> renderedElements{0};

QRgb rgbFromColorRef(quint32 ref)
{
    return qRgb(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff));
}

/// Copies `width` pixels of a tile's row, repeated, starting at its column `column`.
void copyTiledRow(QRgb* row, int width, const QRgb* tileRow, int tileWidth, int column)
{
    for (int x = 0; x < width; column = 0) {
        const int run = std::min(tileWidth - column, width - x);
        std::copy_n(tileRow + column, run, row + x);
        x += run;
    }
}

/// A row's weights of everything but the pattern, rounded: a channel comes out as
/// (pattern * share + base) / 100.
struct FillBase
{
    uint r, g, b;
};

QRgb fillPixel(QRgb p, uint share, const FillBase& b)
{
    return 0xff000000u | ((p >> 16 & 0xff) * share + b.r) / 100 << 16 |
           ((p >> 8 & 0xff) * share + b.g) / 100 << 8 | ((p & 0xff) * share + b.b) / 100;
}

/// fillPixel over `count` pattern pixels with one base (a row of a top-to-bottom fill): the
/// window's panel is this loop over every pixel it shows, on each paint.
void blendRun(QRgb* to, const QRgb* in, int count, uint share, const FillBase& b)
{
    int i = 0;
#if defined(__SSE2__)
    // Two pixels' channels in 16-bit lanes (p * share + base stays under 2^16, the weights
    // adding up to 100); x / 100 is (x * 41944) >> 22 for every such x.
    const auto lane = [](uint v) { return short(quint16(v)); };
    const __m128i zero = _mm_setzero_si128();
    const __m128i shares = _mm_set_epi16(0, lane(share), lane(share), lane(share), 0, lane(share),
                                         lane(share), lane(share));
    const __m128i bases =
        _mm_set_epi16(0, lane(b.r), lane(b.g), lane(b.b), 0, lane(b.r), lane(b.g), lane(b.b));
    const __m128i magic = _mm_set1_epi16(lane(41944));
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    const auto channels = [&](__m128i v) {
        return _mm_srli_epi16(
            _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(v, shares), bases), magic), 6);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i mixed = _mm_packus_epi16(channels(_mm_unpacklo_epi8(p, zero)),
                                               channels(_mm_unpackhi_epi8(p, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_or_si128(mixed, opaque));
    }
#endif
    for (; i < count; ++i)
        to[i] = fillPixel(in[i], share, b);
}

/// The part `part` of the fill of `look` over an element of `size`, in an opaque 32-bit
/// picture of `format` (RGB32, or premultiplied ARGB32, whose opaque pixels are the same words).
/// The pattern is tiled and the gradient laid from the element's own top-left corner.
QImage renderFillInto(const StateLook& look, QSize size, const QRect& part, QImage::Format format)
{
    QImage out(part.size(), format);
    if (out.isNull())
        return out;
    const QRgb color = look.color.rgb();
    const int image = std::clamp(look.imagePercent, 0, 100);
    const int gradient = std::clamp(look.gradientPercent, 0, 100);
    const int shares = image + gradient;
    if (shares <= 0 || shares > 100) {
        out.fill(color);
        return out;
    }
    const int rest = 100 - shares;
    const bool tiled = image > 0 && !look.pattern.isNull();
    const bool across = look.gradient.direction() == int(GradientDirection::LeftToRight);
    const QVector<quint32> line =
        gradient > 0 ? gradientLine(look.gradient, across ? size.width() : size.height())
                     : QVector<quint32>();
    const int left = part.left();
    const int top = part.top();
    // Everything but the pattern, weighted and rounded, for one row (or column).
    auto base = [&](int position) {
        const QRgb g = line.isEmpty() ? color : rgbFromColorRef(line[position]);
        return FillBase{uint(qRed(g) * gradient + qRed(color) * rest + 50),
                        uint(qGreen(g) * gradient + qGreen(color) * rest + 50),
                        uint(qBlue(g) * gradient + qBlue(color) * rest + 50)};
    };
    const uint share = uint(image);
    const QImage& tile = look.pattern;
    const int width = part.width();
    const int tileWidth = tile.width();
    const int firstColumn = tiled ? left % tileWidth : 0;
    if (tiled && image == 100) {
        // The pattern alone (a window frame's): its rows copied, repeated from the left edge.
        for (int y = 0; y < part.height(); ++y) {
            const auto* tileRow =
                reinterpret_cast<const QRgb*>(tile.constScanLine((top + y) % tile.height()));
            copyTiledRow(reinterpret_cast<QRgb*>(out.scanLine(y)), width, tileRow, tile.width(),
                         firstColumn);
        }
        return out;
    }
    std::vector<FillBase> columns;
    if (across)
        for (int x = 0; x < width; ++x)
            columns.push_back(base(left + x));
    for (int y = 0; y < part.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const FillBase rowBase = across ? FillBase{} : base(top + y);
        if (!tiled) {
            if (across) {
                for (int x = 0; x < width; ++x)
                    row[x] = fillPixel(color, share, columns[size_t(x)]);
            } else {
                std::fill_n(row, width, fillPixel(color, share, rowBase));
            }
            continue;
        }
        // The tile's row, repeated from the element's left edge, in runs of the tile's width.
        const auto* tileRow =
            reinterpret_cast<const QRgb*>(tile.constScanLine((top + y) % tile.height()));
        for (int x = 0, column = firstColumn; x < width; column = 0) {
            const int run = std::min(tileWidth - column, width - x);
            const QRgb* in = tileRow + column;
            QRgb* to = row + x;
            if (across) {
                const FillBase* bases = columns.data() + x;
                for (int i = 0; i < run; ++i)
                    to[i] = fillPixel(in[i], share, bases[i]);
            } else {
                blendRun(to, in, run, share, rowBase);
            }
            x += run;
        }
    }
    return out;
}

/// Lets through only `shown` percent of an opaque premultiplied picture.
void fadeOpaque(QImage& out, int shown)
{
    const uint alpha = uint((shown * 255 + 50) / 100);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qPremultiply((row[x] & 0x00ffffffu) | (alpha << 24));
    }
}

/// `piece` with its places in device pixels of a picture rendered at `scale`.
FramePiece scaledPiece(const FramePiece& piece, int scale)
{
    if (scale == 1)
        return piece;
    auto scaled = [scale](const QRect& r) { return QRect(r.topLeft() * scale, r.size() * scale); };
    return {piece.kind, scaled(piece.source), scaled(piece.target)};
}

/// In a masked frame's corners the key colour lets the parent show: the fill is cut away there.
/// `out` shows the element from `origin` on.
void cutCornerHoles(QImage& out, QPoint origin, const QImage& holes, const FramePiece& corner)
{
    const QRect target = corner.target.translated(-origin) & out.rect();
    const QPoint from =
        corner.source.topLeft() + target.topLeft() + origin - corner.target.topLeft();
    for (int y = 0; y < target.height(); ++y) {
        const uchar* hole = holes.constScanLine(from.y() + y) + from.x();
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(target.top() + y)) + target.left();
        for (int x = 0; x < target.width(); ++x)
            if (hole[x])
                row[x] = 0;
    }
}

/// Draws the request's frame into `out`, which shows the element from `origin` on and has
/// `scale` device pixels per logical pixel (1, or 2 with the 2x frames): the frame is cut as at
/// 1x and each piece doubled, so both look alike.
void drawFrame(QImage& out, QPoint origin, const ElementRequest& request, int scale)
{
    const SkinPicture& picture = *request.frame;
    const int index = frameIndex(request.state);
    const SkinPicture::Frame& frame =
        scale == 1 ? picture.frame(index) : picture.frame(index, scale);
    QVector<FramePiece> pieces = framePieces(picture.frameSize, picture.borderWidth, request.size,
                                             request.fillsInterior && picture.drawsMiddle());
    for (FramePiece& piece : pieces)
        piece = scaledPiece(piece, scale);
    origin *= scale;
    if (!frame.holes.isNull())
        for (const FramePiece& piece : pieces)
            if (piece.kind == FramePiece::Kind::Corner)
                cutCornerHoles(out, origin, frame.holes, piece);

    QPainter painter(&out);
    painter.translate(-origin);
    for (const FramePiece& piece : pieces) {
        if (!piece.target.intersects(QRect(origin, out.size())))
            continue;
        if (piece.kind == FramePiece::Kind::Corner) {
            // Device pixels to device pixels: a 2x frame is not shrunk to its logical size.
            if (scale == 1)
                painter.drawImage(piece.target.topLeft(), frame.keyed, piece.source);
            else
                painter.drawImage(piece.target, frame.keyed, piece.source);
        } else if (picture.stretch) {
            painter.drawImage(piece.target, frame.plain, piece.source);
        } else {
            // Repeated from the piece's own start along the edge (or over the interior).
            QImage tile = frame.plain.copy(piece.source);
            tile.setDevicePixelRatio(1);
            painter.setBrushOrigin(piece.target.topLeft());
            painter.fillRect(piece.target, QBrush(tile));
        }
    }
}

} // namespace

QImage renderFill(const StateLook& look, QSize size)
{
    return renderFillInto(look, size, QRect(QPoint(0, 0), size), QImage::Format_RGB32);
}

namespace {

/// Percent of the element's own fill that covers what lies below.
int shownShare(const ElementRequest& request)
{
    if (!request.look)
        return 0;
    const StateLook& look = request.look->forState(request.state);
    return request.onParentBackground ? 100 - std::clamp(look.transparency, 0, 100) : 100;
}

/// An element that shows neither fill nor frame (a see-through section without pictures, as
/// the tool bars') leaves what lies below as it is.
bool showsNothing(const ElementRequest& request)
{
    return shownShare(request) == 0 && (!request.frame || request.frame->isEmpty());
}

} // namespace

int renderScale(const ElementRequest& request)
{
    if (request.devicePixelRatio <= 1.0)
        return 1;
    return !request.frame || request.frame->isEmpty() || request.frame->hasHiDpi() ? 2 : 1;
}

QImage renderElement(const ElementRequest& request)
{
    return renderElement(request, QRect(QPoint(0, 0), request.size));
}

QImage renderElement(const ElementRequest& request, const QRect& part)
{
    ++renderedElements;
    const int scale = renderScale(request);
    QImage out;
    if (request.look) {
        const StateLook& look = request.look->forState(request.state);
        const int shown = shownShare(request);
        if (shown > 0) {
            // Enlarged, a part takes a pixel of the fill around it along, so it blends with its
            // neighbours as the whole element enlarged would.
            const QRect fillPart =
                scale == 1 ? part : part.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), request.size);
            out = renderFillInto(look, request.size, fillPart, QImage::Format_ARGB32_Premultiplied);
            if (shown < 100)
                fadeOpaque(out, shown);
            // The fill's gradients and textures are smooth: enlarged smoothly they look as if
            // rendered at 2x, and the pattern still repeats from the element's corner.
            if (scale != 1 && !out.isNull())
                out = out.scaled(fillPart.size() * scale, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation)
                          .copy(QRect((part.topLeft() - fillPart.topLeft()) * scale,
                                      part.size() * scale))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    if (out.isNull()) {
        out = QImage(part.size() * scale, QImage::Format_ARGB32_Premultiplied);
        if (out.isNull())
            return out;
        out.fill(Qt::transparent);
    }
    if (request.frame && !request.frame->isEmpty())
        drawFrame(out, part.topLeft(), request, scale);
    out.setDevicePixelRatio(scale);
    return out;
}

QPixmap elementPicture(const ElementRequest& request)
{
    return elementPicture(request, QRect(QPoint(0, 0), request.size));
}

QPixmap elementPicture(const ElementRequest& request, const QRect& part)
{
    if (part.isEmpty() || request.size.isEmpty() || showsNothing(request))
        return {};
    const bool cacheable =
        (!request.look || request.look->id) && (!request.frame || request.frame->id);
    if (!cacheable)
        return QPixmap::fromImage(renderElement(request, part));
    QString key = QStringLiteral("sonaveld-element:%1:%2:%3:%4x%5:%6%7@%8")
                      .arg(request.look ? request.look->id : 0)
                      .arg(request.frame ? request.frame->id : 0)
                      .arg(frameIndex(request.state))
                      .arg(request.size.width())
                      .arg(request.size.height())
                      .arg(int(request.fillsInterior))
                      .arg(int(request.onParentBackground))
                      .arg(renderScale(request));
    if (part.size() != request.size || part.topLeft() != QPoint(0, 0))
        key += QStringLiteral(":%1,%2,%3x%4")
                   .arg(part.x())
                   .arg(part.y())
                   .arg(part.width())
                   .arg(part.height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(renderElement(request, part));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

namespace {

qreal deviceRatio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

/// The request as shown on the painter's device.
ElementRequest onDevice(const QPainter& painter, ElementRequest request)
{
    request.devicePixelRatio = deviceRatio(painter);
    return request;
}

/// Smooth scaling where 2x art's pixels do not fall on the device's (at 1.5x, say).
class SmoothWhereScaled
{
public:
    SmoothWhereScaled(QPainter& painter, qreal pictureRatio) : m_painter(painter)
    {
        m_set = pictureRatio > 1.0 && pictureRatio != deviceRatio(painter) &&
                !painter.testRenderHint(QPainter::SmoothPixmapTransform);
        if (m_set)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    ~SmoothWhereScaled()
    {
        if (m_set)
            m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    SmoothWhereScaled(const SmoothWhereScaled&) = delete;
    SmoothWhereScaled& operator=(const SmoothWhereScaled&) = delete;

private:
    QPainter& m_painter;
    bool m_set = false;
};

} // namespace

namespace {

/// Filled elements of at least this many pixels are not kept whole (a window's panel).
constexpr qint64 kLargestKeptElement = 32 * 1024;
/// Pixels rendered at a time of such an element.
constexpr qint64 kBandPixels = 16 * 1024;

/// The interior of an element that shows only its frame: nothing is drawn there. Empty where
/// the element shows a fill or a middle piece, or is too small for a frame with an inside.
QRect seeThroughInterior(const ElementRequest& request)
{
    if (shownShare(request) != 0 || !request.frame || request.frame->isEmpty() ||
        (request.fillsInterior && request.frame->drawsMiddle()))
        return {};
    const SkinPicture& frame = *request.frame;
    for (const FramePiece& piece :
         framePieces(frame.frameSize, frame.borderWidth, request.size, true))
        if (piece.kind == FramePiece::Kind::Middle)
            return piece.target;
    return {};
}

void drawPart(QPainter& painter, QPoint at, const ElementRequest& request, const QRect& part)
{
    const QPixmap picture = elementPicture(request, part);
    if (picture.isNull())
        return;
    const SmoothWhereScaled smooth(painter, picture.devicePixelRatio());
    painter.drawPixmap(at + part.topLeft(), picture);
}

} // namespace

void paintElement(QPainter& painter, QPoint at, const ElementRequest& request, const QRect& exposed)
{
    const ElementRequest shown = onDevice(painter, request);
    const QRect whole(QPoint(0, 0), shown.size);
    const QRect wanted = exposed.isEmpty() ? whole : exposed.translated(-at) & whole;
    if (wanted.isEmpty())
        return;
    // Where the pictures are scaled to the device (a ratio of 1.5), parts would be smoothed
    // apart at their seams: there the element is drawn whole.
    const bool unscaled = shown.devicePixelRatio == renderScale(shown);
    if (const QRect inner = unscaled ? seeThroughInterior(shown) : QRect(); !inner.isEmpty()) {
        const QRect edges[] = {
            {0, 0, whole.width(), inner.top()},
            {0, inner.bottom() + 1, whole.width(), whole.height() - inner.bottom() - 1},
            {0, inner.top(), inner.left(), inner.height()},
            {inner.right() + 1, inner.top(), whole.width() - inner.right() - 1, inner.height()},
        };
        for (const QRect& edge : edges)
            if (edge.intersects(wanted))
                drawPart(painter, at, shown, edge);
        return;
    }
    if (unscaled && renderScale(shown) == 1 &&
        qint64(whole.width()) * whole.height() >= kLargestKeptElement && !showsNothing(shown)) {
        // In bands of 64 KB: a picture that size comes from the heap and the next band reuses
        // its pages, where one of the whole part would be mapped fresh, page by page, each time.
        const int band = std::max(1, int(kBandPixels / wanted.width()));
        for (int top = wanted.top(); top <= wanted.bottom(); top += band) {
            const QRect part(wanted.left(), top, wanted.width(),
                             std::min(band, wanted.bottom() + 1 - top));
            painter.drawImage(at + part.topLeft(), renderElement(shown, part));
        }
        return;
    }
    drawPart(painter, at, shown, whole);
}

void paintElementBlend(QPainter& painter, QPoint at, const ElementRequest& from,
                       const ElementRequest& to, qreal amount)
{
    if (amount >= 1 || from == to) {
        paintElement(painter, at, to);
        return;
    }
    // An element that shows nothing in one of the states is a transparent picture there.
    auto picture = [&painter](const ElementRequest& request) {
        const ElementRequest shown = onDevice(painter, request);
        QImage image = elementPicture(shown).toImage();
        if (image.isNull() && !request.size.isEmpty()) {
            const int scale = renderScale(shown);
            image = QImage(request.size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            image.setDevicePixelRatio(scale);
        }
        return image;
    };
    const QImage mixed = blendPictures(picture(from), picture(to), amount);
    if (mixed.isNull())
        return;
    const SmoothWhereScaled smooth(painter, mixed.devicePixelRatio());
    painter.drawImage(at, mixed);
}

int renderedElementCount()
{
    return renderedElements.load();
}

void paintGlyph(QPainter& painter, const SkinPicture& glyph, SkinState state, const QRect& target)
{
    if (glyph.isEmpty() || target.isEmpty())
        return;
    const QImage& image = glyph.frame(frameIndex(state), deviceRatio(painter)).keyed;
    const SmoothWhereScaled smooth(painter, image.devicePixelRatio());
    if (QSizeF(target.size()) == image.deviceIndependentSize())
        painter.drawImage(target.topLeft(), image);
    else
        painter.drawImage(target, image);
}

void drawScaledImage(QPainter& painter, const QRect& target, const QImage& image)
{
    const SmoothWhereScaled smooth(painter, image.devicePixelRatio());
    painter.drawImage(target, image);
}

void paintSkinText(QPainter& painter, const QRect& rect, int flags, const QString& text,
                   const FontColors& colors)
{
    static constexpr QPoint kShifts[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    painter.save();
    for (size_t i = 0; i < colors.contours.size(); ++i) {
        if (colors.contours[i] < 0)
            continue;
        painter.setPen(fromColorRef(quint32(colors.contours[i])));
        painter.drawText(rect.translated(kShifts[i]), flags, text);
    }
    painter.setPen(fromColorRef(colors.text >= 0 ? quint32(colors.text) : 0));
    painter.drawText(rect, flags, text);
    painter.restore();
}

QImage blendPictures(const QImage& from, const QImage& to, qreal amount)
{
    if (amount <= 0 || to.size() != from.size())
        return amount <= 0 ? from : to;
    if (amount >= 1)
        return to;
    const uint k = uint(amount * 256 + 0.5);
    const QImage a = from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = to.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(b.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(b.devicePixelRatio());
    for (int y = 0; y < out.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* ro = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QRgb v = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint ca = (ra[x] >> shift) & 0xff;
                const uint cb = (rb[x] >> shift) & 0xff;
                v |= ((ca * (256 - k) + cb * k + 128) >> 8) << shift;
            }
            ro[x] = v;
        }
    }
    return out;
}

} // namespace sonaveld
