// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's theme as its files in the source tree hold it, for tests of the skin library and
// the components, which do not link the program's compiled-in resources: the theme data, and the
// pictures it names ("TYPE/NAME" is the file NAME in assets/pictures, in lower case).

#include "SkinManager.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

namespace sonaveld::testing {

inline QByteArray themeFileData()
{
    static const QByteArray data = [] {
        QFile file(QStringLiteral(SONAVELD_SOURCE_DIR "/assets/theme/retro.theme"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

inline ThemeSource themeFiles()
{
    return {.data = themeFileData(), .picture = [](QStringView resource) {
                const QString name = resource.mid(resource.indexOf(u'/') + 1).toString().toLower();
                return QImage(QStringLiteral(SONAVELD_SOURCE_DIR "/assets/pictures/") + name);
            }};
}

} // namespace sonaveld::testing
