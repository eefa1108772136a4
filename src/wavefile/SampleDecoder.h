// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WaveLayout.h"

#include <cstddef>
#include <span>

namespace sonaveld::wavefile {

/// Decodes whole frames of `format` (little-endian, as stored) to mono samples at full scale
/// +-1: integers scaled by their range, each frame the mean of its channels.
/// mono.size() frames are decoded; bytes must hold at least that many.
void decodeToMono(const WaveFormat& format, std::span<const std::byte> bytes,
                  std::span<float> mono);

} // namespace sonaveld::wavefile
