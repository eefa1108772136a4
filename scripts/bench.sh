#!/usr/bin/env bash
# Builds the release preset and runs every benchmark (each bench/bench_* program) with a
# private sound server and X server. Results go to standard output; BENCHMARKS.md records them.
# Usage: scripts/bench.sh [build folder]   (default: the release preset's, build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
build=${1:-build/release}
cmake --preset release -B "$build" >/dev/null
cmake --build "$build"
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    scripts/with-test-services.sh "$b"
done
