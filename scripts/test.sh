#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Guitar Sonaveld and runs every test, with real sound servers (PulseAudio and PipeWire)
# and a real X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
scripts/check-format.sh
cmake --preset release
cmake --build --preset release
scripts/run-ctest.sh release "$@"
