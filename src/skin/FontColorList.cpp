// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontColorList.h"

#include <QList>

namespace sonaveld {

FontColors parseFontColors(QStringView text)
{
    // Skipping empty parts lets runs of blanks separate the values.
    const QList<QStringView> parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 5)
        return {};
    std::array<qint64, 5> values{};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        // Negative values such as -1 parse, which marks a contour not drawn.
        values[size_t(i)] = parts[i].toInt(&ok);
        if (!ok)
            return {};
    }
    FontColors colors;
    colors.text = values[0];
    // The second to fifth values fill Left, Up, Right and Down in that order.
    for (size_t i = 0; i < 4; ++i)
        colors.contours[i] = values[i + 1];
    return colors;
}

} // namespace sonaveld
