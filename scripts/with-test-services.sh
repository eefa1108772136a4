#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with the services the tests need: a private PulseAudio daemon with a null sink
# and an Xvfb X server. Both are stopped when the command ends.
# Exports PULSE_SERVER, DISPLAY, SONAVELD_PULSE_DIR (for tests that stop or restart the server)
# and SONAVELD_PULSE_CTL (this folder's pulse-server.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/sonaveld-test.XXXXXX)

cleanup() {
    "$here/pulse-server.sh" stop "$work/pulse" || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$here/pulse-server.sh" start "$work/pulse"
export PULSE_SERVER="unix:$work/pulse/native"
export SONAVELD_PULSE_DIR="$work/pulse"
export SONAVELD_PULSE_CTL="$here/pulse-server.sh"

# Xvfb picks a free display number itself and tells it through a file descriptor: several of
# these scripts may start at once, and probing for a free number first would race.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 200); do
    display=$(head -n1 "$work/display" 2>/dev/null || true)
    [ -n "$display" ] && xdpyinfo -display ":$display" >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    display=
    sleep 0.05
done
[ -n "$display" ] || { echo "Xvfb did not start; see $work/xvfb.log" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

"$@"
