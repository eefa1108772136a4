// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopLinkOpener.h"

#include <QProcess>
#include <QStringList>

namespace sonaveld {

void DesktopLinkOpener::open(const QString& link)
{
    // QDesktopServices would percent-encode the spaces of a mail subject and needs a platform
    // plugin with desktop services; a detached opener process gets the text verbatim and
    // outlives us. Its result is deliberately not examined.
    QProcess::startDetached(QStringLiteral("xdg-open"), {link});
}

} // namespace sonaveld
