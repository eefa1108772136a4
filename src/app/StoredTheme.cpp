// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoredTheme.h"

#include "EmbeddedPictures.h"
#include "ResourceCatalog.h"

namespace sonaveld {

ThemeSource storedTheme()
{
    return {.data = ResourceCatalog::find(u"THEME", u"RETRO.THEME"),
            .picture = [](QStringView resource) { return imaging::embeddedPicture(resource); }};
}

} // namespace sonaveld
