#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each for a bounded time, seeded with
# our own pictures and theme. Fails on any crash or sanitizer report.
# Usage: scripts/fuzz.sh [seconds-per-target] [build-dir]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=${2:-$root/build/fuzz}

"$root/scripts/ensure-deps.sh" fuzz
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_png_reader fuzz_theme_reader fuzz_riff_wave fuzz_wave_layout \
    fuzz_wave_seeds sonaveld_tonegen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/png" "$work/theme" "$work/wave" "$work/pitch-wave"
cp "$root"/assets/pictures/*.png "$work/png/" 2>/dev/null || true
cp "$root"/assets/theme/*.theme "$work/theme/"
"$build/tools/tonegen/sonaveld_tonegen" "$work/wave"

run() {
    local target=$1 corpus=$2
    shift 2
    echo "== $target: ${seconds}s"
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$@" "$corpus" 2>&1 | tail -n 12
    return "${PIPESTATUS[0]}"
}
# Large inputs are allowed so the theme fuzzer can start from the whole stored theme.
run fuzz_png_reader "$work/png" -max_len=65536
run fuzz_theme_reader "$work/theme" -max_len=65536 -dict="$root/tests/fuzz/theme.dict"
run fuzz_riff_wave "$work/wave" -max_len=65536
# sonaveld-pitch's reader, from the tones and its test files of every format.
"$build/tests/fuzz/fuzz_wave_seeds" "$work/pitch-wave"
cp "$work"/wave/* "$work/pitch-wave/"
run fuzz_wave_layout "$work/pitch-wave" -max_len=65536
echo "fuzzing finished without findings"
