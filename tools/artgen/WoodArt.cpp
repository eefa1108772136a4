// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WoodArt.h"

#include <QColor>
#include <QtMath>

#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr int kWidth = 398;
constexpr int kHeight = 145;
constexpr double kTau = 2.0 * M_PI;

struct Wave
{
    int alongX; // whole cycles across the width
    int alongY; // whole cycles across the height
    double amplitude;
    double phase;
};

// Gentle waves that bend the grain; whole cycles keep every term periodic.
constexpr std::array<Wave, 6> kWaves{{
    {1, 0, 0.55, 0.3},
    {2, 1, 0.30, 1.9},
    {3, 0, 0.16, 4.0},
    {1, 1, 0.22, 2.6},
    {5, 1, 0.07, 0.8},
    {2, -1, 0.18, 5.1},
}};

struct Knot
{
    double x, y;   // centre in pixels
    double rx, ry; // core radii
    double bend;   // how far the grain swerves around it, in grain lines
};

constexpr std::array<Knot, 2> kKnots{{
    {112, 50, 9.0, 5.0, 0.9},
    {300, 106, 6.5, 3.8, 0.7},
}};

// Shortest offset on a ring of `period`, so a knot near an edge continues on the other side.
double wrapped(double d, double period)
{
    return d - period * std::round(d / period);
}

constexpr double kLines = 9.0; // growth rings across the height

struct Sample
{
    double phase;
    double knot; // 0 outside, rising to 1 at a knot's core
    double knotRing;
};

Sample sampleAt(double x, double y)
{
    double phase = kLines * y / kHeight;
    for (const Wave& w : kWaves)
        phase += w.amplitude *
                 std::sin(kTau * (w.alongX * x / kWidth + w.alongY * y / kHeight) + w.phase);
    Sample s{phase, 0.0, 0.0};
    for (const Knot& k : kKnots) {
        const double dx = wrapped(x - k.x, kWidth);
        const double dy = wrapped(y - k.y, kHeight);
        const double r2 = (dx / k.rx) * (dx / k.rx) + (dy / k.ry) * (dy / k.ry);
        // The grain swerves around the knot over a wide area...
        s.phase -= k.bend * (dy / k.ry) * std::exp(-r2 / 7.0);
        // ...and the knot itself is a dark core with a crisp rim and rings of its own around it.
        const double r = std::sqrt(r2);
        const double core = 1.0 / (1.0 + std::exp((r - 1.0) * 9.0));
        const double heart = 0.35 * std::exp(-r2 / 0.12);
        s.knot = std::max(s.knot, core - heart);
        const double rings = r > 1.0
                                 ? std::exp(-(r - 1.0) / 1.1) *
                                       std::pow(0.5 + 0.5 * std::cos((r - 1.0) * kTau / 0.7), 3.0)
                                 : 0.0;
        s.knotRing = std::max(s.knotRing, rings);
    }
    return s;
}

QColor woodColour(double x, double y)
{
    const Sample s = sampleAt(x, y);
    const double t = s.phase - std::floor(s.phase);
    // Early wood is light, late wood darkens towards the ring boundary, the boundary is a line.
    const double late = std::pow(t, 3.0);
    // Line strength and width wander along the board so the rings do not look drawn.
    const double strength =
        0.55 + 0.45 * std::sin(kTau * (x / kWidth + 2.0 * std::floor(s.phase) / kLines) + 0.4);
    const double width =
        0.035 + 0.02 * std::sin(kTau * (3.0 * x / kWidth + 4.0 * std::floor(s.phase) / kLines));
    const double line = strength * std::exp(-std::pow((t - 0.93) / width, 2.0)) +
                        0.3 * std::exp(-std::pow((t - 0.45) / 0.03, 2.0));
    // Fine fibres follow the grain.
    const double fibre = 0.5 * std::sin(kTau * s.phase * 5.0 + 1.3) +
                         0.3 * std::sin(kTau * s.phase * 11.0) +
                         0.2 * std::sin(kTau * (s.phase * 17.0 + 3.0 * x / kWidth));
    // Slow changes of tone along the board.
    const double tone = 0.5 + 0.5 * std::sin(kTau * (2.0 * x / kWidth + y / kHeight) + 0.7);

    const double light[3] = {226, 188, 136};
    const double mid[3] = {198, 150, 96};
    const double dark[3] = {124, 78, 40};
    const double knotCore[3] = {92, 52, 24};
    double rgb[3];
    for (int c = 0; c < 3; ++c) {
        double v = light[c] + (mid[c] - light[c]) * (0.65 * late + 0.15 * tone);
        v += 6.0 * fibre * (c == 2 ? 0.6 : 1.0);
        v += (dark[c] - v) * 0.8 * std::min(1.0, line);
        v += (dark[c] - v) * 0.6 * s.knotRing;
        v += (knotCore[c] - v) * s.knot;
        rgb[c] = v;
    }
    return QColor::fromRgbF(float(rgb[0] / 255.0), float(rgb[1] / 255.0), float(rgb[2] / 255.0));
}

} // namespace

QImage woodTexture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // 3 x 3 samples per pixel smooth the thin grain lines.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < 3; ++sy) {
                for (int sx = 0; sx < 3; ++sx) {
                    const QColor c = woodColour(x + (sx + 0.5) / 3.0, y + (sy + 0.5) / 3.0);
                    r += c.redF();
                    g += c.greenF();
                    b += c.blueF();
                }
            }
            image.setPixel(x, y,
                           qRgb(qRound(std::clamp(r / 9.0, 0.0, 1.0) * 255.0),
                                qRound(std::clamp(g / 9.0, 0.0, 1.0) * 255.0),
                                qRound(std::clamp(b / 9.0, 0.0, 1.0) * 255.0)));
        }
    }
    return image;
}

} // namespace artgen
