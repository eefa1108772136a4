#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sound and end-to-end tests (ctest labels "sound" and "e2e") N times in a row, on both
# test sound servers, while another process keeps one core busy, and prints every failure. A test
# that fails here fails on a busy machine: it is to be made robust, not retried.
# Uses the release build (scripts/test.sh or cmake --build --preset release makes it); each run
# has its own private services (scripts/run-ctest.sh). The busy process is stopped at the end.
# Usage: scripts/stress-tests.sh N [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:?usage: scripts/stress-tests.sh N [ctest arguments]}
shift
log=$(mktemp -d /tmp/sonaveld-stress.XXXXXX)

# One core busy for the whole run: a shell loop that never sleeps.
bash -c 'while :; do :; done' &
busy=$!
trap 'kill "$busy" 2>/dev/null || true; wait "$busy" 2>/dev/null || true' EXIT

failures=()
for run in $(seq "$runs"); do
    # -L takes a regular expression: tests labelled either way.
    if scripts/run-ctest.sh release -L '^(sound|e2e)$' --output-on-failure "$@" \
        >"$log/run$run.txt" 2>&1; then
        echo "run $run of $runs: passed"
    else
        echo "run $run of $runs: FAILED"
    fi
    while read -r name; do
        failures+=("run $run: $name")
    done < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' "$log/run$run.txt")
done

echo
echo "${#failures[@]} failing tests in $runs runs (outputs in $log):"
for failure in "${failures[@]}"; do
    echo "  $failure"
done
[ "${#failures[@]}" -eq 0 ]
