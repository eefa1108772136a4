// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinkOpener.h"

namespace sonaveld {

/// Opens links with the freedesktop opener (`xdg-open`), which asks the desktop's default mail
/// program or browser. The link text is passed as the one argument, exactly as given: no shell
/// runs in between and nothing is escaped, so "?subject=Guitar Sonaveld 1.0" arrives as is.
class DesktopLinkOpener final : public LinkOpener
{
public:
    void open(const QString& link) override;
};

} // namespace sonaveld
