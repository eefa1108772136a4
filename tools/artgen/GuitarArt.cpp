// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuitarArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artgen {

namespace {

// All guitar drawing is in "units" along the guitar: the head's top is at y = 0, the body's
// bottom at y = 100, the centre line at x = 0.
constexpr double kNutY = 19.0;
constexpr double kScale = 65.0; // nut to saddle

// Equal-tempered fret position: fret n sits where 2^(-n/12) of the scale is left to the saddle.
// Fret 0 gives the nut at 19, and fret 12 gives 19 + 65 * 0.5 = 51.5, halfway to the saddle.
double fretY(int fret)
{
    return kNutY + kScale * (1.0 - std::pow(2.0, -fret / 12.0));
}

// Right half of a body outline as Bézier segments, mirrored into a closed path.
struct Segment
{
    // Each segment starts where the previous one ended, or at the outline's top for the first, so
    // only the two control points and the end are stored.
    QPointF c1, c2, end;
};

// The right half must start and end on the centre line x = 0, as both bodies below do. Only then
// does the mirrored walk back meet the start and leave one closed outline.
QPainterPath mirroredOutline(QPointF top, std::initializer_list<Segment> rightHalf)
{
    QPainterPath path(top);
    for (const Segment& s : rightHalf)
        path.cubicTo(s.c1, s.c2, s.end);
    // Back up the left side: the same segments mirrored, walked in reverse.
    std::vector<Segment> segs(rightHalf);
    // Running a cubic backwards needs its start point, which is known only as the previous
    // segment's end, so all the starts are collected first.
    QPointF start = top;
    std::vector<QPointF> starts;
    for (const Segment& s : segs) {
        starts.push_back(start);
        start = s.end;
    }
    for (int i = static_cast<int>(segs.size()) - 1; i >= 0; --i) {
        const Segment& s = segs[static_cast<std::size_t>(i)];
        const QPointF from = starts[static_cast<std::size_t>(i)];
        // A reversed cubic swaps its two control points and ends at its old start, and negating x
        // mirrors it. The classical first segment, (0, 50.5) via (6, 50.5) and (13.6, 52.5) to
        // (13.6, 59), comes back as (-13.6, 52.5), (-6, 50.5) to (0, 50.5).
        path.cubicTo(QPointF(-s.c2.x(), s.c2.y()), QPointF(-s.c1.x(), s.c1.y()),
                     QPointF(-from.x(), from.y()));
    }
    // The walk has already returned to `top`, so closing adds no visible edge.
    path.closeSubpath();
    return path;
}

// The upper bout has a half-width of 13.6, the waist 11.4 near y = 70 and the lower bout 18.6 near
// y = 87. The outline runs from y = 50.5 down to 100.
QPainterPath classicalBody()
{
    return mirroredOutline(QPointF(0, 50.5), {
                                                 {{6, 50.5}, {13.6, 52.5}, {13.6, 59}},
                                                 {{13.6, 64.5}, {11.4, 66}, {11.4, 70}},
                                                 {{11.4, 74}, {18.6, 78.5}, {18.6, 87}},
                                                 {{18.6, 96}, {11, 100}, {0, 100}},
                                             });
}

QPainterPath acousticBody()
{
    // Dreadnought: broad shoulders, shallow waist.
    return mirroredOutline(QPointF(0, 47), {
                                               {{7, 47}, {15.5, 48}, {15.5, 57}},
                                               {{15.5, 63}, {13.8, 65}, {13.8, 69}},
                                               {{13.8, 73}, {19.5, 76}, {19.5, 86}},
                                               {{19.5, 96}, {12, 100}, {0, 100}},
                                           });
}

// Per-channel linear blend: t = 0 gives `a`, t = 1 gives `b`. The result is opaque because
// fromRgbF's alpha defaults to 1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The body: dark sides peeking out below-right (depth), the top with its warm gradient and
// faint straight grain, and the binding.
void paintBodyTop(QPainter& p, const QPainterPath& body, QPointF sideShift, const QColor& light,
                  const QColor& edge, double detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(86, 44, 22));
    // The sides are the body shifted by `sideShift` in flat brown. The top drawn over them hides
    // all but the crescent that the shift pushes past the outline, and a zero shift hides them
    // entirely.
    p.drawPath(body.translated(sideShift));

    // The centre lies on the lower bout and the focal point sits up and to the left of it, so the
    // brightest spot is off-centre.
    QRadialGradient top(QPointF(-2, 76), 30, QPointF(-5, 70));
    top.setColorAt(0.0, light);
    top.setColorAt(0.55, mix(light, edge, 0.35));
    top.setColorAt(1.0, edge);
    p.setBrush(top);
    p.drawPath(body);

    if (detail >= 1.0) {
        p.save();
        // The grain lines run from y = 45 to 101, past the body at the top and bottom, so the clip
        // trims them to the outline.
        p.setClipPath(body);
        // Spruce grain runs along the guitar: fine lines, unevenly spaced.
        for (int i = -20; i <= 20; ++i) {
            // Lines are about 0.93 units apart, jittered by up to 0.25. With i from -20 to 20 they
            // span roughly x = -18.6 to 18.6.
            const double x = i * 0.93 + 0.25 * std::sin(i * 1.7);
            // C++ % keeps the sign of a negative operand, so adding 5 and taking % 5 again brings
            // the remainder into 0..4. Alpha is then 18, 23, 28, 33 or 38. For i = -1: -7 % 5 =
            // -2, plus 5 gives 3, and alpha is 33.
            const int alpha = 18 + (i * 7 % 5 + 5) % 5 * 5;
            p.setPen(QPen(QColor(150, 95, 40, alpha), 0.22));
            p.drawLine(QPointF(x, 45), QPointF(x + 0.15, 101));
        }
        // Restoring drops the clip, so the binding drawn next can cover the outline itself.
        p.restore();
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 36, 18), 0.9));
    p.drawPath(body);
    if (detail >= 1.0) {
        p.save();
        p.setClipPath(body);
        p.setPen(QPen(QColor(250, 236, 205, 170), 0.3));
        QTransform inset;
        inset.translate(0, 75);
        inset.scale(0.955, 0.975);
        inset.translate(0, -75);
        // Read from the last call to the first, the transform scales about y = 75 and draws a
        // second outline just inside the edge. The bottom point (0, 100) lands at y = 75 + 25 *
        // 0.975 = 99.375, and x = 18.6 becomes 17.76.
        p.drawPath(inset.map(body));
        p.restore();
    }
}

void paintRosette(QPainter& p, QPointF centre, double hole, double detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 34, 18));
    // A dark disc out to hole + 2.1 is the rosette's background. The rings and the hole are
    // painted over it and leave dark bands between them.
    p.drawEllipse(centre, hole + 2.1, hole + 2.1);
    if (detail >= 1.0) {
        // Mosaic band between two dark rings.
        const int tiles = 40;
        for (int i = 0; i < tiles; ++i) {
            QPainterPath tile;
            const double a0 = 360.0 * i / tiles;
            const QRectF outer(centre.x() - hole - 1.7, centre.y() - hole - 1.7, 2 * (hole + 1.7),
                               2 * (hole + 1.7));
            tile.arcMoveTo(outer, a0);
            // Each tile is a 9-degree annular sector between hole + 0.55 and hole + 1.7. The path
            // runs along the outer arc, then arcTo adds the radial edge inwards and runs the inner
            // arc backwards, and closing adds the other radial edge.
            tile.arcTo(outer, a0, 360.0 / tiles);
            const QRectF inner(centre.x() - hole - 0.55, centre.y() - hole - 0.55,
                               2 * (hole + 0.55), 2 * (hole + 0.55));
            tile.arcTo(inner, a0 + 360.0 / tiles, -360.0 / tiles);
            tile.closeSubpath();
            static const QColor colours[] = {QColor(38, 108, 70), QColor(196, 150, 70),
                                             QColor(150, 46, 32), QColor(196, 150, 70)};
            // Index modulo 4 cycles green, gold, red, gold, so every other tile is gold.
            p.setBrush(colours[i % 4]);
            p.drawPath(tile);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(245, 228, 190), 0.25));
        p.drawEllipse(centre, hole + 1.9, hole + 1.9);
        // These thin cream rings sit in the dark gaps on either side of the tile band. The inner
        // one, at hole + 0.4, lies just outside the hole disc drawn last.
        p.drawEllipse(centre, hole + 0.4, hole + 0.4);
    } else {
        p.setBrush(QColor(170, 120, 60));
        // The plain ring leaves a dark band from hole + 1.4 to hole + 2.1.
        p.drawEllipse(centre, hole + 1.4, hole + 1.4);
    }
    QRadialGradient inside(centre + QPointF(0.8, 1.2), hole * 1.2);
    inside.setColorAt(0.0, QColor(18, 10, 6));
    inside.setColorAt(1.0, QColor(48, 28, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(centre, hole, hole);
}

// The board tapers from `halfNut` at the nut to `halfEnd` at `endY`. Its end bows about a quarter
// unit towards the body through the quadratic's control point.
void paintFingerboard(QPainter& p, double endY, double halfNut, double halfEnd, const QColor& wood,
                      int frets, bool dots)
{
    QPainterPath board;
    board.moveTo(-halfNut, kNutY);
    board.lineTo(halfNut, kNutY);
    board.lineTo(halfEnd, endY);
    board.quadTo(0, endY + 0.5, -halfEnd, endY);
    board.closeSubpath();
    QLinearGradient across(QPointF(-halfEnd, 0), QPointF(halfEnd, 0));
    across.setColorAt(0.0, wood.lighter(135));
    across.setColorAt(0.25, wood);
    across.setColorAt(0.8, wood.darker(115));
    across.setColorAt(1.0, wood.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawPath(board);

    p.setPen(QPen(QColor(178, 172, 160, 130), 0.22));
    for (int f = 1; f <= frets; ++f) {
        const double y = fretY(f);
        // Fret y only grows with f, so the first fret within 0.3 of the board's end stops the
        // loop. The acoustic board (endY 57.5) asks for 19 frets: fret 15 at about 56.7 is drawn,
        // and fret 16 at about 58.2 breaks.
        if (y > endY - 0.3)
            break;
        const double t = (y - kNutY) / (endY - kNutY);
        // This is the board's half-width at this fret, interpolated along the taper, so each fret
        // stops 0.1 inside the edge.
        const double hw = halfNut + (halfEnd - halfNut) * t;
        p.drawLine(QPointF(-hw + 0.1, y), QPointF(hw - 0.1, y));
    }
    if (dots) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 228, 210));
        for (int f : {3, 5, 7, 9, 15}) {
            // Each dot sits midway between fret f - 1 and fret f.
            const double y = (fretY(f) + fretY(f - 1)) / 2;
            p.drawEllipse(QPointF(0, y), 0.55, 0.55);
        }
        const double y12 = (fretY(12) + fretY(11)) / 2;
        p.drawEllipse(QPointF(-1.3, y12), 0.55, 0.55);
        p.drawEllipse(QPointF(1.3, y12), 0.55, 0.55);
    }
    // Bone nut.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 230, 210));
    // The nut spans from 0.6 above kNutY to 0.1 below it. It is drawn last so it covers the
    // board's top edge.
    p.drawRect(QRectF(-halfNut, kNutY - 0.6, 2 * halfNut, 0.7));
}

void paintStrings(QPainter& p, double halfNut, double saddleY, double halfSaddle,
                  const std::array<QPointF, 6>& anchors)
{
    for (int i = 0; i < 6; ++i) {
        // Maps strings 0..5 to -1, -0.6, -0.2, 0.2, 0.6 and 1, symmetric about the centre line.
        const double t = (i - 2.5) / 2.5;
        const bool wound = i < 3;
        const QColor colour = wound ? QColor(214, 212, 204, 190) : QColor(246, 242, 228, 150);
        p.setPen(QPen(colour, wound ? 0.3 : 0.24, Qt::SolidLine, Qt::FlatCap));
        const QPointF nut(t * (halfNut - 0.5), kNutY - 0.3);
        p.drawLine(nut, QPointF(t * halfSaddle, saddleY));
        // Each string is two straight lines from the nut: one down to the saddle and one up to its
        // own point on the head.
        p.drawLine(nut, anchors[static_cast<std::size_t>(i)]);
    }
}

// Everything of the classical guitar, in guitar units.
void paintClassical(QPainter& p, QPointF sideShift, double detail)
{
    const QPainterPath body = classicalBody();

    // Tuner keys stick out of the head's sides: draw them first so the head covers the shafts.
    const double keyY[] = {5.5, 9.8, 14.1};
    for (double y : keyY) {
        for (int side : {-1, 1}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(196, 160, 72));
            // The shafts run from x = 3.0 to 5.4, mirrored on the left, and the head's edge at
            // about 2.75 to 3.5 covers their inner ends. The buttons reach 7.6, which is why the
            // picture's silhouette box spans ±7.6.
            p.drawRect(QRectF(side > 0 ? 3.0 : -5.4, y - 0.45, 2.4, 0.9));
            QLinearGradient pearl(QPointF(0, y - 1.2), QPointF(0, y + 1.2));
            pearl.setColorAt(0, QColor(252, 246, 228));
            pearl.setColorAt(1, QColor(206, 190, 158));
            p.setBrush(pearl);
            p.setPen(QPen(QColor(120, 96, 60), 0.2));
            p.drawRoundedRect(QRectF(side > 0 ? 5.2 : -7.6, y - 1.15, 2.4, 2.3), 0.9, 0.9);
        }
    }

    // Head: slightly flared towards the top, with a shallow crest.
    QPainterPath head;
    head.moveTo(-2.75, kNutY);
    head.lineTo(-3.5, 1.4);
    head.quadTo(-1.6, 0.2, 0, 1.1);
    head.quadTo(1.6, 0.2, 3.5, 1.4);
    head.lineTo(2.75, kNutY);
    head.closeSubpath();
    QLinearGradient headShade(QPointF(-3.5, 0), QPointF(3.5, 0));
    headShade.setColorAt(0, QColor(112, 62, 34));
    headShade.setColorAt(0.5, QColor(84, 44, 24));
    headShade.setColorAt(1, QColor(58, 30, 16));
    p.setBrush(headShade);
    p.setPen(QPen(QColor(40, 20, 10), 0.35));
    p.drawPath(head);
    // Two slots with their rollers.
    std::array<QPointF, 6> anchors{};
    for (int side : {-1, 1}) {
        // Each slot spans y = 3.4 to 16, so all three key heights (5.5, 9.8, 14.1) fall inside it.
        const QRectF slot(side > 0 ? 0.7 : -2.1, 3.4, 1.4, 12.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 12, 6));
        p.drawRoundedRect(slot, 0.7, 0.7);
        for (int k = 0; k < 3; ++k) {
            p.setBrush(QColor(236, 226, 200));
            p.drawRect(QRectF(slot.left(), keyY[k] - 0.35, slot.width(), 0.7));
            // Strings 1-3 (treble) wind on the right-hand rollers, 4-6 on the left.
            const int string = side > 0 ? 3 + k : 2 - k;
            anchors[static_cast<std::size_t>(string)] = QPointF(slot.center().x(), keyY[k]);
        }
    }

    paintBodyTop(p, body, sideShift, QColor(250, 224, 172), QColor(214, 156, 82), detail);
    paintRosette(p, QPointF(0, 64.6), 4.2, detail);
    // The board ends at 60.4, below the rosette's outer edge at 64.6 - 6.3 = 58.3, so it covers
    // the top of the ring. Reduced detail gets 12 frets, and the classical board has no dots.
    paintFingerboard(p, 60.4, 2.6, 3.15, QColor(40, 27, 22), detail >= 1.0 ? 17 : 12, false);

    // Bridge: rosewood with rounded wings, bone saddle, tie block.
    const double saddleY = kNutY + kScale;
    // The saddle sits at y = 84, one scale length below the nut. The bridge spans ±9.2, from 1.7
    // above the saddle to 2.6 below it.
    QPainterPath bridge;
    bridge.moveTo(-9.2, saddleY - 0.6);
    bridge.quadTo(-7.5, saddleY - 1.7, -5, saddleY - 1.7);
    bridge.lineTo(5, saddleY - 1.7);
    bridge.quadTo(7.5, saddleY - 1.7, 9.2, saddleY - 0.6);
    bridge.lineTo(9.2, saddleY + 1.4);
    bridge.quadTo(7.5, saddleY + 2.6, 5, saddleY + 2.6);
    bridge.lineTo(-5, saddleY + 2.6);
    bridge.quadTo(-7.5, saddleY + 2.6, -9.2, saddleY + 1.4);
    bridge.closeSubpath();
    p.setBrush(QColor(76, 40, 22));
    p.setPen(QPen(QColor(40, 20, 10), 0.3));
    p.drawPath(bridge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 232, 212));
    p.drawRect(QRectF(-4.3, saddleY - 0.35, 8.6, 0.7));
    p.setBrush(QColor(120, 70, 40));
    p.drawRect(QRectF(-4.5, saddleY + 0.8, 9.0, 1.3));

    // The strings go last so they lie over the board, nut, rosette and bridge. Below full detail
    // they are left out.
    if (detail >= 1.0)
        paintStrings(p, 2.6, saddleY, 2.95, anchors);
}

} // namespace

QImage classicalGuitarPicture(QSize size, int scale)
{
    // The painter is scaled by `scale` before anything else, so all later sizes are in picture
    // pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // Tilt so the head leans to the upper left and the whole guitar fills the tall picture.
    constexpr double kTilt = 21.0;
    QTransform tilt;
    tilt.rotate(-kTilt);
    QPainterPath silhouette = classicalBody();
    // The bounds cover the body plus a box over the head and tuner keys (x ±7.6, y 0.2 to 20.2),
    // rotated as they will be drawn.
    silhouette.addRect(QRectF(-7.6, 0.2, 15.2, 20));
    // The padding is 0.6 on the top and left and 1.2 on the right and bottom, where the shifted
    // sides stick out.
    const QRectF bounds = tilt.map(silhouette).boundingRect().adjusted(-0.6, -0.6, 1.2, 1.2);
    // Keep one clear pixel on every side; the last row must stay transparent.
    const QRectF room(1.0, 1.0, size.width() - 2.0, size.height() - 3.0);
    // One uniform scale, set by whichever dimension is tighter, keeps the guitar's proportions.
    const double k = std::min(room.width() / bounds.width(), room.height() / bounds.height());

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.translate(room.center());
    p.scale(k, k);
    p.translate(-bounds.center());
    // Points pass through these steps last to first: rotate, move the silhouette's centre to the
    // origin, scale by k, centre in the room, then scale to device pixels.
    p.rotate(-kTilt);
    const double detail = size.width() >= 60 ? 1.0 : 0.5;
    // Sides show below and to the right of the top, whatever the tilt.
    const QPointF sideShift = tilt.inverted().map(QPointF(0.9, 0.5));
    paintClassical(p, sideShift, detail);
    p.end();
    // The image is converted from premultiplied to straight alpha, as the header promises.
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paintAcousticGuitar(QPainter& p, const QRectF& area, double detail)
{
    constexpr double kAngle = 45.0;
    QTransform lie;
    lie.rotate(kAngle); // head to the upper right
    QPainterPath silhouette = acousticBody();
    silhouette.addRect(QRectF(-5, 0, 10, 20));
    // The bounds cover the rotated body and a box over the head (x ±5, y 0 to 20), without
    // padding.
    const QRectF bounds = lie.map(silhouette).boundingRect();
    const double k = std::min(area.width() / bounds.width(), area.height() / bounds.height());

    // Saving here and restoring at the end leaves the caller's transform, pen and brush as they
    // were.
    p.save();
    p.translate(area.center());
    p.scale(k, k);
    p.translate(-bounds.center());
    p.rotate(kAngle);

    const QPainterPath body = acousticBody();
    // Tiny means detail 0. It drops the tuner buttons, pickguard and saddle, and uses a bigger
    // hole, a wider board and thicker outlines.
    const bool tiny = detail < 0.5;

    // Head: solid, six tuner buttons.
    QPainterPath head;
    head.moveTo(-2.9, kNutY);
    head.lineTo(-4.0, 2.5);
    head.quadTo(-4.0, 0.5, -2.0, 0.5);
    head.lineTo(2.0, 0.5);
    head.quadTo(4.0, 0.5, 4.0, 2.5);
    head.lineTo(2.9, kNutY);
    head.closeSubpath();
    if (!tiny) {
        p.setPen(QPen(QColor(60, 40, 20), 0.3));
        p.setBrush(QColor(225, 215, 190));
        for (double y : {4.5, 9.5, 14.5}) {
            p.drawEllipse(QPointF(-5.4, y), 1.6, 1.3);
            p.drawEllipse(QPointF(5.4, y), 1.6, 1.3);
        }
    }
    // A pen width of 0 is Qt's cosmetic one-device-pixel pen, so the tiny head keeps a hairline
    // edge at any scale.
    p.setPen(QPen(QColor(30, 16, 8), tiny ? 0.0 : 0.5));
    p.setBrush(QColor(58, 32, 18));
    p.drawPath(head);

    // Neck behind the board reaches into the body.
    const double outline = tiny ? 2.2 : 1.3;
    paintBodyTop(p, body, QPointF(0, 0), QColor(255, 226, 160), QColor(170, 96, 36), detail);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 24, 10), outline));
    // A heavier outline goes over the binding that paintBodyTop drew: 1.3 units normally and 2.2
    // when tiny.
    p.drawPath(body);

    // Pickguard under the sound hole, towards the treble side.
    QPainterPath guard;
    guard.moveTo(6.5, 60.5);
    guard.cubicTo(12.5, 62, 13, 72, 7.5, 74.5);
    guard.cubicTo(4.5, 75.5, 2.5, 73, 3.2, 70.5);
    guard.closeSubpath();
    if (!tiny) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 30, 14));
        // The guard is drawn before the rosette, whose dark disc (radius up to 6.7) covers the
        // guard's part near the hole.
        p.drawPath(guard);
    }

    // Both detail values passed here are below 1, so this rosette is always the plain ring.
    paintRosette(p, QPointF(0, 63.5), tiny ? 5.0 : 4.6, tiny ? 0.0 : 0.5);
    const double halfBoard = tiny ? 3.6 : 2.9;
    paintFingerboard(p, 57.5, halfBoard, halfBoard + 0.4, QColor(46, 30, 22),
                     detail >= 1.0 ? 19 : 0, detail >= 1.0);

    // Pin bridge.
    const double saddleY = kNutY + kScale - 1.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(48, 26, 14));
    // The saddle at y = 82.5 sits 1.5 units short of the full scale length.
    p.drawRoundedRect(QRectF(-6.8, saddleY - 1.4, 13.6, 4.2), 1.2, 1.2);
    if (!tiny) {
        p.setBrush(QColor(244, 236, 216));
        p.drawRect(QRectF(-4.2, saddleY - 0.3, 8.4, 0.6));
    }
    if (detail >= 1.0) {
        std::array<QPointF, 6> anchors{};
        // Strings 0 to 2 anchor at x = -2 and strings 3 to 5 at x = 2, each at y 4.5, 9.5 or 14.5,
        // the heights of the tuner buttons.
        for (int i = 0; i < 6; ++i)
            anchors[static_cast<std::size_t>(i)] = QPointF(i < 3 ? -2.0 : 2.0, 4.5 + 5.0 * (i % 3));
        paintStrings(p, halfBoard, saddleY, 3.0, anchors);
    }
    p.restore();
}

} // namespace artgen
