// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SkinManager.h"

namespace sonaveld {

/// The theme compiled into the program, as the main window hands it to its skin manager: the
/// stored theme's records (compiled into tables at build time, storedTheme()) and the
/// compiled-in pictures, at their own size and at twice it.
ThemeSource programTheme();

} // namespace sonaveld
