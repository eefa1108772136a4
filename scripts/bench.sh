#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (release preset) and runs every one (each bench/bench_* program) with the
# private test services (scripts/with-test-services.sh: both sound servers, X server, bus).
# Results go to standard output; BENCHMARKS.md records them.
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
        # Both ways of asking for a tone: the play call, and a click on the real window; each
        # on both sound servers side by side, the stored tones beside tones made for 442 Hz.
        scripts/with-test-services.sh "$b" call 40 64 both
        scripts/with-test-services.sh "$b" click 40 64 both
    elif [ "$(basename "$b")" = bench_soak ]; then
        # A short soak on each server (BENCHMARKS.md records 30-minute ones).
        for kind in pulseaudio pipewire; do
            SONAVELD_TEST_SERVERS=$kind scripts/with-test-services.sh "$b" 2
        done
    else
        scripts/with-test-services.sh "$b"
    fi
done
