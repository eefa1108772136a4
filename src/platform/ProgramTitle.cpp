// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramTitle.h"

#include <QCoreApplication>

namespace sonaveld {

QString programTitle(QStringView executablePath)
{
    // With no slash, lastIndexOf gives -1, so the whole path is the name.
    QStringView name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    if (const qsizetype stop = name.indexOf(u'.'); stop >= 0)
        name = name.left(stop);
    // A name starting with a full stop, such as ".x", gives an empty title.
    if (name.isEmpty())
        return {};
    // For example, "SONAVELD" gives "Sonaveld".
    return name.left(1).toString() + name.mid(1).toString().toLower();
}

QString programTitle()
{
    return programTitle(QCoreApplication::applicationFilePath());
}

} // namespace sonaveld
