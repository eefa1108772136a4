#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest with a test preset under scripts/with-test-services.sh. Sound tests run against each
# kind of test server; where the PulseAudio daemon was left out (scripts/ensure-deps.sh: a
# PipeWire desktop) against PipeWire alone, and this says so.
# Usage: scripts/run-ctest.sh PRESET [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
if command -v pulseaudio >/dev/null; then
    export SONAVELD_TEST_SERVERS="pulseaudio pipewire"
    leave_out=()
else
    echo "note: no PulseAudio daemon here (PipeWire desktop): sound tests run on PipeWire only"
    export SONAVELD_TEST_SERVERS="pipewire"
    leave_out=(-LE pulseaudio)
fi
exec scripts/with-test-services.sh ctest --preset "$preset" "${leave_out[@]}" "$@"
