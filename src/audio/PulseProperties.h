// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

struct pa_proplist;

namespace sonaveld {

/// A libpulse property list, freed when it goes.
using PulseProperties = std::unique_ptr<pa_proplist, void (*)(pa_proplist*)>;

/// Who we are, for the sound server and the volume mixers that show its clients: the desktop's
/// application id and its icon. A stream inherits these from its connection.
PulseProperties clientProperties();

/// What a reference tone is: a sound the user makes to work with ("production"), not music or
/// an event, so role-based policies neither duck nor cork it.
PulseProperties toneProperties();

/// What the tuning meter's record stream is: the same kind of sound, heard for the same work.
PulseProperties listeningProperties();

} // namespace sonaveld
