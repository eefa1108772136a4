// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sonaveld::pitch {

/// One pitch heard in the input.
struct Reading
{
    /// When the reading became available: the end of the samples it was made from, in seconds
    /// since the first sample pushed (since the last reset).
    double seconds = 0.0;
    double frequency = 0.0; ///< Hz
    /// How exactly the signal repeats at that period: 1 for a perfectly periodic sound, towards
    /// 0 for noise (the normalised square difference at the period).
    double clarity = 0.0;
};

} // namespace sonaveld::pitch
