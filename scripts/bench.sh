#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (release preset) and runs every one (each bench/bench_* program) with a
# private sound server and X server. Results go to standard output; BENCHMARKS.md records them.
# Usage: scripts/bench.sh [build folder]   (default: the release preset's, build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
build=${1:-build/release}
cmake --preset release -B "$build" >/dev/null
# Ninja's per-folder target: the benchmarks and the programs they start, not the test suite.
cmake --build "$build" --target bench/all
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    if [ "$(basename "$b")" = bench_switch_latency ]; then
        # Both ways of asking for a tone: the play call, and a click on the real window.
        scripts/with-test-services.sh "$b" call 100
        scripts/with-test-services.sh "$b" click 60
    else
        scripts/with-test-services.sh "$b"
    fi
done
