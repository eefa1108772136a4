// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Theme.h"

namespace sonaveld {

/// The program's stored theme ("Retro (internal)"), as its text file (assets/theme/retro.theme)
/// reads, compiled into the program at build time: building it takes no parsing.
Theme storedTheme();

} // namespace sonaveld
