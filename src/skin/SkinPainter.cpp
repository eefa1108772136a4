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
#include <atomic>

namespace sonaveld {

namespace {

std::atomic<int> renderedElements{0};

QRgb rgbFromColorRef(quint32 ref)
{
    return qRgb(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff));
}

/// Weighted mean of three colours, the weights in percent summing to 100.
QRgb mix(QRgb a, int wa, QRgb b, int wb, QRgb c, int wc)
{
    auto channel = [&](int shift) {
        const int v = int((a >> shift) & 0xff) * wa + int((b >> shift) & 0xff) * wb +
                      int((c >> shift) & 0xff) * wc;
        return uint((v + 50) / 100) << shift;
    };
    return 0xff000000u | channel(16) | channel(8) | channel(0);
}

/// The element picture with the fill let through by `shown` percent.
void putFill(QImage& out, const QImage& fill, int shown)
{
    const uint alpha = uint((shown * 255 + 50) / 100);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(fill.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = alpha == 255 ? in[x] : qPremultiply((in[x] & 0x00ffffffu) | (alpha << 24));
    }
}

/// In a masked frame's corners the key colour lets the parent show: the fill is cut away there.
void cutCornerHoles(QImage& out, const QImage& holes, const FramePiece& corner)
{
    for (int y = 0; y < corner.target.height(); ++y) {
        const uchar* hole = holes.constScanLine(corner.source.top() + y) + corner.source.left();
        auto* row =
            reinterpret_cast<QRgb*>(out.scanLine(corner.target.top() + y)) + corner.target.left();
        for (int x = 0; x < corner.target.width(); ++x)
            if (hole[x])
                row[x] = 0;
    }
}

void drawFrame(QImage& out, const ElementRequest& request)
{
    const SkinPicture& picture = *request.frame;
    const SkinPicture::Frame& frame = picture.frame(request.state);
    const QVector<FramePiece> pieces =
        framePieces(picture.frameSize, picture.borderWidth, request.size,
                    request.fillsInterior && picture.drawsMiddle());
    if (!frame.holes.isNull())
        for (const FramePiece& piece : pieces)
            if (piece.kind == FramePiece::Kind::Corner)
                cutCornerHoles(out, frame.holes, piece);

    QPainter painter(&out);
    for (const FramePiece& piece : pieces) {
        if (piece.kind == FramePiece::Kind::Corner) {
            painter.drawImage(piece.target.topLeft(), frame.keyed, piece.source);
        } else if (picture.stretch) {
            painter.drawImage(piece.target, frame.plain, piece.source);
        } else {
            // Repeated from the piece's own start along the edge (or over the interior).
            painter.setBrushOrigin(piece.target.topLeft());
            painter.fillRect(piece.target, QBrush(frame.plain.copy(piece.source)));
        }
    }
}

} // namespace

QImage renderFill(const StateLook& look, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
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
    const bool tiled = image > 0 && !look.pattern.isNull();
    const bool across = look.gradient.direction() == int(GradientDirection::LeftToRight);
    const QVector<quint32> line =
        gradient > 0 ? gradientLine(look.gradient, across ? size.width() : size.height())
                     : QVector<quint32>();
    const QImage& tile = look.pattern;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const QRgb* tileRow =
            tiled ? reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height())) : nullptr;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = tiled ? tileRow[x % tile.width()] : color;
            const QRgb g = line.isEmpty() ? color : rgbFromColorRef(line[across ? x : y]);
            row[x] = mix(p, image, g, gradient, color, 100 - shares);
        }
    }
    return out;
}

QImage renderElement(const ElementRequest& request)
{
    ++renderedElements;
    QImage out(request.size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    if (request.look) {
        const StateLook& look = request.look->forState(request.state);
        const int shown =
            request.onParentBackground ? 100 - std::clamp(look.transparency, 0, 100) : 100;
        if (shown > 0)
            putFill(out, renderFill(look, request.size), shown);
    }
    if (request.frame && !request.frame->isEmpty())
        drawFrame(out, request);
    return out;
}

QPixmap elementPicture(const ElementRequest& request)
{
    if (request.size.isEmpty())
        return {};
    const bool cacheable =
        (!request.look || request.look->id) && (!request.frame || request.frame->id);
    if (!cacheable)
        return QPixmap::fromImage(renderElement(request));
    const QString key = QStringLiteral("sonaveld-element:%1:%2:%3:%4x%5:%6%7")
                            .arg(request.look ? request.look->id : 0)
                            .arg(request.frame ? request.frame->id : 0)
                            .arg(request.state)
                            .arg(request.size.width())
                            .arg(request.size.height())
                            .arg(int(request.fillsInterior))
                            .arg(int(request.onParentBackground));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(renderElement(request));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

void paintElement(QPainter& painter, QPoint at, const ElementRequest& request)
{
    const QPixmap picture = elementPicture(request);
    if (!picture.isNull())
        painter.drawPixmap(at, picture);
}

void paintElementBlend(QPainter& painter, QPoint at, const ElementRequest& from,
                       const ElementRequest& to, qreal amount)
{
    if (amount >= 1 || from == to) {
        paintElement(painter, at, to);
        return;
    }
    const QImage mixed =
        blendPictures(elementPicture(from).toImage(), elementPicture(to).toImage(), amount);
    if (!mixed.isNull())
        painter.drawImage(at, mixed);
}

int renderedElementCount()
{
    return renderedElements.load();
}

void paintGlyph(QPainter& painter, const SkinPicture& glyph, int state, const QRect& target)
{
    if (glyph.isEmpty() || target.isEmpty())
        return;
    const QImage& image = glyph.frame(state).keyed;
    if (target.size() == image.size())
        painter.drawImage(target.topLeft(), image);
    else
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
