// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The DejaVu fonts the pictures take their letter outlines from (package fonts-dejavu-core).
#pragma once

#include <QRawFont>
#include <QString>

#include <stdexcept>
#include <string>

namespace artgen {

inline constexpr const char* kDejaVuSansBold =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kDejaVuSansCondensedBold =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

// Outlines come straight from the font file, so they never depend on font matching. A missing
// file is an error: drawing without it would quietly give a different picture.
inline QRawFont fontFromFile(const char* path, qreal pixelSize)
{
    QRawFont font(QString::fromLatin1(path), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error(std::string("cannot load font ") + path);
    return font;
}

} // namespace artgen
