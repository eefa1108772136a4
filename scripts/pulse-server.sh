#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio daemon for tests: one null sink "tuner" whose monitor records exactly
# what was played. norewinds=1 keeps the monitor from losing the first samples of a new stream.
# Usage: scripts/pulse-server.sh start|stop|restart DIR   (socket: DIR/native)
set -euo pipefail
cmd=$1
dir=$2
mkdir -p "$dir/home"

start() {
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=no \
        --log-target=file:"$dir/pulse.log" \
        -L "module-null-sink sink_name=tuner norewinds=1 rate=44100 channels=2" \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        </dev/null >/dev/null 2>&1 &
    echo $! > "$dir/pulse.pid"
    for _ in $(seq 100); do
        if PULSE_SERVER="unix:$dir/native" pactl info >/dev/null 2>&1; then
            # Sample comparisons need the sink at exactly 100 %.
            PULSE_SERVER="unix:$dir/native" pactl set-sink-volume tuner 100%
            return 0
        fi
        sleep 0.05
    done
    echo "pulseaudio did not start; see $dir/pulse.log" >&2
    return 1
}

stop() {
    if [ -f "$dir/pulse.pid" ]; then
        kill "$(cat "$dir/pulse.pid")" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$(cat "$dir/pulse.pid")" 2>/dev/null || break
            sleep 0.05
        done
        rm -f "$dir/pulse.pid" "$dir/native"
    fi
}

case "$cmd" in
    start) start ;;
    stop) stop ;;
    restart) stop; start ;;
    *) echo "usage: $0 start|stop|restart DIR" >&2; exit 2 ;;
esac
