#!/usr/bin/env bash
# The sound font changed under the real game, under a virtual X server with SDL's disk device:
# the game is given a copy of its own (VELMO_SOUND_FONT), which is removed, truncated in place,
# truncated by a rename, rewritten with junk in place or replaced by a pipe, either during play
# (three seconds into the first tune) or before the first tune. Four games follow that end at
# once, each with the game-over and the table tunes, and Quick Load takes up a game in play
# with a game tune. The game must live through it all, and SIGTERM then ends it
# within a second with exit code 0 and the game in play kept: its window's thread is free.
# Usage: run_sound_font.sh <velmo executable> <the build's game folder> [CASE...]
#   CASE is DAMAGE:WHEN, DAMAGE one of remove, truncate, rename, junk, fifo, WHEN one of play,
#   start (default: the removal and both truncations during play, and a pipe before the start).
#   RUNS=N repeats every case N times.
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")
font=/usr/share/sounds/sf2/TimGM6mb.sf2

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"
run_under_virtual_display "$data" "$0" "$@"
shift 2
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(remove:play truncate:play rename:play fifo:start)

work=$VELMO_E2E_INSIDE
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work/game"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
# A run in a mount namespace of its own may name the system's font, with a copy mounted there.
export VELMO_SOUND_FONT="${VELMO_SOUND_FONT:-$work/font/TimGM6mb.sf2}"
[ -r "$font" ] || fail "no $font"
cp "$font" "$work/pristine.sf2"

damage() {
    case $1 in
        remove) rm -f "$VELMO_SOUND_FONT" ;;
        truncate) truncate -s 300000 "$VELMO_SOUND_FONT" ;;
        rename)
            head -c 300000 "$VELMO_SOUND_FONT" > "$VELMO_SOUND_FONT.new"
            mv -f "$VELMO_SOUND_FONT.new" "$VELMO_SOUND_FONT"
            ;;
        junk)
            head -c "$(stat -c %s "$VELMO_SOUND_FONT")" /dev/urandom |
                dd of="$VELMO_SOUND_FONT" conv=notrunc status=none
            ;;
        fifo)
            rm -f "$VELMO_SOUND_FONT"
            mkfifo "$VELMO_SOUND_FONT"
            ;;
        *) fail "no such damage: $1" ;;
    esac
}

# The loudest sample of the last second the device wrote.
loudest() {
    python3 - "$SDL_DISKAUDIOFILE" <<'PY'
import array, os, sys
with open(sys.argv[1], "rb") as f:
    f.seek(max(0, os.path.getsize(sys.argv[1]) - 176400) & ~3)
    samples = array.array("h", f.read())
print(max((abs(v) for v in samples), default=0))
PY
}

# The default options but for 81 balls at the start: every new game ends at once, with the
# game-over tune, the name entry and the table tune, whose instruments the game tunes lack.
options() {
    local hex="1256454c4d4f5f4f5054494f4e535f46494c45 64000000
               64000000 64000000 64000000 64000000 06000000 51000000 06000000 02000000 02000000
               0c7374616e646172742e76736e
               01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000"
    python3 -c 'import sys; open("velmo.dat", "wb").write(bytes.fromhex(sys.argv[1]))' \
        "$(echo "$hex" | tr -d ' \n')"
}

# A Normal game in play for Quick Load: every cell full but (1, 0), the ball at (0, 0) selected.
saved_game() {
    python3 "$(dirname "$0")/../x11/saved_game.py" write velmo.vsv --full-but 1,0 --selected 0 0 \
        --score 5 3 --coming 1
}

alive() {
    kill -0 "$pid" 2>/dev/null || fail "$1: the game ended: $(tail -5 "$work/stderr")"
}

# A game that ends at once: its tune, the name entry, the table tune, the table.
game_over() {
    xdotool key --window "$wid" F2
    sleep "$1"
    xdotool key Return  # the name entry
    sleep 1.5
    xdotool key Return  # the best players
    sleep 0.7
}

one_case() {
    local what=${1%%:*} when=${1##*:} start end elapsed code=0 top
    rm -rf "$VELMO_SOUND_FONT" velmo-kept.vsv velmot.dat "$SDL_DISKAUDIOFILE"
    mkdir -p "$(dirname "$VELMO_SOUND_FONT")"
    cp "$work/pristine.sf2" "$VELMO_SOUND_FONT"
    options
    saved_game
    [ "$when" = start ] && damage "$what"
    "$velmo" </dev/null 2>"$work/stderr" &
    pid=$!
    wid=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo$' | head -n 1) ||
        fail "$1: the window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 1
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    if [ "$when" = play ]; then
        xdotool key --window "$wid" F2
        sleep 3
        [ "$(loudest)" -gt 300 ] || fail "$1: no music before the damage"
        damage "$what"
        xdotool key Return
        sleep 1.5
        xdotool key Return
        sleep 0.7
    fi
    for _ in 1 2 3; do
        game_over 1.5
        alive "$1"
    done
    xdotool mousemove --window "$wid" 264 $((412 + top)) click 1  # Quick Load: a game in play
    sleep 3
    alive "$1"
    start=$(date +%s%N)
    kill -TERM "$pid"
    wait "$pid" || code=$?
    end=$(date +%s%N)
    elapsed=$(((end - start) / 1000000))
    [ "$code" -eq 0 ] || fail "$1: SIGTERM ended the game with code $code: $(tail -5 "$work/stderr")"
    [ "$elapsed" -le 1000 ] || fail "$1: SIGTERM took $elapsed ms"
    [ -s velmo-kept.vsv ] || fail "$1: the game was not kept"
    ! grep -q "Sanitizer" "$work/stderr" || fail "$1: $(grep -m1 -A5 Sanitizer "$work/stderr")"
    echo "$1: played on, ended $elapsed ms after SIGTERM with the game kept"
}

for run in $(seq "${RUNS:-1}"); do
    for c in "${cases[@]}"; do one_case "$c"; done
done
