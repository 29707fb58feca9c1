#!/usr/bin/env bash
# The first key of a run that plays a sound, beside the same key once a sound has played, in the
# real game under a virtual X server; with BASE_BUILD set, that build's game (an earlier commit)
# in the same runs. Each run and build, every key in a start of its own:
#   - H on a kept game whose board has a jump move, game music off: velmo_key_latency's time from
#     the press to the route drawn, with nothing sounded before and after a click sound (Start
#     pressed and released beside it);
#   - F2 at the idle start, game music on: from the press to the last frame of the new game's
#     appearing, the same two ways.
# Before the key the pointer clicks the picture's frame and Shift is pressed: the first pointer
# and key events of a run cost the toolkit a dozen round trips to the X server, which would weigh
# on every way alike. A start where the audio module is mapped before the first sound fails.
# Usage: [BASE_BUILD=DIR] measure_keys.sh BUILD_DIR RUNS RESULTS_FILE
# (one JSON object per run and build is appended; the probe is BUILD_DIR/bench/velmo_key_latency)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
base=${BASE_BUILD:+$(realpath "$BASE_BUILD")}
export VELMO_MEASURE_SCREEN=${VELMO_MEASURE_SCREEN:-400x520x24}  # the status line shows whole

# shellcheck source=virtual_desktop.sh
source "$(dirname "$0")/virtual_desktop.sh"
measure_under_virtual_display "$0" "$@"

work=$VELMO_MEASURE_INSIDE
probe=$build/bench/velmo_key_latency
fail() { echo "measure_keys: $*" >&2; exit 1; }
[ -x "$probe" ] || fail "missing $probe: build it first"

# Starts the game of build $1 in the current folder; sets pid, wid and top, where the 430 rows
# of the picture begin (below the menu bar; a status line of 34 rows below them, where the build
# has one).
start_game() {
    rm -rf "${XDG_CONFIG_HOME:?}"/*  # the window's place and size, left by the other build
    "$1/velmo" </dev/null >/dev/null 2>&1 &
    pid=$!
    game_window "$pid"
    sleep 1
}
end_game() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
click_sound() {  # pressed on Start, released beside it: nothing else happens
    xdotool mousemove --window "$wid" 45 $((412 + top)) mousedown 1 \
        mousemove --window "$wid" 200 $((200 + top)) mouseup 1
    sleep 1.5
}
warm_up() {
    xdotool mousemove --window "$wid" 3 $((3 + top)) click 1
    xdotool key --window "$wid" shift
    sleep 0.5
}

# A fresh folder for build $1 with its options written at a first start, game music off (the
# fourth number after the skin name) when $2 is "off", and with "kept" as $3 a kept game whose
# board holds two jump moves and nothing else.
prepare() {
    local folder=$work/game
    rm -rf "$folder"
    mkdir -p "$folder"
    cp -r "$1/game/." "$folder/"
    cd "$folder"
    rm -f velmo.dat velmot.dat velmo.vsv velmo-kept.vsv
    start_game "$1"
    if [ "${3:-}" = kept ]; then
        xdotool mousemove --window "$wid" 45 $((412 + top)) click 1
        sleep 1.5
    fi
    end_game
    [ "${3:-}" != kept ] || [ -s velmo-kept.vsv ] || fail "no game kept"
    [ "$2" != off ] || printf '\0\0\0\0' | dd of=velmo.dat bs=1 seek=84 conv=notrunc status=none
    [ "${3:-}" != kept ] || python3 - <<'PYEOF'
import struct
kept = bytearray(open("velmo-kept.vsv", "rb").read())
rows = {4: [0, 1, 99, 1, 99, 1, 99, 99, 99], 6: [99, 2, 99, 2, 99, 99, 99, 99, 99]}
for cell in range(81):  # the board's colour of each cell, then its mark, from byte 40
    struct.pack_into("<i", kept, 40 + 8 * cell, rows.get(cell // 9, [99] * 9)[cell % 9])
open("velmo-kept.vsv", "wb").write(kept)
PYEOF
}

# The probe's figure $4 for key $3 in a start of build $1, after a click sound when $2 is
# "sounded".
time_key() {
    start_game "$1"
    warm_up
    if [ "$2" = sounded ]; then
        click_sound
    elif grep -q libvelmo_audio "/proc/$pid/maps"; then
        fail "the audio module was loaded before the first sound"
    fi
    local line
    line=$("$probe" "$wid" "$3" 300 3000) || fail "no answer to $3"
    end_game
    python3 -c 'import json, sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$line" "$4"
}

measure() {  # build, its name
    local -A h=() f2=()
    local way
    for way in first sounded; do
        prepare "$1" off kept
        h[$way]=$(time_key "$1" "$way" h first_drawn_ms)
        prepare "$1" on
        f2[$way]=$(time_key "$1" "$way" F2 last_drawn_ms)
    done
    printf '{"run": %d, "build": "%s", "first_h_ms": %s, "later_h_ms": %s, "first_f2_ms": %s, "later_f2_ms": %s}\n' \
        "$run" "$2" "${h[first]}" "${h[sounded]}" "${f2[first]}" "${f2[sounded]}" | tee -a "$results"
}

for run in $(seq "$runs"); do
    measure "$build" new
    [ -z "$base" ] || measure "$base" base
done
