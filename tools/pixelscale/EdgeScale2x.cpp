// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EdgeScale2x.h"

#include <cstdlib>

namespace pixelscale {

namespace {

constexpr int kFar = 1 << 16;

bool isKey(QRgb pixel, QRgb key)
{
    return ((pixel ^ key) & 0x00ffffffu) == 0;
}

/// The pixels of one area (and of its grey mask, if it has one), with what lies beyond the area
/// by the edge rule.
class Area
{
public:
    Area(const QImage& picture, const QRect& area, Edges edges, QRgb key, const QImage& mask,
         QPoint maskAt)
        : m_picture(picture), m_area(area), m_edges(edges), m_key(key), m_mask(mask),
          m_maskAt(maskAt)
    {
    }

    /// Where pixel (x, y) of the area, which may lie beyond it, is taken from (area-relative).
    QPoint resolve(int x, int y) const
    {
        return {fold(x, m_area.width()), fold(y, m_area.height())};
    }

    QRgb at(QPoint p) const
    {
        const QPoint r = resolve(p.x(), p.y());
        return m_picture.pixel(m_area.topLeft() + r);
    }

    bool isHole(QPoint p) const { return isKey(at(p), m_key); }

    /// How different the colours of two pixels look (their masks not counted).
    int colourDifference(QPoint a, QPoint b) const
    {
        return pixelscale::difference(at(a), at(b), m_key);
    }

    /// How different two pixels look, their masks' difference counted as luma.
    int difference(QPoint a, QPoint b) const
    {
        int d = pixelscale::difference(at(a), at(b), m_key);
        if (!m_mask.isNull() && d < kFar)
            d += 3 * std::abs(qGray(m_mask.pixel(m_maskAt + resolve(a.x(), a.y()))) -
                              qGray(m_mask.pixel(m_maskAt + resolve(b.x(), b.y()))));
        return d;
    }

private:
    int fold(int v, int length) const
    {
        if (m_edges == Edges::Wrap)
            return ((v % length) + length) % length;
        return v < 0 ? 0 : (v >= length ? length - 1 : v);
    }

    const QImage& m_picture;
    QRect m_area;
    Edges m_edges;
    QRgb m_key;
    const QImage& m_mask;
    QPoint m_maskAt;
};

/// The mix for the quarter of pixel (x, y) towards corner (sx, sy), each -1 or 1.
Mix edgeMix(const Area& area, QPoint e, int sx, int sy);

/// The quarter of pixel `e` towards corner (sx, sy), each -1 or 1: on a diagonal edge, or
/// interpolated in shading, or the pixel as it is.
Mix cornerMix(const Area& area, int x, int y, int sx, int sy)
{
    const QPoint e(x, y);
    if (area.isHole(e))
        return Mix{{Mix::Tap{e, 16}}};
    if (Mix edge = edgeMix(area, e, sx, sy); edge.taps[0].weight != 16)
        return edge;
    // Shading: the quarter's centre lies a quarter pixel from this pixel's towards the corner,
    // so it takes 9/16 of it, 3/16 of each side pixel and 1/16 of the diagonal one.
    const QPoint side1 = e + QPoint(sx, 0);
    const QPoint side2 = e + QPoint(0, sy);
    const QPoint diagonal = e + QPoint(sx, sy);
    const QPoint quad[] = {e, side1, side2, diagonal};
    for (const QPoint& a : quad)
        for (const QPoint& b : quad)
            if (area.isHole(b) || area.colourDifference(a, b) >= kGentle)
                return Mix{{Mix::Tap{e, 16}}};
    auto resolved = [&area](QPoint p) { return area.resolve(p.x(), p.y()); };
    return Mix{{Mix::Tap{e, 9}, Mix::Tap{resolved(side1), 3}, Mix::Tap{resolved(side2), 3},
                Mix::Tap{resolved(diagonal), 1}}};
}

/// The quarter of pixel `e` where a diagonal edge crosses its corner (sx, sy); the pixel as it
/// is where none does.
Mix edgeMix(const Area& area, QPoint e, int sx, int sy)
{
    const Mix plain{{Mix::Tap{e, 16}}};
    auto d = [&area](QPoint a, QPoint b) { return area.difference(a, b); };
    auto alike = [&](QPoint a, QPoint b) { return d(a, b) < kAlike; };

    const QPoint side1 = e + QPoint(sx, 0); // beside the corner, horizontally
    const QPoint side2 = e + QPoint(0, sy); // beside the corner, vertically
    const QPoint diagonal = e + QPoint(sx, sy);
    const QPoint far1 = e - QPoint(sx, 0);
    const QPoint far2 = e - QPoint(0, sy);
    // The two pixels beside the corner belong together and the edge turns here: neither of
    // them continues on the far side (a straight run or a lone pixel is no diagonal edge).
    if (!alike(side1, side2) || alike(side1, far2) || alike(side2, far1))
        return plain;
    // The edge goes on diagonally past this pixel: a square corner (both pixels along the
    // diagonal unlike this one) stays square.
    const QPoint u(-sx, sy);
    if (!alike(e, e + u) && !alike(e, e - u))
        return plain;

    // Along the diagonal through the two side pixels (u) against across it (v): the picture
    // runs where its pixels differ least.
    const QPoint v(sx, sy);
    const int along = d(e, e + u) + d(e, e - u) + d(diagonal, diagonal + u) +
                      d(diagonal, diagonal - u) + 4 * d(side1, side2);
    const int across = d(side1, side1 + v) + d(side1, side1 - v) + d(side2, side2 + v) +
                       d(side2, side2 - v) + 4 * d(e, diagonal);
    if (along >= across)
        return plain;

    // The edge halves this quarter: half of the nearer side pixel comes in (never a hole's).
    const QPoint with = d(e, side1) <= d(e, side2) ? side1 : side2;
    if (area.isHole(with) || d(e, with) < kAlike)
        return plain;
    return Mix{{Mix::Tap{e, 8}, Mix::Tap{area.resolve(with.x(), with.y()), 8}}};
}

/// The pixel `m` makes of `source` within `area`.
QRgb mixed(const Mix& m, const QImage& source, const QRect& area)
{
    if (m.taps[0].weight == 16)
        return source.pixel(area.topLeft() + m.taps[0].at) | 0xff000000u;
    int r = 8, g = 8, b = 8; // rounding
    for (const Mix::Tap& tap : m.taps) {
        if (tap.weight == 0)
            continue;
        const QRgb p = source.pixel(area.topLeft() + tap.at);
        r += qRed(p) * tap.weight;
        g += qGreen(p) * tap.weight;
        b += qBlue(p) * tap.weight;
    }
    return qRgb(r / 16, g / 16, b / 16);
}

} // namespace

int difference(QRgb a, QRgb b, QRgb key)
{
    const bool keyA = isKey(a, key);
    const bool keyB = isKey(b, key);
    if (keyA || keyB)
        return keyA == keyB ? 0 : kFar;
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    const int luma = (299 * dr + 587 * dg + 114 * db) / 1000;
    return 3 * std::abs(luma) + (std::abs(db - luma) + std::abs(dr - luma)) / 2;
}

Plan plan(const QImage& colours, const QRect& area, Edges edges, QRgb key, const QImage& mask,
          QPoint maskAt)
{
    Plan result;
    if (area.isEmpty() || !colours.rect().contains(area) ||
        (!mask.isNull() && !mask.rect().contains(QRect(maskAt, area.size()))))
        return result;
    const Area pixels(colours, area, edges, key, mask, maskAt);
    result.size = area.size() * 2;
    result.mixes.resize(qsizetype(result.size.width()) * result.size.height());
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            for (int sy : {-1, 1})
                for (int sx : {-1, 1}) {
                    const int ox = 2 * x + (sx > 0);
                    const int oy = 2 * y + (sy > 0);
                    result.mixes[qsizetype(oy) * result.size.width() + ox] =
                        cornerMix(pixels, x, y, sx, sy);
                }
    return result;
}

void apply(const Plan& plan, const QImage& source, const QRect& area, QImage& target, QPoint to)
{
    if (plan.size != area.size() * 2 || !source.rect().contains(area))
        return;
    for (int y = 0; y < plan.size.height(); ++y) {
        if (to.y() + y < 0 || to.y() + y >= target.height())
            continue;
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(to.y() + y));
        for (int x = 0; x < plan.size.width(); ++x) {
            if (to.x() + x < 0 || to.x() + x >= target.width())
                continue;
            row[to.x() + x] = mixed(plan.at(x, y), source, area);
        }
    }
}

QImage scaled(const QImage& picture, QRgb key)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(source.size() * 2, QImage::Format_RGB32);
    apply(plan(source, source.rect(), Edges::Clamp, key), source, source.rect(), out, {});
    return out;
}

} // namespace pixelscale
