// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QtGlobal>

namespace sonaveld {

/// Colours are stored as 32-bit integers with red in the lowest byte, then green, then blue.
constexpr quint32 kColorRefWhite = 16777215; // clWhite
constexpr quint32 kColorRefBlack = 0;        // clBlack
constexpr quint32 kColorRefBlue = 0xFF0000;  // clBlue
constexpr quint32 kColorRefNavy = 0x800000;  // clNavy

inline QColor fromColorRef(quint32 ref)
{
    return QColor(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff));
}

inline quint32 toColorRef(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace sonaveld
