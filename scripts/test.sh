#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Guitar Sonaveld and runs every test, with a real sound server and X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
scripts/check-format.sh
cmake --preset release
cmake --build --preset release
# Sound tests run against each kind of test server; where the PulseAudio daemon was left out
# (scripts/ensure-deps.sh: a PipeWire desktop), against PipeWire alone, and this says so.
if command -v pulseaudio >/dev/null; then
    export SONAVELD_TEST_SERVERS="pulseaudio pipewire"
    leave_out=()
else
    echo "note: no PulseAudio daemon here (PipeWire desktop): sound tests run on PipeWire only"
    export SONAVELD_TEST_SERVERS="pipewire"
    leave_out=(-LE pulseaudio)
fi
scripts/with-test-services.sh ctest --preset release "${leave_out[@]}" "$@"
