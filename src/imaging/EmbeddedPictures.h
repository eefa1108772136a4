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

/// The picture compiled into the program as resource `type`/`name`, decoded by its type: "PNG"
/// and "MAINICON" by our PNG reader (ready to be drawn blended, premultiplied), "BITMAP" as BMP
/// and "JPEG" as JPEG. Where the program carries its pixels decoded at build time (the theme's
/// pictures, the guitars, the glyph strip with its alpha already cut to one bit) those are used,
/// read in place, so start-up decodes no picture and loads no JPEG decoder. Null when it is
/// missing, of another type, or cannot be read.
QImage embeddedPicture(QStringView type, QStringView name);

/// The same for a resource written "TYPE/NAME", as the theme data name their pictures.
QImage embeddedPicture(QStringView typeAndName);

/// The seven button glyphs (digits 1 to 6, then the word mute), cut from the glyph strip, each
/// with one-bit transparency. Fewer (none) when the strip is missing or too small.
QVector<QImage> buttonGlyphs();

/// True when a screen of this application shows more than one device pixel per logical pixel.
/// Only then are the pictures drawn at twice the resolution worth decoding.
bool hasHiDpiScreen();

/// Picture `type`/`name` as drawn at twice the resolution (resource `name` + "_2X"), its device
/// pixel ratio 2, so that it covers the same logical area as the picture itself. Null when no
/// screen needs it (hasHiDpiScreen()), so that a normal screen decodes nothing more, or when it
/// is missing or cannot be read.
QImage hiDpiPicture(QStringView type, QStringView name);

/// The seven button glyphs as drawn at twice the resolution (80 x 80, device pixel ratio 2), on
/// the same terms as hiDpiPicture(); none when not needed or missing.
QVector<QImage> hiDpiButtonGlyphs();

/// The program icon in the sizes the window system shows it at (16, 32 and 48 pixels), and
/// those drawn at twice the resolution where a screen has a device pixel ratio above 1.
QIcon programIcon();

} // namespace sonaveld::imaging
