// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Quantizer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {

namespace {

// One distinct opaque colour and how many pixels of the image have it.
struct ColourCount
{
    QRgb colour;
    qint64 count;
};

// A group of distinct colours that the median cut keeps splitting; after refinement each group
// supplies one palette entry.
struct Box
{
    std::vector<ColourCount> colours;

    qint64 pixels() const
    {
        qint64 n = 0;
        for (const auto& c : colours)
            n += c.count;
        return n;
    }

    // The channel with the widest spread and that spread.
    std::pair<int, int> widest() const
    {
        // The bounds start at opposite ends, so the first colour sets both lo and hi.
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        for (const auto& c : colours) {
            const std::array<int, 3> v{qRed(c.colour), qGreen(c.colour), qBlue(c.colour)};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
        int best = 0;
        // Only a strictly wider spread replaces the choice, so ties go to the earlier channel, red
        // before green before blue.
        for (int i = 1; i < 3; ++i)
            if (hi[i] - lo[i] > hi[best] - lo[best])
                best = i;
        return {best, hi[best] - lo[best]};
    }

    QRgb mean() const
    {
        qint64 r = 0, g = 0, b = 0, n = 0;
        for (const auto& c : colours) {
            r += qRed(c.colour) * c.count;
            g += qGreen(c.colour) * c.count;
            b += qBlue(c.colour) * c.count;
            n += c.count;
        }
        // Adding n / 2 before dividing rounds to nearest. For one pixel of red 10 and one of red
        // 13: (23 + 1) / 2 = 12.
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

// Maps 0, 1, 2 to red, green, blue, in the same order widest() reports.
int channel(QRgb c, int i)
{
    return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c);
}

} // namespace

QImage quantize(const QImage& source, int paletteSize, const QList<QRgb>& fixedColours)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to 0xff so colours that differ only in alpha count as one. Pixels of
            // a fixed colour are left out here and keep their fixed index later.
            const QRgb c = line[x] | 0xff000000u;
            if (!fixedColours.contains(c))
                ++counts[c];
        }
    }

    std::vector<Box> boxes(1);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boxes[0].colours.push_back({it.key(), it.value()});
    // Hash order is not stable between runs; sorting makes the cut deterministic.
    std::sort(boxes[0].colours.begin(), boxes[0].colours.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });

    // The number of palette slots left after the fixed colours.
    const int freeEntries = paletteSize - static_cast<int>(fixedColours.size());
    // When every pixel has a fixed colour or the image is empty, there are no boxes, so no centres
    // and no extra palette entries.
    if (boxes[0].colours.empty())
        boxes.clear();
    while (static_cast<int>(boxes.size()) < freeEntries) {
        // Split the box with the most pixels times spread; boxes of one colour cannot split.
        int pick = -1;
        qint64 bestScore = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            // The score weighs pixel count against spread. 100 pixels with spread 20 score 2100
            // and beat 1000 pixels with spread 1 (2000). The + 1 keeps the score from being zero
            // when the spread is zero.
            const qint64 score = boxes[i].pixels() * (boxes[i].widest().second + 1);
            if (score > bestScore) {
                bestScore = score;
                pick = i;
            }
        }
        // Every box holds a single colour, so the palette ends up with fewer than freeEntries
        // computed entries.
        if (pick < 0)
            break;
        Box& box = boxes[static_cast<std::size_t>(pick)];
        const int ch = box.widest().first;
        // A stable sort keeps the earlier colour order among equal channel values, so the cut is
        // the same on every run.
        std::stable_sort(box.colours.begin(), box.colours.end(),
                         [ch](const ColourCount& a, const ColourCount& b) {
                             return channel(a.colour, ch) < channel(b.colour, ch);
                         });
        const qint64 half = box.pixels() / 2;
        qint64 running = 0;
        // The cut falls just after the colour where the running count first reaches half the
        // pixels. The loop stops before the last colour, so both halves are non-empty. Counts 5,
        // 1, 1, 1 give half = 4, and 5 ≥ 4 at the first colour, so the cut is 1.
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.colours.size(); ++i) {
            running += box.colours[i].count;
            cut = i + 1;
            if (running >= half)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + static_cast<std::ptrdiff_t>(cut),
                             box.colours.end());
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }

    // Refine the cut with a few rounds of nearest-centre assignment: a box can hold colours far
    // apart, and its mean would then be a colour that belongs to none of them.
    std::vector<ColourCount> all;
    for (const Box& box : boxes)
        all.insert(all.end(), box.colours.begin(), box.colours.end());
    // Sorting by colour again fixes the order in which colours are assigned and taken over, so the
    // refinement is deterministic.
    std::sort(all.begin(), all.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });
    std::vector<QRgb> centres;
    for (const Box& box : boxes)
        centres.push_back(box.mean());
    // For each colour in `all`, the index of the centre it belongs to.
    std::vector<int> owner(all.size(), 0);
    auto distance = [](QRgb a, QRgb b) {
        const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return dr * dr + dg * dg + db * db;
    };
    auto assign = [&] {
        for (std::size_t i = 0; i < all.size(); ++i) {
            int best = 0;
            int bestDistance = distance(all[i].colour, centres[0]);
            for (std::size_t k = 1; k < centres.size(); ++k) {
                const int d = distance(all[i].colour, centres[k]);
                // A tie keeps the lower centre index.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(k);
                }
            }
            owner[i] = best;
        }
    };
    // Every entry must end up in use: an empty one takes over the worst-served colour.
    auto fillEmpty = [&] {
        std::vector<qint64> members(centres.size(), 0);
        for (int o : owner)
            ++members[static_cast<std::size_t>(o)];
        for (std::size_t k = 0; k < centres.size(); ++k) {
            if (members[k] > 0)
                continue;
            std::size_t worst = 0;
            int worstDistance = -1;
            for (std::size_t i = 0; i < all.size(); ++i) {
                // Only colours whose centre has more than one member can be taken, so the giving
                // centre keeps at least one. When there is no such colour, worstDistance stays -1
                // and the filling stops.
                const int d =
                    members[static_cast<std::size_t>(owner[i])] > 1
                        ? distance(all[i].colour, centres[static_cast<std::size_t>(owner[i])])
                        : -1;
                if (d > worstDistance) {
                    worstDistance = d;
                    worst = i;
                }
            }
            if (worstDistance < 0)
                break;
            --members[static_cast<std::size_t>(owner[worst])];
            owner[worst] = static_cast<int>(k);
            members[k] = 1;
            // The empty entry's centre becomes that colour exactly, and the colour's old centre
            // loses one member.
            centres[k] = all[worst].colour;
        }
    };
    auto recentre = [&] {
        std::vector<std::array<qint64, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (std::size_t i = 0; i < all.size(); ++i) {
            auto& s = sums[static_cast<std::size_t>(owner[i])];
            s[0] += qRed(all[i].colour) * all[i].count;
            s[1] += qGreen(all[i].colour) * all[i].count;
            s[2] += qBlue(all[i].colour) * all[i].count;
            s[3] += all[i].count;
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            const auto& s = sums[k];
            // A centre with no members keeps its previous value.
            if (s[3] > 0)
                centres[k] = qRgb(int((s[0] + s[3] / 2) / s[3]), int((s[1] + s[3] / 2) / s[3]),
                                  int((s[2] + s[3] / 2) / s[3]));
        }
    };
    if (!centres.empty()) {
        // The refinement runs a fixed nine rounds with no convergence test. The final mapping uses
        // the assignment of the last round, and the last recentre only sets the palette colours.
        for (int round = 0; round < 9; ++round) {
            assign();
            fillEmpty();
            recentre();
        }
    }

    // Fixed colours take indices 0 onwards in the order given, and the centres follow from
    // firstFree.
    QList<QRgb> palette = fixedColours;
    QHash<QRgb, int> indexOf;
    for (int i = 0; i < fixedColours.size(); ++i)
        indexOf.insert(fixedColours[i], i);
    const int firstFree = static_cast<int>(palette.size());
    for (QRgb c : centres)
        palette.append(c);
    for (std::size_t i = 0; i < all.size(); ++i)
        indexOf.insert(all[i].colour, firstFree + owner[i]);

    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            dst[x] = static_cast<uchar>(indexOf.value(line[x] | 0xff000000u));
    }
    return out;
}

} // namespace artgen
