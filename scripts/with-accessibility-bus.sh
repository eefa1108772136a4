#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an accessibility bus, as on a desktop where a screen reader runs: a private
# session bus, and on it at-spi2-core's bus launcher with accessibility and the screen reader
# switched on (it starts the accessibility bus, whose registry is started on demand). Programs
# the command starts find the accessibility bus through the exported DBUS_SESSION_BUS_ADDRESS.
# Everything started here is stopped when the command ends; without the buses the script fails.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
work=$(mktemp -d /tmp/sonaveld-a11y.XXXXXX)

cleanup() {
    # The launcher ends the accessibility bus it started, and the registry ends with that bus.
    if [ -n "${launcher_pid:-}" ]; then kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true; fi
    if [ -n "${bus_pid:-}" ]; then kill "$bus_pid" 2>/dev/null || true; wait "$bus_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "with-accessibility-bus: $*" >&2; exit 1; }
[ -x "$launcher" ] || fail "$launcher is missing (package at-spi2-core)"

# A session bus that starts no services on demand: what runs on it is started here, nothing
# else (otherwise asking for the launcher before it is up would start a second one).
cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile --print-address=3 \
    3>"$work/address" 2>"$work/bus.log" &
bus_pid=$!
for _ in $(seq 100); do
    [ -s "$work/address" ] && break
    kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/address" ] || fail "the session bus did not start: $(cat "$work/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS

# Without DISPLAY the launcher does not announce its bus on the X server's root window, where
# every other program on a shared test display would find it too. The bus's socket goes into a
# runtime folder of our own, not the user's; settings stay in memory.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory \
    "$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!
address=
for _ in $(seq 200); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
              org.a11y.Bus.GetAddress 2>/dev/null || true)
    [ -n "$address" ] && break
    kill -0 "$launcher_pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$address" ] || fail "no accessibility bus: $(cat "$work/launcher.log")"

status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "with-accessibility-bus: the command failed ($status); the buses said:" >&2
    cat "$work/bus.log" "$work/launcher.log" >&2
fi
exit "$status"
