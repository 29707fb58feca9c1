#!/usr/bin/env bash
# The end of the session at "Game over ! Enter your name..." in the real program under a virtual
# X server: SIGTERM, SIGHUP, SIGINT, and SIGTERM with SIGHUP right behind it, each five times.
# Every run ends with code 0 and leaves the result in the Normal table as "Anonymous", as the
# name dialog's close box gives it; the best players dialog is never shown. A signal while that
# dialog shows, after OK on an empty name, leaves the table as it was saved when it opened.
# Usage: run_signal_at_name.sh <velmo executable> <the build's game folder>
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
export SDL_AUDIODRIVER=dummy  # no sound device under the virtual display
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../x11/answer_box.sh
source "$(dirname "$0")/../x11/answer_box.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"
cd "$work/game"
name_dialog="Game over ! Enter your name..."

# A quick save of a Normal game one step from its end: every cell full but (1, 0), the ball at
# (0, 0) selected, 9999 points and a best shot of 7.
python3 "$(dirname "$0")/../x11/saved_game.py" write velmo.vsv --full-but 1,0 --selected 0 0 \
    --score 9999 7 --coming 1

# The first place of the Normal table as "name score bestShot".
normal_first() {
    python3 - velmot.dat <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 22
places = []
for _ in range(30):
    n = data[at]
    name = data[at + 1:at + 1 + n].decode("latin-1")
    at += 1 + n
    score, best = struct.unpack_from("<ii", data, at)
    at += 8
    places.append(f"{name} {score} {best}")
print(places[10])
EOF
}

click() {
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool mousemove --window "$wid" "$1" $(($2 + top)) click 1
}

# Starts the game, loads the quick save and takes the last step; the name dialog then asks.
play_to_the_name_entry() {
    rm -f velmot.dat
    # A job in the background of a script starts with SIGINT ignored, as after nohup.
    env --default-signal=INT "$velmo" </dev/null &
    pid=$!
    wid=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo$' | head -n 1) ||
        fail "the window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 0.5
    click 264 412  # Quick Load, between games without a question
    sleep 0.5
    click $((31 + 40 * 1)) 54  # the step into (1, 0) fills the board
    timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$name_dialog\$" >/dev/null ||
        fail "no name dialog appeared"
}

ended_with_zero() {
    local code=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -s KILL "$pid"
        fail "$1 did not end the program"
    fi
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "$1 ended the program with code $code"
}

for signals in TERM HUP INT "TERM HUP"; do
    for run in 1 2 3 4 5; do
        play_to_the_name_entry
        for signal in $signals; do kill -s "$signal" "$pid"; done
        ended_with_zero "SIG${signals// /+SIG}"
        [ -s velmot.dat ] || fail "SIG${signals// /+SIG}, run $run: no best players file"
        first=$(normal_first)
        [ "$first" = "Anonymous 9999 7" ] ||
            fail "SIG${signals// /+SIG}, run $run: the Normal table's first place is \"$first\""
    done
    echo "SIG${signals// /+SIG} at the name entry: the score kept as Anonymous, 5 of 5"
done

play_to_the_name_entry
answer_box "$pid" "$name_dialog"  # OK with the field empty
timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo Best Players !!!$' >/dev/null ||
    fail "no best players dialog appeared"
kill -s TERM "$pid"
ended_with_zero "SIGTERM at the table"
[ "$(normal_first)" = " 9999 7" ] || fail "SIGTERM at the table: the first place is \"$(normal_first)\""
echo "SIGTERM at the best players table: the score entered under the empty name stays"
echo "all passed"
