// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramTheme.h"

#include "EmbeddedPictures.h"
#include "StoredTheme.h"

namespace sonaveld {

// Builds the theme source from the stored records plus two picture lookups; the twice-size lookup
// splits the resource name at its first slash to get hiDpiPicture's two arguments.
ThemeSource programTheme()
{
    return {.records = storedTheme(),
            .picture = [](QStringView resource) { return imaging::embeddedPicture(resource); },
            .picture2x =
                [](QStringView resource) {
                    const qsizetype slash = resource.indexOf(u'/');
                    // "a/b" gives hiDpiPicture("a", "b"); a name with no slash, or one starting
                    // with a slash, gives a null QImage.
                    return slash > 0 ? imaging::hiDpiPicture(resource.left(slash),
                                                             resource.mid(slash + 1))
                                     : QImage();
                }};
}

} // namespace sonaveld
