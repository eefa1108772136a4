#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against one of the sound servers of scripts/with-test-services.sh.
# Exports PULSE_SERVER (its socket), SONAVELD_PULSE_DIR (its folder, for tests that stop, kill or
# restart it) and SONAVELD_SERVER_KIND. Fails when that server is not running.
# Usage: scripts/on-sound-server.sh pulseaudio|pipewire COMMAND...
set -euo pipefail
kind=$1
shift
dir=${SONAVELD_SERVERS_DIR:?run under scripts/with-test-services.sh}/$kind
if [ ! -S "$dir/native" ]; then
    echo "no $kind server at $dir (SONAVELD_TEST_SERVERS leaves it out, or it failed)" >&2
    exit 1
fi
export PULSE_SERVER="unix:$dir/native"
export SONAVELD_PULSE_DIR="$dir"
export SONAVELD_SERVER_KIND="$kind"
exec "$@"
