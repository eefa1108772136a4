// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PeakPicking.h"

#include <span>

namespace sonaveld::pitch {

/// Guards the chosen period against being a half or a third of the true one (an octave or a
/// twelfth too high, as a strong second or third harmonic can suggest): when the curve's peak
/// near twice or three times the lag is more alike than the chosen peak by more than `margin`,
/// that peak is the period. Otherwise `chosen` is kept.
Peak octaveCheck(std::span<const float> nsdf, Peak chosen, double margin);

} // namespace sonaveld::pitch
