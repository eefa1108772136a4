#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pitch benchmark's corpus (data, never checked in): each open string of standard
# tuning played by three guitar programs of Debian's General MIDI sound font (recorded nylon,
# steel and electric guitars) rendered by fluidsynth, and the program's six tones; each detuned
# exactly by resampling (sox's speed effect with its best rate conversion); and each of those
# again with pink background noise at a 20 dB signal-to-noise ratio.
# Writes the files and manifest.tsv (one line per file, see below) into the output folder.
# Usage: scripts/pitch-corpus.sh OUTPUT-FOLDER TONE-FOLDER   (TONE-FOLDER: the built ST1..ST6)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?output folder}
tones=$(cd "${2:?folder of the built tones ST1..ST6}" && pwd)
"$root/scripts/ensure-deps.sh" pitch-bench

font=/usr/share/sounds/sf2/FluidR3_GM.sf2
# Cents; irregular, so no two land on the same fraction of a sample period.
detunings=(-17 -5 -1.5 0.7 2.5 9)
lead=0.25 # seconds of silence before each pluck

mkdir -p "$out"
cd "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A one-note MIDI file: program, then after 0.25 s (240 ticks at 480 a quarter, 120 bpm) the
# note for 2 s, then 0.25 s more. Delta times as MIDI's variable-length numbers.
midi_note() { # program note file
    local p n
    p=$(printf '%02x' "$1")
    n=$(printf '%02x' "$2")
    printf "MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk\x00\x00\x00\x12"\
"\x00\xc0\x$p\x81\x70\x90\x$n\x64\x8f\x00\x80\x$n\x00\x81\x70\xff\x2f\x00" >"$3"
}

rms() { # file start length
    sox "$1" -n trim "$2" "$3" stat 2>&1 | awk '/^RMS +amplitude/ {print $3}'
}

# file source detune-cents noisy midi nominal-hz pluck-seconds clean-twin
printf 'file\tsource\tdetune\tnoisy\tmidi\tnominal\tpluck\tclean\n' >manifest.tsv
add() { printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$@" >>manifest.tsv; }

# Each source as a mono float file of its own, then its detuned versions.
sources=()
declare -A source_midi source_nominal source_rate
strings=(40 45 50 55 59 64) # string 6 (low E) to string 1 (high E)
# General MIDI programs (from 0): nylon, steel, clean electric; the electric at 48 kHz.
for program in 24 25 27; do
    rate=44100
    [ "$program" = 27 ] && rate=48000
    for note in "${strings[@]}"; do
        name=gm${program}-n${note}
        midi_note "$program" "$note" "$work/$name.mid"
        fluidsynth -q -ni -R 0 -C 0 -g 0.6 -r "$rate" -O float -T wav -F "$work/$name.st.wav" \
            "$font" "$work/$name.mid" >/dev/null
        sox -D "$work/$name.st.wav" -c 1 "$name.wav"
        sources+=("$name")
        source_midi[$name]=$note
        source_nominal[$name]=$(awk -v n="$note" 'BEGIN {printf "%.4f", 440 * 2^((n - 69) / 12)}')
        source_rate[$name]=$rate
    done
done
# The tones as the player loops them, after the same lead of silence; their own 8-bit samples.
tone_hz=(329.63 246.94 196.00 146.83 110.00 82.41)
for n in 1 2 3 4 5 6; do
    name=tone-st$n
    sox -D -t wav "$tones/ST$n" "$name.wav" repeat 2 pad "$lead" 0
    sources+=("$name")
    source_midi[$name]=${strings[$((6 - n))]}
    source_nominal[$name]=${tone_hz[$((n - 1))]}
    source_rate[$name]=44100
done

declare -A noise
for rate in 44100 48000; do
    sox -R -n -r "$rate" -c 1 -e floating-point -b 32 "$work/pink$rate.wav" synth 3.5 pinknoise
    noise[$rate]=$(rms "$work/pink$rate.wav" 0 3.5)
done

for name in "${sources[@]}"; do
    files=("$name.wav")
    cents=(0)
    for d in "${detunings[@]}"; do
        f=$name-d$d.wav
        sox -D "$name.wav" -e floating-point -b 32 "$f" speed "${d}c" rate -v
        files+=("$f")
        cents+=("$d")
    done
    for i in "${!files[@]}"; do
        f=${files[$i]}
        # Speed stretches time as it raises pitch: the pluck moves with it.
        pluck=$(awk -v d="${cents[$i]}" -v l="$lead" 'BEGIN {printf "%.6f", l / 2^(d / 1200)}')
        add "$f" "$name" "${cents[$i]}" 0 "${source_midi[$name]}" "${source_nominal[$name]}" \
            "$pluck" "$f"
        # Noise at 20 dB below the note's level over its first 1.5 s.
        rate=${source_rate[$name]}
        gain=$(awk -v s="$(rms "$f" "$pluck" 1.5)" -v n="${noise[$rate]}" \
            'BEGIN {printf "%.6f", s / n / 10}')
        noisy=${f%.wav}-noise.wav
        sox -D -m -v 1 "$f" -v "$gain" "$work/pink$rate.wav" -e floating-point -b 32 "$noisy"
        add "$noisy" "$name" "${cents[$i]}" 1 "${source_midi[$name]}" \
            "${source_nominal[$name]}" "$pluck" "$f"
    done
done
echo "corpus: $(($(wc -l <manifest.tsv) - 1)) files in $out"
