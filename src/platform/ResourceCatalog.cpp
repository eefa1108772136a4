// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResourceCatalog.h"

#include <QResource>

namespace sonaveld {

QByteArrayView ResourceCatalog::find(QStringView type, QStringView name)
{
    if (type.isEmpty() || name.isEmpty() || name.contains(u'/') || type.contains(u'/'))
        return {};
    // Resources are stored under upper-case names, so upper-casing the request makes the
    // look-up case-insensitive.
    const QResource resource(QStringLiteral(":/") + type.toString().toUpper() + u'/' +
                             name.toString().toUpper());
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace sonaveld
