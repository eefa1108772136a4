// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Reading.h"

#include <string>

namespace sonaveld {

/// One line of sonaveld-pitch's output for a reading, without the line break: seconds,
/// frequency in Hz, the nearest note's name, and cents off that note, separated by tabs.
/// "0.3483	82.4103	E2	+0.04"
std::string readingLine(const pitch::Reading& reading);

} // namespace sonaveld
