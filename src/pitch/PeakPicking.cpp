// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeakPicking.h"

#include <algorithm>
#include <cmath>

namespace sonaveld::pitch {

Peak parabolicPeak(double before, double at, double after)
{
    const double curvature = before - 2.0 * at + after;
    if (!(curvature < 0.0))
        return {0.0, at};
    double offset = 0.5 * (before - after) / curvature;
    offset = offset < -1.0 ? -1.0 : (offset > 1.0 ? 1.0 : offset);
    return {offset, at - 0.25 * (before - after) * offset};
}

namespace {

Peak refinedAt(std::span<const float> curve, std::size_t index)
{
    if (index == 0 || index + 1 >= curve.size())
        return {double(index), curve[index]};
    const Peak vertex = parabolicPeak(curve[index - 1], curve[index], curve[index + 1]);
    return {double(index) + vertex.position, vertex.value};
}

} // namespace

std::optional<Peak> pickPeriodPeak(std::span<const float> nsdf, int minLag, double ratio)
{
    // The key maxima, at most one per positive lobe; kept in place as indices.
    constexpr std::size_t MaxKeyMaxima = 256;
    std::size_t keys[MaxKeyMaxima];
    std::size_t keyCount = 0;

    std::size_t lag = 1;
    while (lag < nsdf.size() && nsdf[lag] > 0.0f) // lag 0's lobe
        ++lag;
    while (lag < nsdf.size() && keyCount < MaxKeyMaxima) {
        while (lag < nsdf.size() && nsdf[lag] <= 0.0f)
            ++lag;
        if (lag >= nsdf.size())
            break;
        std::size_t best = lag;
        while (lag < nsdf.size() && nsdf[lag] > 0.0f) {
            if (nsdf[lag] > nsdf[best])
                best = lag;
            ++lag;
        }
        // A lobe cut off by the end of the curve may not hold its true maximum yet.
        if (lag >= nsdf.size() && best + 1 >= nsdf.size())
            break;
        if (best >= std::size_t(minLag) && best + 1 < nsdf.size())
            keys[keyCount++] = best;
    }
    if (keyCount == 0)
        return std::nullopt;
    float highest = 0.0f;
    for (std::size_t i = 0; i < keyCount; ++i)
        highest = std::max(highest, nsdf[keys[i]]);
    for (std::size_t i = 0; i < keyCount; ++i) {
        if (nsdf[keys[i]] >= ratio * highest)
            return refinedAt(nsdf, keys[i]);
    }
    return std::nullopt;
}

std::optional<Peak> peakNear(std::span<const float> nsdf, double lag, int radius)
{
    const long centre = std::lround(lag);
    const long first = std::max(1L, centre - radius);
    const long last = std::min(long(nsdf.size()) - 2, centre + radius);
    if (first > last)
        return std::nullopt;
    long best = first;
    for (long i = first; i <= last; ++i) {
        if (nsdf[std::size_t(i)] > nsdf[std::size_t(best)])
            best = i;
    }
    const auto at = std::size_t(best);
    if (nsdf[at - 1] > nsdf[at] || nsdf[at + 1] > nsdf[at])
        return std::nullopt; // the curve still rises at the edge of the search
    return refinedAt(nsdf, at);
}

} // namespace sonaveld::pitch
