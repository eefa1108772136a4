// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace sonaveld {

/// The program's title as the task bar shows it, made from its executable's path: the file
/// name without folder and without anything from the first full stop on, its first letter as
/// stored and all further letters in lower case ("/usr/bin/Sonaveld.bin" gives "Sonaveld").
QString programTitle(QStringView executablePath);

/// The title of the running program, from its own executable.
QString programTitle();

} // namespace sonaveld
