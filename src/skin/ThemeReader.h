// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Theme.h"

#include <QByteArrayView>
#include <QString>

namespace sonaveld {

/// Outcome of reading theme data: the theme, or the reason it was refused.
struct ThemeReadResult
{
    Theme theme;
    QString error; ///< "line N: ..." when the data are malformed; empty on success

    bool ok() const { return error.isEmpty(); }
};

/// Reads theme data (UTF-8 text).
///
/// The data are blocks: a header line `[manager]`, `[skin]`, `[section]`, `[image]` or
/// `[pattern]`, followed by `Key = value` lines; `#` starts a comment line. `[manager]` comes
/// once, first; each `[skin]` starts a stored skin, and the section, image and pattern blocks
/// after it belong to it, in stored order. Every block must give each of its fields exactly
/// once. Values are "text" in double quotes (taken as is, without escapes), integers, colours
/// (an integer 0..16777215, clBlack or clWhite), True or False, a bevel name (cbNone, ...), or
/// a decimal version number. Anything else (unknown or missing field, value out of range,
/// block in the wrong place, data that are not UTF-8) is refused with the line it was found on.
ThemeReadResult readTheme(QByteArrayView data);

/// Largest theme data accepted.
constexpr qsizetype kMaxThemeBytes = 1 << 20;

} // namespace sonaveld
