#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private sound server for tests, speaking the PulseAudio protocol on DIR/native, with one null
# sink "tuner" at 44100 Hz whose monitor records exactly what was played. Kinds:
#   pulseaudio  the PulseAudio daemon (norewinds=1 keeps the monitor from losing the first
#               samples of a new stream)
#   pipewire    PipeWire with WirePlumber and its pulse server (the pipewire binary with the
#               pulse protocol module, which is what pipewire-pulse runs), the graph held at
#               44100 Hz and otherwise as a stock PipeWire runs on this machine: inside a virtual
#               machine its cycle is at least 1024 frames, which such a machine keeps up with
#   pipewire-hardware
#               the same as on real hardware: cycles as short as the streams ask for (256 frames
#               for the tuner's). For benchmarks: a 2-core virtual machine misses the deadline of
#               such short cycles now and then, and the sink then plays a cycle of silence.
# Everything lives in DIR: runtime folder, home, configuration, a session bus of its own
# (dbus-daemon, stopped by its PID) and the log. The daemons get a clean environment: they never
# see the caller's X display, session bus or sound server, and touch no sound card.
# DIR/pulse.pid holds the PID of the process serving DIR/native (for SIGSTOP and SIGKILL).
#
# Usage: scripts/sound-server.sh start|stop|restart|kill DIR [pulseaudio|pipewire|pipewire-hardware]
#   kill: SIGKILL the process serving DIR/native (a crash), leaving the rest to stop.
#   The kind defaults to $SONAVELD_SERVER_KIND, else pulseaudio.
set -euo pipefail
cmd=$1
dir=$2
kind=${3:-${SONAVELD_SERVER_KIND:-pulseaudio}}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pids="$dir/daemons.pid" # every process started here, one PID a line, in start order

# The environment of every daemon: nothing of the caller's session.
daemon_env=(PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME="$dir/home"
            XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/config"
            XDG_STATE_HOME="$dir/state" XDG_DATA_HOME="$dir/data"
            DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus")

# Starts `$@` in the background with the daemon environment, output to the log; records its PID.
spawn() {
    env -i "${daemon_env[@]}" "$@" </dev/null >>"$dir/server.log" 2>&1 &
    echo $! >>"$pids"
    last_pid=$!
}

answers() {
    PULSE_SERVER="unix:$dir/native" timeout 5 pactl info >/dev/null 2>&1
}

has_sink() {
    PULSE_SERVER="unix:$dir/native" timeout 5 pactl list short sinks 2>/dev/null |
        cut -f2 | grep -qx tuner
}

wait_for() { # wait_for WHAT CHECK...: up to 10 s
    local what=$1
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    echo "$kind: $what did not come up; see $dir/server.log" >&2
    tail -n 20 "$dir/server.log" >&2
    return 1
}

start_bus() {
    rm -f "$dir/bus"
    spawn dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus"
    wait_for "the session bus" test -S "$dir/bus"
}

in_virtual_machine() {
    grep -qw hypervisor /proc/cpuinfo 2>/dev/null ||
        { command -v systemd-detect-virt >/dev/null && systemd-detect-virt --vm --quiet; }
}

write_pipewire_config() {
    mkdir -p "$dir/config/pipewire/pipewire.conf.d" "$dir/config/wireplumber/main.lua.d" \
        "$dir/config/wireplumber/bluetooth.lua.d"
    # The graph runs at the tones' rate, so nothing is resampled. Its cycle follows PipeWire's
    # own rules, among them its minimum inside a virtual machine (vm.overrides in the stock
    # pipewire.conf and pipewire-pulse.conf: 1024 frames), which a virtual machine's few cores
    # keep up with. PipeWire sees a virtual machine by its firmware tables, which a container
    # hides; the processor's hypervisor flag tells it here, and then that minimum is set as
    # PipeWire would have. pipewire-hardware lifts it, as on real hardware.
    local quantum="" pulse_quantum=""
    if [ "$kind" = pipewire-hardware ]; then
        quantum="vm.overrides = { }"
        pulse_quantum="vm.overrides = { }"
    elif in_virtual_machine; then
        quantum="default.clock.min-quantum = 1024"
        pulse_quantum="pulse.min.quantum = 1024/48000"
    fi
    cat >"$dir/config/pipewire/pipewire.conf.d/50-sonaveld-test.conf" <<EOF
context.properties = {
    default.clock.rate          = 44100
    default.clock.allowed-rates = [ 44100 ]
    $quantum
}
context.objects = [
    { factory = adapter
        args = {
            factory.name            = support.null-audio-sink
            node.name               = tuner
            node.description        = tuner
            media.class             = Audio/Sink
            audio.rate              = 44100
            audio.channels          = 2
            audio.position          = [ FL FR ]
            monitor.channel-volumes = true
            object.linger           = true
        }
    }
]
EOF
    # pipewire-pulse's configuration, listening on DIR/native only.
    cat >"$dir/config/pipewire/sonaveld-pulse.conf" <<EOF
context.properties = { }
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.*       = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-rt args = { nice.level = -11 } flags = [ ifexists nofail ] }
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-protocol-pulse args = { } }
]
pulse.properties = {
    server.address = [ "unix:$dir/native" ]
    $pulse_quantum
}
EOF
    # WirePlumber without devices: no sound card, camera or Bluetooth is looked at. Nor does it
    # remember streams (their sink and volume, per program) from one test to the next: like the
    # PulseAudio daemon started here, each stream starts from the defaults.
    cat >"$dir/config/wireplumber/main.lua.d/51-sonaveld-test.lua" <<'EOF'
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
stream_defaults.enabled = false
EOF
    cat >"$dir/config/wireplumber/bluetooth.lua.d/51-sonaveld-test.lua" <<'EOF'
bluez_monitor.enabled = false
EOF
}

start() {
    rm -f "$pids" "$dir/native" "$dir/pulse.pid"
    # A fresh runtime folder: a server that was killed leaves its PID file and lock there.
    rm -rf "$dir/runtime"
    mkdir -p "$dir/home" "$dir/state" "$dir/data" "$dir/config"
    mkdir -p -m 700 "$dir/runtime"
    start_bus
    case "$kind" in
    pulseaudio)
        spawn pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
            --disable-shm=no --log-target=stderr \
            -L "module-null-sink sink_name=tuner norewinds=1 rate=44100 channels=2" \
            -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1"
        echo "$last_pid" >"$dir/pulse.pid"
        ;;
    pipewire | pipewire-hardware)
        write_pipewire_config
        spawn pipewire
        wait_for "pipewire" test -S "$dir/runtime/pipewire-0"
        spawn wireplumber
        spawn pipewire -c sonaveld-pulse.conf
        echo "$last_pid" >"$dir/pulse.pid"
        ;;
    *)
        echo "unknown sound server kind: $kind" >&2
        return 2
        ;;
    esac
    wait_for "the pulse server" answers
    wait_for "the sink \"tuner\"" has_sink
    # Sample comparisons need the sink at exactly 100 % and as the default (which WirePlumber
    # takes only once it is ready).
    wait_for "the default sink" make_tuner_default
}

make_tuner_default() {
    PULSE_SERVER="unix:$dir/native" timeout 5 pactl set-default-sink tuner 2>/dev/null &&
        PULSE_SERVER="unix:$dir/native" timeout 5 pactl set-sink-volume tuner 100% 2>/dev/null
}

# True while process $1 runs (a zombie waiting to be reaped has ended).
alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Ends every process started here, newest first, each by its PID, and waits for it.
stop() {
    [ -f "$pids" ] || return 0
    local pid
    for pid in $(tac "$pids"); do
        alive "$pid" || continue
        kill "$pid" 2>/dev/null || continue
        kill -CONT "$pid" 2>/dev/null || true # a stopped process cannot act on TERM
        for _ in $(seq 100); do
            alive "$pid" || break
            sleep 0.02
        done
        alive "$pid" && kill -KILL "$pid" 2>/dev/null || true
    done
    rm -f "$pids" "$dir/pulse.pid" "$dir/native" "$dir/bus"
}

case "$cmd" in
start) start ;;
stop) stop ;;
restart)
    stop
    start
    ;;
kill)
    [ -f "$dir/pulse.pid" ] && kill -KILL "$(cat "$dir/pulse.pid")"
    ;;
*)
    echo "usage: $0 start|stop|restart|kill DIR [pulseaudio|pipewire|pipewire-hardware]" >&2
    exit 2
    ;;
esac
