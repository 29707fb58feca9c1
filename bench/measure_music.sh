#!/usr/bin/env bash
# The music's cost and sound, this build beside BASE_BUILD (an earlier commit), through SDL's
# disk device rendering as fast as it can (velmo_music_drive) and offline (velmo_tune_stats):
#   cpu.jsonl     CPU seconds per minute of music, the two builds taking turns, MINUTES each,
#                 PAIRS times a run (the machine's other work then weighs on both alike);
#   cold.jsonl    every tune started with the sound font and the tune dropped from the page
#                 cache: bytes the audio thread read, the longest mixing callback;
#   hour.jsonl    this build over an hour of music with track changes: resident memory;
#   worst.jsonl   the costliest tunes and effects the game's check lets through, played by this
#                 build after the game's own: what each adds to resident memory;
#   stats.jsonl   note-ons and most voices at once per tune, both builds' synthesizer settings,
#                 this build's with the sound font's tables of the one tune, of every tune and
#                 the whole font's;
#   renders.jsonl each tune rendered whole by each build's module: loudness and colour.
# Usage: measure_music.sh BUILD_DIR BASE_BUILD_DIR RUNS RESULTS_DIR
set -euo pipefail
build=$(realpath "$1")
base=$(realpath "$2")
runs=${3:-5}
results=$(realpath -m "$4")
MINUTES=${MINUTES:-1}
HOUR_RUNS=${HOUR_RUNS:-1}
PAIRS=${PAIRS:-4}
drive=$build/bench/music/velmo_music_drive
stats=$build/bench/music/velmo_tune_stats
game=$build/game
sound_font=/usr/share/sounds/sf2/TimGM6mb.sf2
for program in "$drive" "$stats" "$build/libvelmo_audio.so" "$base/libvelmo_audio.so"; do
    [ -e "$program" ] || { echo "missing $program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$results"

# Runs the driver on the module of build $1 ("new" or "base") and tags its line with the build.
drive() {
    local which=$1 module
    shift
    if [ "$which" = new ]; then module=$build/libvelmo_audio.so; else module=$base/libvelmo_audio.so; fi
    printf '{"build": "%s", "result": %s}\n' "$which" "$("$drive" "$module" "$game" "$@" 2>/dev/null)"
}

for run in $(seq "$runs"); do
    for pair in $(seq "$PAIRS"); do
        order="base new"
        [ $((pair % 2)) -eq 0 ] && order="new base"
        for which in $order; do drive "$which" cpu "$work" "$MINUTES" >> "$results/cpu.jsonl"; done
    done
    for which in base new; do drive "$which" cold "$work" >> "$results/cold.jsonl"; done
    drive new worst "$work" >> "$results/worst.jsonl"
done
for run in $(seq "$HOUR_RUNS"); do drive new hour "$work" >> "$results/hour.jsonl"; done

tunes=()
for name in music1 music2 music3 music4 music5 gameover table; do tunes+=("$game/midi/$name.mid"); done
"$stats" --defaults "$sound_font" "${tunes[@]}" > "$results/stats.jsonl"
for tables in tune all whole; do
    "$stats" --tables "$tables" "$sound_font" "${tunes[@]}" >> "$results/stats.jsonl"
done
for which in base new; do
    drive "$which" render "$work/$which" >> "$results/renders.jsonl"
    rm -rf "${work:?}/$which"
done
