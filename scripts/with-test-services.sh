#!/usr/bin/env bash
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

# Pick a free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    xdpyinfo -display ":$display" >/dev/null 2>&1 && break
    sleep 0.05
done
xdpyinfo -display ":$display" >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

"$@"
