#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that are missing for building (and, with "test", for testing).
# Usage: scripts/ensure-deps.sh [build|test|fuzz|pitch-bench]
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease for the translations.
build_pkgs=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev
            qt6-l10n-tools qt6-tools-dev-tools libgl-dev
            libpulse-dev libxcb1-dev zlib1g-dev libfftw3-dev libfontconfig-dev fonts-liberation fonts-dejavu-core xdg-utils)
# The test sound servers: PipeWire with WirePlumber (its pulse server is the pipewire binary
# with a module of libpipewire-0.3-modules), and the PulseAudio daemon (see below); a session bus;
# setxkbmap for other keyboard layouts on the test X server; Qt's own translations (the
# package recommends them; the translations test reads them).
test_pkgs=(pipewire pipewire-bin wireplumber pulseaudio-utils dbus-daemon xvfb xdotool x11-utils
           x11-xkb-utils imagemagick clang-format libxdamage-dev openbox qt6-translations-l10n)
# The desktop's validators, the accessibility bus (at-spi2-core on a private dbus session bus),
# and what building and checking the Debian package takes (dpkg-shlibdeps, file, lintian).
desktop_test_pkgs=(desktop-file-utils appstream dbus at-spi2-core dpkg-dev file lintian)
# Only fuzzing needs clang and its sanitizer runtime.
fuzz_pkgs=(clang libclang-rt-14-dev)
# The pitch benchmark's corpus (recorded guitars from a sound font, rendered, detuned by
# resampling, noise added) and the reference tool it is scored against.
pitch_bench_pkgs=(fluidsynth fluid-soundfont-gm sox aubio-tools)

# A desktop whose sound runs on PipeWire's pulse server gets no PulseAudio daemon: its user
# services would fight pipewire-pulse for the pulse socket at the next login. The tests then run
# on PipeWire alone (scripts/test.sh). Installing pipewire and wireplumber is harmless to either
# kind of desktop; the pipewire-pulse package (which would enable its user services) is not
# needed for the tests.
# (Asking the session's server with pactl could autospawn a PulseAudio daemon; it is not done.)
pipewire_pulse_desktop() {
    pgrep -x pipewire-pulse >/dev/null 2>&1 ||
        dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'
}

wanted=("${build_pkgs[@]}")
case "${1:-build}" in
    build) ;;
    test)
        wanted+=("${test_pkgs[@]}" "${desktop_test_pkgs[@]}")
        if pipewire_pulse_desktop; then
            echo "PipeWire's pulse server is this desktop's: not installing the PulseAudio daemon"
        else
            wanted+=(pulseaudio)
        fi
        ;;
    fuzz) wanted+=("${fuzz_pkgs[@]}") ;;
    pitch-bench) wanted+=("${pitch_bench_pkgs[@]}") ;;
    *) echo "usage: $0 [build|test|fuzz|pitch-bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages and neither root nor sudo: ${missing[*]}" >&2
    exit 1
fi
"${as_root[@]}" apt-get update -qq
# sudo resets the environment, so the frontend setting goes through env on its far side.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
