#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pitch benchmark: installs what the corpus and the reference take (fluidsynth, the GM
# sound font, sox, aubio-tools), builds the engine and bench_pitch (release preset), makes the
# corpus (scripts/pitch-corpus.sh) unless it exists, and prints the table BENCHMARKS.md records:
# our engine beside aubio's yin and yinfft on the same files in one run.
# Usage: scripts/bench-pitch.sh [corpus folder]   (default: build/pitch-corpus; never checked in)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh pitch-bench
build=build/release
corpus=${1:-build/pitch-corpus}
cmake --preset release >/dev/null
cmake --build "$build" --target bench_pitch sonaveld_tonegen
if [ ! -f "$corpus/manifest.tsv" ]; then
    tones=$(mktemp -d)
    trap 'rm -rf "$tones"' EXIT
    "$build/tools/tonegen/sonaveld_tonegen" "$tones"
    scripts/pitch-corpus.sh "$corpus" "$tones"
fi
# The truth: partials below 5 kHz, the band a tuner listens to (BENCHMARKS.md says why).
"$build/bench/pitch/bench_pitch" "$corpus" --truth-band 5000
