// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace sonaveld {

/// Data compiled into the executable, found by type and name.
///
/// Names match regardless of letter case ("st1" finds ST1). The bytes returned live in the
/// executable's read-only data for the life of the program and are never copied: callers may
/// hand them to a consumer that reads them later (the sound service loops over them).
class ResourceCatalog
{
public:
    /// The bytes of resource `name` of `type` ("WAVE", ...), or an empty view if there is none.
    static QByteArrayView find(QStringView type, QStringView name);
};

} // namespace sonaveld
