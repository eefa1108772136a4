// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontStandIns.h"

#include <QFont>
#include <QStringList>

namespace sonaveld {

void installFontStandIns()
{
    // Liberation Sans is metric-compatible with Arial/Helvetica; DejaVu Sans is the closest
    // free match for Verdana's wide, open shapes. The later names are fallbacks for systems
    // without those packages.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont pixelFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QFont windowFont()
{
    return pixelFont(QStringLiteral("MS Sans Serif"), 11);
}

} // namespace sonaveld
