#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Guitar Sonaveld (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target sonaveld
exec build/release/src/app/sonaveld
