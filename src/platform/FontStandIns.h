// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace sonaveld {

/// Maps the font families the windows were designed with ("MS Sans Serif", "Arial",
/// "Verdana") to free faces of the same metrics class that the set-up installs, so captions
/// fit the sizes laid out for them. Call once after the application object exists.
void installFontStandIns();

/// The font `family` at a height of `pixels`, as the windows' stored fonts are given.
QFont pixelFont(const QString& family, int pixels);

/// The font both windows are laid out in: "MS Sans Serif", 11 pixels high.
QFont windowFont();

} // namespace sonaveld
