#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the tests under the sanitizers, with the test services:
#   asan  every test (unit, sound servers, end to end) with AddressSanitizer and
#         UndefinedBehaviorSanitizer
#   tsan  the sound library's tests (its libpulse thread and the hand-over to the GUI thread)
#         with ThreadSanitizer
# Usage: scripts/sanitize.sh asan|tsan [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: $0 asan|tsan [ctest arguments]}
shift
scripts/ensure-deps.sh test
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
scripts/run-ctest.sh "$preset" "$@"
