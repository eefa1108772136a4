// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MasterFrameArt.h"

#include "FontFiles.h"
#include "Layers.h"
#include "MasterRegions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace artgen {

namespace {

// Every drawing helper writes through this bounds check, so rows such as h - 4 or grip dots near
// the edge are dropped on frames too small to hold them. c.rgb() is always opaque, so any alpha in
// c is lost.
void put(QImage& img, int x, int y, QColor c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c.rgb());
}

// A mask pixel is a grey with equal channels; readers in this file take the red channel as its
// value.
void putGrey(QImage& img, int x, int y, int v)
{
    put(img, x, y, QColor(v, v, v));
}

// t = 0 gives a and t = 1 gives b, with no clamping and no alpha. Example: red 100 to 200 at t =
// 0.25 gives 125.
QColor lerp(QColor a, QColor b, double t)
{
    return QColor(qRound(a.red() + (b.red() - a.red()) * t),
                  qRound(a.green() + (b.green() - a.green()) * t),
                  qRound(a.blue() + (b.blue() - a.blue()) * t));
}

// How many pixels (x, y) lies inside the nearest edge of a w x h picture: 0 on the outer ring.
int edgeDistance(int x, int y, int w, int h)
{
    // Example on a 5 x 5 picture: (1, 3) gives min(min(1, 3), min(3, 1)) = 1, and the centre (2,
    // 2) gives 2. The distance is the same from any side, so rings run all the way around.
    return std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
}

// A small, stable pseudo-random value in [0, 1) for texture jitter.
double jitter(int x, int y, int salt)
{
    // Depends only on x, y and salt, so every run draws the same texture. Different salts keep one
    // texture's jitter apart from another's.
    quint32 h = static_cast<quint32>(x) * 73856093u ^ static_cast<quint32>(y) * 19349663u ^
                static_cast<quint32>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits over 65536 give at most 65535/65536, so the result stays below 1.
    return (h & 0xffff) / 65536.0;
}

// Coverage of a path as a grey mask: black where the path covers, white outside.
void maskFromPath(QImage& mask, const QPainterPath& path, int coverGrey = 0)
{
    // The path is painted in black on a layer the size of the mask; only the layer's alpha is read
    // below, as coverage.
    const QImage layer = paintedLayer(mask.size(), [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(path);
    });
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            // Pixels the path misses (alpha 0) leave the mask as it was.
            const int a = qAlpha(layer.pixel(x, y));
            if (a > 0) {
                // Full coverage gives coverGrey and partial coverage scales toward white. Example:
                // coverGrey 0 and alpha 128 give 255 - 255 * 128 / 255 = 127 (integer division).
                const int v = 255 - (255 - coverGrey) * a / 255;
                // Taking the minimum with the existing grey means repeated calls only ever darken
                // the mask. speedButton relies on this to stack its three rings.
                putGrey(mask, x, y, std::min(v, qRed(mask.pixel(x, y))));
            }
        }
}

// Colour everywhere the mask is not white, so nothing the mask shows is magenta.
void fillUnderMask(QImage& colour, const QImage& mask, QColor c)
{
    // Only key pixels change, so colour already drawn stays. Edge pixels that the mask shows but
    // that are still magenta get a real colour before later antialiased painting blends into them.
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (qRed(mask.pixel(x, y)) < 255 && colour.pixel(x, y) == kKey)
                put(colour, x, y, c);
}

// ---- window frame -------------------------------------------------------------------------

void formPattern(QImage& img, int x0, int y0, int w, int h)
{
    // Light-green horizontal stripes, two rows per period so the tile repeats cleanly.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            put(img, x0 + x, y0 + y, (y % 2 == 0) ? QColor(212, 234, 190) : QColor(190, 218, 166));
}

// Colour only: this region has mask type 0 and a border width of 4.
void formBorder(FramePair& f)
{
    QImage& c = f.colour;
    const int w = c.width(), h = c.height();
    // Inside: the stripes, as the pattern tile holds them (3 pixels in, 4 above the bottom).
    formPattern(c, 3, 3, w - 6, h - 7);
    // Three rows at the top (outer, brown, light) and four at the bottom (outer, shade, brown,
    // brown), so the bevel is lit from above.
    const QColor outer(52, 28, 12), brown(128, 80, 40), light(186, 136, 78), shade(96, 58, 28);
    for (int x = 0; x < w; ++x) {
        put(c, x, 0, outer);
        put(c, x, 1, brown);
        put(c, x, 2, light);
        put(c, x, h - 1, outer);
        put(c, x, h - 2, shade);
        put(c, x, h - 3, brown);
        put(c, x, h - 4, brown);
    }
    // The side columns are drawn after the rows, so they overwrite the row colours where they
    // cross.
    for (int y = 1; y < h - 1; ++y) {
        put(c, 0, y, outer);
        put(c, w - 1, y, outer);
        if (y >= 1 && y <= h - 2) {
            put(c, 1, y, brown);
            put(c, w - 2, y, shade);
        }
        if (y >= 2 && y <= h - 4) {
            put(c, 2, y, light);
            put(c, w - 3, y, brown);
        }
    }
    // Rounded outer corners.
    c.setPixel(0, 0, kKey);
    c.setPixel(w - 1, 0, kKey);
    c.setPixel(0, h - 1, kKey);
    c.setPixel(w - 1, h - 1, kKey);
}

void formTitleBorder(FramePair& f)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    const QColor outline(58, 32, 14), pale(252, 244, 216), edge(150, 98, 44), deep(88, 50, 20);
    // Pale face fading down from the top; brown edge along the bottom; dark outline around.
    const int faceGrey[] = {0, 60, 140, 205, 240};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QColor col = pale;
            int g = 255;
            if (y < 5)
                g = faceGrey[y];
            if (y == 0)
                col = outline;
            // Row h - 4 is a lighter edge at mask 150. The last three rows are fully opaque, with
            // the darkest colour on the very bottom row.
            if (y == h - 4) {
                col = edge.lighter(115);
                g = 150;
            } else if (y >= h - 3) {
                col = y == h - 1 ? deep : edge;
                g = 0;
            }
            // The side columns are tested last, so they override the row colours. The outer column
            // is opaque outline. The second column is blended halfway to pale, except on the top
            // row and bottom three rows, and its mask is capped at 110.
            if (x == 0 || x == w - 1) {
                col = outline;
                g = 0;
            } else if (x == 1 || x == w - 2) {
                if (y > 0 && y < h - 3)
                    col = lerp(col, pale, 0.5);
                g = std::min(g, 110);
            }
            put(c, x, y, col);
            putGrey(m, x, y, g);
        }
    }
    // Only the two top corners are keyed and cleared in the mask; the bottom corners keep the dark
    // edge.
    for (int x : {0, w - 1}) {
        c.setPixel(x, 0, kKey);
        putGrey(m, x, 0, 255);
    }
}

void formTitlePattern(QImage& img, int x0, int y0, int w, int h)
{
    // Three long horizontal planks of 7 rows: a lit upper edge, grain along the board and a dark
    // gap below. Grain waves make whole cycles across the 21-pixel tile, so it repeats cleanly.
    const QColor tones[] = {QColor(150, 96, 48), QColor(130, 80, 38), QColor(158, 104, 54)};
    for (int y = 0; y < h; ++y) {
        // Planks cycle every 21 rows. Example: y = 15 gives plank (15 / 7) % 3 = 2 and row 15 % 7
        // = 1.
        const int plank = (y / 7) % 3;
        const int row = y % 7;
        for (int x = 0; x < w; ++x) {
            QColor col = tones[plank];
            // x / w * (plank + 1) makes plank + 1 whole sine cycles across the width, so the left
            // and right columns meet seamlessly when the tile repeats. The row and plank terms
            // shift the phase from row to row.
            const double grain =
                std::sin(2 * M_PI * (x / double(w) * (plank + 1) + row * 0.31 + plank * 0.4));
            // The factor runs from 91 up to 113, because 9 * grain spans -9 to 9 and the jitter
            // adds 0 to under 5, truncated. Qt's darker() lightens for factors below 100, so the
            // grain goes both ways around the plank tone.
            col = col.darker(100 + static_cast<int>(9 * grain + 5 * jitter(x, y, 7)));
            // Row 0 is the lit edge, row 5 is slightly darkened, and row 6 is replaced by a fixed
            // dark gap between planks.
            if (row == 0)
                col = col.lighter(130);
            else if (row == 5)
                col = col.darker(112);
            else if (row == 6)
                col = QColor(66, 38, 16);
            put(img, x0 + x, y0 + y, col);
        }
    }
}

// ---- panels --------------------------------------------------------------------------------

void panelRaised(FramePair& f)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    const QColor tan(208, 176, 124);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The ring index d picks the bevel band: 0 and 1 are opaque rim, 2 is a
            // half-transparent step, and anything further in shows the background through a white
            // mask.
            const int d = edgeDistance(x, y, w, h);
            // This is true when the nearest edge is the top or the left. The two strict tests send
            // the bottom-left and top-right corner pixels of each ring to the dark side. Example:
            // (0, h - 1) has d = 0 but fails y < h - 1, so it is drawn dark.
            const bool topLeft = (x <= y ? x : y) == d && (x < w - 1 - d) && (y < h - 1 - d);
            QColor col = tan;
            int g = 255;
            if (d == 0) {
                col = topLeft ? QColor(252, 238, 204) : QColor(78, 50, 22);
                g = 0;
            } else if (d == 1) {
                col = topLeft ? QColor(234, 210, 162) : QColor(140, 102, 56);
                g = 0;
            } else if (d == 2) {
                col = topLeft ? QColor(220, 192, 142) : QColor(176, 140, 90);
                g = 170;
            }
            put(c, x, y, col);
            putGrey(m, x, y, g);
        }
}

void panelSunken(FramePair& f)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // fromTop is the distance to the top or left edge; fromBottom is the distance to the
            // bottom or right edge.
            const int fromTop = std::min(x, y);
            const int fromBottom = std::min(w - 1 - x, h - 1 - y);
            QColor col(96, 64, 32);
            int g = 255;
            // Ties go to the light side, so the bottom-left and top-right corners are light. Only
            // the two outer rings are lit.
            if (fromBottom <= fromTop && fromBottom < 2) {
                // Light lower and right edges catch the light.
                col = fromBottom == 0 ? QColor(252, 238, 206) : QColor(228, 206, 164);
                g = fromBottom == 0 ? 0 : 90;
            } else if (fromTop < 6) {
                // Dark upper and left edges, shading off into the hollow.
                static const int greys[] = {0, 0, 110, 175, 215, 240};
                static const QColor cols[] = {QColor(92, 58, 28), QColor(52, 32, 14),
                                              QColor(40, 24, 10), QColor(40, 24, 10),
                                              QColor(40, 24, 10), QColor(40, 24, 10)};
                col = cols[fromTop];
                g = greys[fromTop];
            }
            put(c, x, y, col);
            putGrey(m, x, y, g);
        }
}

// ---- big button ----------------------------------------------------------------------------

void bigButton(FramePair& f, int state)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    const QColor faces[] = {QColor(212, 172, 108), QColor(198, 208, 216), QColor(92, 58, 30)};
    // state must be 0, 1 or 2 to index faces. Pressed (2) also takes a darker leather.
    const QColor face = faces[state];
    const QColor leather = state == 2 ? QColor(74, 40, 18) : QColor(98, 54, 26);
    const double r = 5.0;
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, w, h), r, r);

    // Mask: rim covers, the face shades off inward, the middle shows the background.
    maskFromPath(m, outer, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = edgeDistance(x, y, w, h);
            // Rings from 4 inward are overwritten rather than darkened: 4 gives 70, 5 gives 150, 6
            // gives 205, and from 7 on the mask is 255, so the face middle shows the background.
            if (d >= 4) {
                static const int inner[] = {70, 150, 205};
                putGrey(m, x, y, d - 4 < 3 ? inner[d - 4] : 255);
            }
        }

    // Colour: leather rim with grain and a cream stitch, then the face.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = edgeDistance(x, y, w, h);
            // Only the rim band (d < 4) is tested, because the face rings have mask 255 in the
            // middle by design and must still get colour.
            if (qRed(m.pixel(x, y)) == 255 && d < 4)
                continue; // outside the rounded corner: key
            QColor col = face;
            if (d < 4) {
                // The jitter uses x % 9 and y % 9, so the grain repeats every 9 pixels. Each 27 x
                // 27 frame (81 / 3 wide, half of 54 high) is cut into thirds of 9, and the pieces
                // tile without seams.
                col = leather.darker(100 + static_cast<int>(14 * jitter(x % 9, y % 9, 3)));
                if (d == 0)
                    col = QColor(46, 24, 10);
                else if (d == 1)
                    col = col.lighter(118); // the rolled edge catches light
                else if (d == 3)
                    col = col.darker(125);
            } else if (d == 4) {
                // The first face ring is lit on normal and hot frames and shaded on the pressed
                // one, reversing the bevel.
                col = state == 2 ? face.darker(140) : face.lighter(118);
            }
            put(c, x, y, col);
        }
    // Stitches two pixels in, on the straight runs only: 2 on, 1 off keeps the 9-pixel pieces
    // seamless.
    const QColor thread = state == 2 ? QColor(206, 176, 120) : QColor(240, 220, 168);
    // One counter serves both rows and columns, which works because these frames are square.
    // Skipping t < 5 and t > w - 6 keeps the stitches off the rounded corners.
    for (int t = 0; t < w; ++t) {
        // Two on and one off gives a period of 3, which divides the 9-pixel thirds. From t = 5 the
        // pattern runs off, on, on, off and so on.
        if (t % 3 == 2 || t < 5 || t > w - 6)
            continue;
        put(c, t, 2, thread);
        put(c, t, h - 3, thread.darker(115));
        put(c, 2, t, thread);
        put(c, w - 3, t, thread.darker(115));
    }
}

// ---- group box -----------------------------------------------------------------------------

void groupBox(FramePair& f)
{
    QImage& c = f.colour;
    const int w = c.width(), h = c.height();
    // A brown line with a cream line one pixel inside it on the top and left, and one pixel
    // outside it on the bottom and right, gives an etched groove.
    const QColor brown(120, 74, 36), cream(246, 232, 196);
    for (int i = 0; i < w; ++i) {
        put(c, i, 0, brown);
        put(c, i, h - 2, brown);
        put(c, i, 1, cream);
        put(c, i, h - 1, cream);
    }
    // The columns are drawn after the rows, so they win where the lines cross. The four puts that
    // follow repair those crossings.
    for (int j = 0; j < h; ++j) {
        put(c, 0, j, brown);
        put(c, w - 2, j, brown);
        put(c, 1, j, cream);
        put(c, w - 1, j, cream);
    }
    // Tidy the etched corners: the cream line passes under the brown one.
    put(c, 1, h - 2, brown);
    put(c, w - 2, 1, brown);
    put(c, 0, h - 1, cream);
    put(c, w - 1, 0, cream);
    // The final top-right and bottom-left corner pixels are keyed.
    c.setPixel(w - 1, 0, kKey);
    c.setPixel(0, h - 1, kKey);
}

// ---- track bar -----------------------------------------------------------------------------

void sliderChannel(FramePair& f)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    // Each frame here is 6 x 6 (half of the 12-pixel region height). Its four corner pixels are
    // skipped, so they stay key in the colour and white in the mask.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner)
                continue;
            const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            QColor col = ring ? QColor(56, 32, 14) : QColor(84, 54, 26);
            int g = ring ? 0 : 90;
            // The top inner row is a near-black shadow at mask 30. The bottom ring row is then
            // relit as a lighter lip at mask 40.
            if (!ring && y == 1) {
                col = QColor(30, 16, 6); // shadow inside the groove
                g = 30;
            }
            if (ring && y == h - 1) {
                col = QColor(150, 110, 64);
                g = 40;
            }
            put(c, x, y, col);
            putGrey(m, x, y, g);
        }
}

// Half-widths of the spindle from top to bottom, in pixels over a 21-pixel length.
QPainterPath spindleOutline(double len, double width)
{
    // The profile is given for a spindle 21 long and 11 wide; k and s scale it. The horizontal
    // thumb frames are 11 x 21 (33 / 3 wide), so there k = s = 1.
    const double k = len / 21.0;
    const double s = width / 11.0;
    const std::vector<std::pair<double, double>> profile = {
        {0.0, 1.6},  {0.8, 3.0},  {2.4, 3.4},  {3.6, 2.2},  {4.6, 3.2},  {10.5, 5.3},
        {16.4, 3.2}, {17.4, 2.2}, {18.4, 3.0}, {19.8, 2.4}, {21.0, 0.8},
    };
    QPainterPath path;
    // The outline starts at the top centre, runs down the right side through each profile point,
    // and returns up the mirrored left side. At its widest, y = 10.5, it spans 10.6 of the 11
    // pixels.
    path.moveTo(width / 2, 0);
    for (const auto& [y, hw] : profile)
        path.lineTo(width / 2 + hw * s, y * k);
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        path.lineTo(width / 2 - it->second * s, it->first * k);
    path.closeSubpath();
    return path;
}

void sliderThumb(FramePair& f, int state, bool vertical)
{
    stampOnKey(f.colour, [&](QPainter& p) {
        const double len = vertical ? f.colour.width() : f.colour.height();
        const double wid = vertical ? f.colour.height() : f.colour.width();
        // For vertical thumbs, rotating by 90 and shifting by len maps a drawing point (x, y) to
        // (len - y, x). The spindle's length then runs along the image width, with its y = 0 end
        // at the right edge.
        if (vertical) {
            p.translate(len, 0);
            p.rotate(90);
        }
        const QPainterPath body = spindleOutline(len, wid);
        const QColor rich[] = {QColor(214, 160, 40), QColor(246, 200, 70), QColor(176, 124, 26)};
        const QColor base = rich[state];
        // A gradient across the width, dark at both sides with a highlight near 0.3, gives the
        // turned, rounded look. The pressed frame's highlight is weaker.
        QLinearGradient turn(QPointF(0, 0), QPointF(wid, 0));
        turn.setColorAt(0.0, base.darker(160));
        turn.setColorAt(0.3, base.lighter(state == 2 ? 120 : 150));
        turn.setColorAt(0.55, base);
        turn.setColorAt(1.0, base.darker(190));
        p.setPen(QPen(QColor(92, 58, 10), 0.9));
        p.setBrush(turn);
        p.drawPath(body);
        // Turned rings at the collars.
        p.setPen(QPen(QColor(110, 70, 12), 0.8));
        const double k = len / 21.0;
        // The rings lie at y = 3.6 and y = 17.4, the two collar points of the profile, scaled by
        // k.
        for (double y : {3.6, 17.4})
            p.drawLine(QPointF(wid / 2 - 2.4, y * k), QPointF(wid / 2 + 2.4, y * k));
    });
}

// ---- tool buttons --------------------------------------------------------------------------

void speedButton(FramePair& f, int state)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    // Mask: opaque face with a soft, rounded edge.
    QPainterPath soft;
    // Three nested rounded rectangles at greys 190, 80 and 0. Because maskFromPath keeps the
    // darker value, the result is a two-step soft edge around an opaque core.
    soft.addRoundedRect(QRectF(0, 0, w, h), 6, 6);
    maskFromPath(m, soft, 190);
    QPainterPath mid;
    mid.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
    maskFromPath(m, mid, 80);
    QPainterPath core;
    core.addRoundedRect(QRectF(2, 2, w - 4, h - 4), 4, 4);
    maskFromPath(m, core, 0);

    const QColor bases[] = {QColor(190, 144, 90), QColor(236, 212, 158), QColor(118, 76, 40)};
    const QColor base = bases[state];
    const bool sunk = state == 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels the mask leaves white lie outside the rounded outline and stay key.
            if (qRed(m.pixel(x, y)) == 255)
                continue;
            QColor col = base;
            // Shading lives in the outer thirds so the repeated middle stays even.
            const int top = y, bottom = h - 1 - y, left = x, right = w - 1 - x;
            // The frames are 45 x 36, so 12 rows are exactly the outer thirds. The gradients end
            // at the base colour at row 12 from either edge, and the middle third stays flat when
            // stretched. The sunken frame swaps which side is light.
            if (top < 12)
                col = sunk ? lerp(base.darker(135), base, top / 12.0)
                           : lerp(base.lighter(125), base, top / 12.0);
            else if (bottom < 12)
                col = sunk ? lerp(base.lighter(112), base, bottom / 12.0)
                           : lerp(base.darker(128), base, bottom / 12.0);
            const int edge = std::min(std::min(top, bottom), std::min(left, right));
            // The third ring is a bevel. The comparison with sunk flips it, so top and left are
            // lit when raised and shaded when pressed.
            if (edge == 2)
                col = (top == 2 || left == 2) != sunk ? col.lighter(118) : col.darker(122);
            if (edge < 2)
                col = QColor(76, 46, 20);
            // Dots every 3 columns and every 4 rows divide the 15 x 12 thirds evenly, so repeated
            // middle pieces keep the dot grid.
            if (sunk && edge > 2 && x % 3 == 1 && y % 4 == 1)
                col = base.lighter(135); // the pressed face's dots
            put(c, x, y, col);
        }
}

// ---- menu item -----------------------------------------------------------------------------

void menuItem(FramePair& f, int state)
{
    // Frame 0 keeps the starting key and white mask.
    if (state == 0)
        return; // a plain item shows the menu behind it
    QImage& c = f.colour;
    QImage& m = f.mask;
    const int w = c.width(), h = c.height();
    const QColor rim = state == 1 ? QColor(96, 58, 20) : QColor(64, 36, 12);
    const QColor face = state == 1 ? QColor(250, 224, 160) : QColor(200, 150, 80);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner)
                continue;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            put(c, x, y, edge ? rim : (y == 1 ? face.lighter(112) : face));
            // The rim is opaque and the face is partly transparent: lighter on the hot frame (170)
            // than on the pressed one (120).
            putGrey(m, x, y, edge ? 0 : (state == 1 ? 170 : 120));
        }
}

// ---- check boxes and radio buttons ---------------------------------------------------------

QColor boxInterior(int state)
{
    // state must be 0, 1 or 2.
    const QColor in[] = {QColor(250, 242, 222), QColor(255, 252, 238), QColor(214, 192, 154)};
    return in[state];
}

void checkBox(FramePair& f, int state, int check) // check: 0 off, 1 on, 2 grayed
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    // The frames are 16 x 18 (48 / 3 wide, half of 36 high). The 14 x 14 box leaves the margin
    // around it keyed, with a white mask.
    const QRect box(1, 2, 14, 14);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool corner =
                (x == box.left() || x == box.right()) && (y == box.top() || y == box.bottom());
            const int d = std::min(std::min(x - box.left(), y - box.top()),
                                   std::min(box.right() - x, box.bottom() - y));
            QColor col = boxInterior(state);
            if (d == 0)
                col = QColor(82, 50, 22);
            else if (d == 1)
                col = (x - box.left() == 1 || y - box.top() == 1) ? QColor(150, 108, 60)
                                                                  : QColor(232, 214, 176);
            else if (d == 2 && state == 1)
                col = QColor(246, 208, 120); // hot: a warm glow inside the rim
            put(c, x, y, col);
            // The whole box is opaque except its four corner pixels, which are half-transparent
            // and soften the square corners.
            putGrey(m, x, y, corner ? 120 : 0);
        }
    if (check == 0)
        return;
    // The tick or grey square is painted on a separate layer and then drawn over the colour with
    // QPainter's default source-over. Only the colour changes; the mask keeps the opaque box.
    const QImage layer = paintedLayer(c.size(), [&](QPainter& p) {
        if (check == 1) {
            QPainterPath tick;
            tick.moveTo(4.5, 8.5);
            tick.lineTo(7.2, 11.6);
            tick.lineTo(12.2, 5.0);
            p.setPen(QPen(QColor(44, 26, 8), 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 132, 106));
            p.drawRect(QRectF(4.5, 5.5, 7, 7));
        }
    });
    QPainter over(&c);
    over.drawImage(0, 0, layer);
}

void radio(FramePair& f, int state, bool checked)
{
    QImage& c = f.colour;
    QImage& m = f.mask;
    const QPointF centre(8.0, 9.0);
    QPainterPath disc;
    disc.addEllipse(centre, 7.0, 7.0);
    // The mask comes from the outer disc of radius 7 before any colour is painted.
    maskFromPath(m, disc, 0);
    // Antialiased fringe pixels that the mask shows are filled with the outline colour first, so
    // the painting below blends into brown rather than into magenta.
    fillUnderMask(c, m, QColor(82, 50, 22));
    QPainter p(&c);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(82, 50, 22));
    // The rings are drawn outermost first: the outline at radius 7, the shaded hollow at 6, then
    // the interior at 4.9. On the hot frame a smaller interior disc at 4.0 leaves a warm ring.
    p.drawEllipse(centre, 7.0, 7.0);
    QLinearGradient hollow(QPointF(2, 3), QPointF(14, 15));
    hollow.setColorAt(0, QColor(150, 108, 60));
    hollow.setColorAt(1, QColor(236, 220, 184));
    p.setBrush(hollow);
    p.drawEllipse(centre, 6.0, 6.0);
    p.setBrush(state == 1 ? QColor(246, 208, 120) : boxInterior(state));
    p.drawEllipse(centre, 4.9, 4.9);
    if (state == 1) {
        p.setBrush(boxInterior(state));
        p.drawEllipse(centre, 4.0, 4.0);
    }
    // The checked dot has a small highlight offset up and to the left.
    if (checked) {
        p.setBrush(QColor(44, 26, 8));
        p.drawEllipse(centre, 2.6, 2.6);
        p.setBrush(QColor(160, 120, 70));
        p.drawEllipse(centre - QPointF(0.8, 0.8), 0.8, 0.8);
    }
}

// ---- title-bar buttons ---------------------------------------------------------------------

enum class TitleGlyph { Close, Restore, Minimize, Maximize, Help, None };

QPainterPath helpMark()
{
    const QRawFont font = fontFromFile(kDejaVuSansBold, 11);
    const QList<quint32> idx = font.glyphIndexesForString(QStringLiteral("?"));
    // QList::value returns 0 when the index is missing, so a font without the glyph still yields a
    // path to translate.
    QPainterPath path = font.pathForGlyph(idx.value(0));
    const QRectF r = path.boundingRect();
    // The glyph's bounding box is centred on (8.5, 8.0), the centre of the 15 x 14 button face at
    // (1, 1).
    return path.translated(8.5 - r.center().x(), 8.0 - r.center().y());
}

void titleButton(FramePair& f, int state, TitleGlyph glyph)
{
    stampOnKey(f.colour, [&](QPainter& p) {
        QColor base;
        QColor ink(66, 38, 12);
        // The close button has its own colour ramp and a pale ink. The bare title button is
        // browner, and the other glyphs share a gold ramp.
        if (glyph == TitleGlyph::Close) {
            const QColor s[] = {QColor(150, 92, 46), QColor(236, 96, 34), QColor(150, 52, 20)};
            base = s[state];
            ink = QColor(252, 242, 222);
        } else if (glyph == TitleGlyph::None) {
            const QColor s[] = {QColor(160, 108, 56), QColor(204, 150, 84), QColor(110, 70, 34)};
            base = s[state];
        } else {
            const QColor s[] = {QColor(214, 168, 52), QColor(255, 226, 64), QColor(240, 226, 172)};
            base = s[state];
        }
        const QRectF face(1.0, 1.0, 15.0, 14.0);
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        const bool down = state == 2;
        shade.setColorAt(0, down ? base.darker(118) : base.lighter(128));
        shade.setColorAt(0.5, base);
        shade.setColorAt(1, down ? base.lighter(108) : base.darker(135));
        p.setPen(QPen(QColor(56, 30, 12), 1.0));
        p.setBrush(shade);
        // The face is inset by half a pixel so the one-pixel outline lands on pixel centres.
        p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(QPen(down ? base.darker(125) : base.lighter(150), 1.0));
        p.drawLine(QPointF(4, 2.5), QPointF(13, 2.5));

        // Pressed glyphs move half a pixel down and to the right, with the face's gradient
        // reversed.
        const QPointF o = down ? QPointF(0.5, 0.5) : QPointF(0, 0);
        p.setBrush(Qt::NoBrush);
        switch (glyph) {
        case TitleGlyph::Close:
            // A wide dark stroke with a narrower ink stroke on top gives the cross a dark outline.
            p.setPen(QPen(QColor(70, 20, 6), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.5, 5) + o, QPointF(11.5, 11) + o);
            p.drawLine(QPointF(11.5, 5) + o, QPointF(5.5, 11) + o);
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.5, 5) + o, QPointF(11.5, 11) + o);
            p.drawLine(QPointF(11.5, 5) + o, QPointF(5.5, 11) + o);
            break;
        case TitleGlyph::Minimize:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRect(QRectF(5, 10, 7, 2.2).translated(o));
            break;
        case TitleGlyph::Maximize:
            p.setPen(QPen(ink, 1.2));
            p.drawRect(QRectF(5, 5, 7, 6).translated(o));
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRect(QRectF(4.4, 4.4, 8.2, 2.2).translated(o));
            break;
        case TitleGlyph::Restore:
            // The back window is outlined first. The front window is then filled with the face
            // base colour so it hides the overlapped part. Both title bars are drawn last.
            p.setPen(QPen(ink, 1.1));
            p.drawRect(QRectF(7, 4, 5.5, 4.5).translated(o));
            p.setBrush(base);
            p.drawRect(QRectF(4.5, 7, 5.5, 4.5).translated(o));
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRect(QRectF(4, 6.5, 6.5, 1.8).translated(o));
            break;
        case TitleGlyph::Help:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(helpMark().translated(o));
            break;
        case TitleGlyph::None:
            break;
        }
    });
}

void gripImage(FramePair& f)
{
    QImage& c = f.colour;
    const int n = c.width();
    // a + b < 4 gives ten dots in a triangle towards the bottom-right corner. Example: a = b = 0
    // puts a dot at n - 3, and a = 3, b = 0 puts one at x = n - 12.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; a + b < 4; ++b) {
            const int x = n - 3 - 3 * a;
            const int y = n - 3 - 3 * b;
            // Each dot is 2 x 2: light top-left, dark bottom-right and a middle tone on the other
            // two, so it looks raised.
            put(c, x, y, QColor(250, 236, 200));
            put(c, x + 1, y + 1, QColor(86, 52, 22));
            put(c, x + 1, y, QColor(168, 122, 70));
            put(c, x, y + 1, QColor(168, 122, 70));
        }
}

using Drawer = std::function<void(FramePair&, int)>;

const std::map<std::string, Drawer>& drawers()
{
    // A function-local static is built once, on the first call. Keys are "SECTION/PROPERTY" as in
    // kMasterRegions. The int is the frame index, which single-frame pictures ignore; the lambdas
    // adapt helpers with other parameters.
    static const std::map<std::string, Drawer> table = {
        {"FORM/BORDERSMASK", [](FramePair& f, int) { formBorder(f); }},
        {"FORMTITLE/BORDERSMASK", [](FramePair& f, int) { formTitleBorder(f); }},
        {"FORM/PATTERN",
         [](FramePair& f, int) {
             formPattern(f.colour, 0, 0, f.colour.width(), f.colour.height());
         }},
        {"FORMTITLE/PATTERN",
         [](FramePair& f, int) {
             formTitlePattern(f.colour, 0, 0, f.colour.width(), f.colour.height());
         }},
        {"PANEL/BORDERSMASK", [](FramePair& f, int) { panelRaised(f); }},
        {"PANEL_LOW/BORDERSMASK", [](FramePair& f, int) { panelSunken(f); }},
        {"BUTTON_BIG/BORDERSMASK", bigButton},
        {"GROUPBOX/BORDERSMASK", [](FramePair& f, int) { groupBox(f); }},
        {"TRACKBAR/SLIDERCHANNEL", [](FramePair& f, int) { sliderChannel(f); }},
        {"TRACKBAR/SLIDERMASK", [](FramePair& f, int i) { sliderThumb(f, i, false); }},
        {"TRACKBAR/SLIDERVMASK", [](FramePair& f, int i) { sliderThumb(f, i, true); }},
        {"SPEEDBUTTON/BORDERSMASK", speedButton},
        {"MENUITEM/BORDERSMASK", menuItem},
        {"GLOBALINFO/BOXCHECKED", [](FramePair& f, int i) { checkBox(f, i, 1); }},
        {"GLOBALINFO/BOXUNCHECKED", [](FramePair& f, int i) { checkBox(f, i, 0); }},
        {"GLOBALINFO/BOXGRAYED", [](FramePair& f, int i) { checkBox(f, i, 2); }},
        {"GLOBALINFO/RADIOCHECKED", [](FramePair& f, int i) { radio(f, i, true); }},
        {"GLOBALINFO/RADIOUNCHECKED", [](FramePair& f, int i) { radio(f, i, false); }},
        {"GLOBALINFO/BICONCLOSE",
         [](FramePair& f, int i) { titleButton(f, i, TitleGlyph::Close); }},
        {"GLOBALINFO/BICONNORM",
         [](FramePair& f, int i) { titleButton(f, i, TitleGlyph::Restore); }},
        {"GLOBALINFO/BICONMIN",
         [](FramePair& f, int i) { titleButton(f, i, TitleGlyph::Minimize); }},
        {"GLOBALINFO/BICONMAX",
         [](FramePair& f, int i) { titleButton(f, i, TitleGlyph::Maximize); }},
        {"GLOBALINFO/BICONHELP", [](FramePair& f, int i) { titleButton(f, i, TitleGlyph::Help); }},
        {"GLOBALINFO/TITLEBUTTON",
         [](FramePair& f, int i) { titleButton(f, i, TitleGlyph::None); }},
        {"GLOBALINFO/GRIPIMAGE", [](FramePair& f, int) { gripImage(f); }},
    };
    return table;
}

} // namespace

bool drawMasterFrame(std::string_view section, std::string_view property, int index,
                     FramePair& frame)
{
    const auto& table = drawers();
    // The key is joined the same way as the table keys, so "FORM" and "PATTERN" look up
    // "FORM/PATTERN".
    const auto it = table.find(std::string(section) + "/" + std::string(property));
    // Unknown pictures return false without touching the frame.
    if (it == table.end())
        return false;
    it->second(frame, index);
    return true;
}

} // namespace artgen
