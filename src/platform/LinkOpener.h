// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace sonaveld {

/// Hands a link ("mailto:..." or a web address) to whatever opens such links for the user.
/// Returns at once; a link that cannot be opened is ignored without a report.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QString& link) = 0;
};

} // namespace sonaveld
