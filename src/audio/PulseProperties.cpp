// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseProperties.h"

#include <pulse/proplist.h>

namespace sonaveld {

PulseProperties clientProperties()
{
    // The list is freed through pa_proplist_free when the caller drops it; the app id also serves
    // as the icon name.
    PulseProperties properties(pa_proplist_new(), &pa_proplist_free);
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ID, SONAVELD_APP_ID);
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ICON_NAME, SONAVELD_APP_ID);
    return properties;
}

PulseProperties toneProperties()
{
    PulseProperties properties(pa_proplist_new(), &pa_proplist_free);
    pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, "production");
    return properties;
}

PulseProperties listeningProperties()
{
    // The record stream gets the same media role as the tones.
    return toneProperties();
}

} // namespace sonaveld
