// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OctaveCheck.h"

#include <algorithm>

namespace sonaveld::pitch {

Peak octaveCheck(std::span<const float> nsdf, Peak chosen, double margin)
{
    Peak best = chosen;
    for (int multiple = 2; multiple <= 3; ++multiple) {
        const double lag = chosen.position * multiple;
        if (lag + 2.0 >= double(nsdf.size()))
            break;
        // The multiple's peak lies within a few percent: the chosen lag has its own error.
        const int radius = std::max(2, int(lag * 0.03));
        const std::optional<Peak> peak = peakNear(nsdf, lag, radius);
        if (peak && peak->value > chosen.value + margin && peak->value > best.value)
            best = *peak;
    }
    return best;
}

} // namespace sonaveld::pitch
