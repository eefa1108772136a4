// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <QVector>
#include <QtGlobal>

namespace sonaveld {

/// One group of a gradient text: a band shaded from one colour to another.
struct GradientGroup
{
    quint32 startColor = 0; ///< colour values (red in the lowest byte)
    quint32 endColor = 0;
    int share = 0;     ///< percent of the element's extent, 0..100
    int direction = 0; ///< only the first group's counts for the whole gradient
    int unused = 0;    ///< stored, read by nothing

    bool operator==(const GradientGroup&) const = default;
};

/// Directions of a gradient, from its first group.
enum class GradientDirection { TopToBottom = 0, LeftToRight = 1, FourCorners = 2 };

struct Gradient
{
    QVector<GradientGroup> groups;

    bool isEmpty() const { return groups.isEmpty(); }
    /// The first group's direction as stored; an empty gradient runs top to bottom.
    int direction() const { return groups.isEmpty() ? 0 : groups.first().direction; }
};

/// Reads a gradient text: integers separated by ";" in groups of five. Only whole groups count
/// (a trailing incomplete group, or everything from a part that is not an integer on, is
/// ignored); a share above 100 counts as 100, below 0 as 0.
Gradient parseGradient(QStringView text);

/// The stretch of an element's extent one group covers: rows (or columns) [begin, end).
struct GradientBand
{
    int begin = 0;
    int end = 0;
    quint32 startColor = 0;
    quint32 endColor = 0;

    bool operator==(const GradientBand&) const = default;
};

/// Lays the groups out one after another along `extent` pixels from the top (or left) edge:
/// each covers its share of the extent, rounded down; the last always runs on to the far edge.
QVector<GradientBand> gradientBands(const Gradient& gradient, int extent);

/// The colour of every row (or column) along `extent`: each band shades linearly from its start
/// to its end colour. Empty for an empty gradient.
QVector<quint32> gradientLine(const Gradient& gradient, int extent);

} // namespace sonaveld
