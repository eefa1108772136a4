#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with the services the tests and benchmarks need, all private to this run and
# all stopped (each by its PID) when the command ends:
#   - a session bus (dbus-daemon), so Qt programs use it instead of launching one per X server;
#   - an Xvfb X server;
#   - one sound server of each kind in SONAVELD_TEST_SERVERS (default "pulseaudio pipewire"),
#     each with a null sink "tuner" (scripts/sound-server.sh).
# Exports DBUS_SESSION_BUS_ADDRESS, DISPLAY, XDG_RUNTIME_DIR, SONAVELD_SERVERS_DIR (the servers'
# folders are SONAVELD_SERVERS_DIR/KIND) and SONAVELD_PULSE_CTL (sound-server.sh), and, for the
# first kind, what scripts/on-sound-server.sh exports: PULSE_SERVER, SONAVELD_PULSE_DIR and
# SONAVELD_SERVER_KIND.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/sonaveld-test.XXXXXX)
read -r -a kinds <<<"${SONAVELD_TEST_SERVERS:-pulseaudio pipewire}"
started=()

cleanup() {
    for kind in "${started[@]}"; do
        "$here/sound-server.sh" stop "$work/$kind" "$kind" || true
    done
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The bus and Xvfb tell their address through a file descriptor once they listen.
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$work" --print-address=3 3>"$work/bus" </dev/null \
    >"$work/bus.log" 2>&1 &
bus_pid=$!
# Xvfb picks a free display number itself: several of these scripts may start at once, and
# probing for a free number first would race.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    </dev/null >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!

for kind in "${kinds[@]}"; do
    started+=("$kind")
    "$here/sound-server.sh" start "$work/$kind" "$kind"
done

bus=
display=
for _ in $(seq 200); do
    [ -z "$bus" ] && bus=$(head -n1 "$work/bus" 2>/dev/null || true)
    if [ -z "$display" ]; then
        display=$(head -n1 "$work/display" 2>/dev/null || true)
        [ -n "$display" ] && ! xdpyinfo -display ":$display" >/dev/null 2>&1 && display=
    fi
    [ -n "$bus" ] && [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null && kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$bus" ] || { echo "the session bus did not start:" >&2; cat "$work/bus.log" >&2; exit 1; }
[ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

export DBUS_SESSION_BUS_ADDRESS="$bus"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export SONAVELD_SERVERS_DIR="$work"
export SONAVELD_PULSE_CTL="$here/sound-server.sh"
unset PULSE_SINK PULSE_SOURCE

"$here/on-sound-server.sh" "${kinds[0]}" "$@"
