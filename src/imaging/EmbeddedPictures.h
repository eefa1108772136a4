// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QStringView>
#include <QVector>

namespace sonaveld::imaging {

/// Size of one button glyph, and how the glyph strip holds them: four across, top row first.
constexpr int kGlyphSide = 40;
constexpr int kGlyphCount = 7;
constexpr int kGlyphsAcross = 4;

/// The PNG picture compiled into the program as resource PNG/`name`, decoded by our reader and
/// ready to be drawn blended (premultiplied). Null when it is missing or cannot be read.
QImage embeddedPicture(QStringView name);

/// The seven button glyphs (digits 1 to 6, then the word mute), cut from the glyph strip, each
/// with one-bit transparency. Fewer (none) when the strip is missing or too small.
QVector<QImage> buttonGlyphs();

/// The program icon in every size it is carried in.
QIcon programIcon();

} // namespace sonaveld::imaging
