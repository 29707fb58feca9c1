#!/usr/bin/env bash
# The real game under a virtual X server, in an empty game folder that holds the build's data:
# the window maps, the default options file appears, Start puts balls on the board, Escape
# ends the program with code 0. Then two starts that end before the game: a game folder without
# the standard skin, and a desktop start where no folder can be made.
# Usage: run_e2e.sh <velmo executable> <the build's game folder>
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
game=$work/game
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../x11/end_with_escape.sh
source "$(dirname "$0")/../x11/end_with_escape.sh"
# shellcheck source=../x11/answer_box.sh
source "$(dirname "$0")/../x11/answer_box.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"

cd "$game"
"$velmo" &
pid=$!

wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmo$' | head -n 1) || fail "the window did not map"
echo "window $wid mapped"

for _ in $(seq 100); do [ -s velmo.dat ] && break; sleep 0.1; done
expected="1256454c4d4f5f4f5054494f4e535f46494c45 64000000
          64000000 64000000 64000000 64000000 06000000 03000000 06000000 02000000 02000000
          0c7374616e646172742e76736e
          01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000"
expected=$(echo "$expected" | tr -d ' \n')
actual=$(od -An -tx1 -v velmo.dat | tr -d ' \n')
[ "$actual" = "$expected" ] || fail "velmo.dat holds $actual"
echo "velmo.dat holds the 108 default bytes"

# The client surface lies below the menu bar and above the status line.
eval "$(xdotool getwindowgeometry --shell "$wid")"
top=$(picture_top "$HEIGHT")
[ "$WIDTH" -eq 382 ] || fail "the window is $WIDTH pixels wide"
sleep 0.5
xdotool windowfocus --sync "$wid" || true
import -window "$wid" "$work/idle.png"
xdotool mousemove --window "$wid" 45 $((412 + top)) click 1
sleep 1
import -window "$wid" "$work/game.png"
board="360x360+11+$((34 + top))"
convert "$work/idle.png" -crop "$board" +repage "$work/idle-board.png"
convert "$work/game.png" -crop "$board" +repage "$work/game-board.png"
differing=$(compare -metric AE "$work/idle-board.png" "$work/game-board.png" null: 2>&1 || true)
[[ "$differing" =~ ^[0-9]+$ ]] || fail "the screenshots could not be compared: $differing"
if [ -e "$data/standart.vsn" ]; then
    [ "$differing" -gt 0 ] || fail "the board did not change after Start"
    echo "Start changed $differing board pixels"
else
    echo "no standard skin in this build: the board is not drawn, its change not checked ($differing pixels)"
fi

end_with_escape "$pid" "$wid"
echo "Escape ended the program with code 0"

# A game folder that the program makes but cannot fill (no installed data beside this build):
# the game's start-up reports the chosen skin, then the standard one, and ends.
code=0
SDL_AUDIODRIVER=dummy "$velmo" --game-folder "$work/bare" </dev/null 2>"$work/bare.err" &
pid=$!
answer_box "$pid" Warning
answer_box "$pid" Warning
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "the start without the standard skin ended with code $code"
[ ! -s "$work/bare.err" ] || fail "the start without the standard skin wrote: $(cat "$work/bare.err")"
[ -s "$work/bare/velmo.dat" ] || fail "the start-up wrote no options file into the folder it got"
echo "a game folder without standart.vsn: the game's two messages, then the end"

# Started as from a desktop menu (no terminal) where no folder can be made: the line on
# standard error is shown in a box too.
code=0
(cd "$work" && exec env -u HOME -u XDG_DATA_HOME "$velmo" </dev/null 2>"$work/home.err" >/dev/null) &
pid=$!
answer_box "$pid" Error
wait "$pid" || code=$?
[ "$code" -eq 1 ] || fail "the start without a folder ended with code $code"
[ "$(cat "$work/home.err")" = "velmo: no folder for the game's files: neither XDG_DATA_HOME nor HOME is set" ] ||
    fail "the start without a folder wrote: $(cat "$work/home.err")"
echo "no folder for the game: its line on standard error and in a box, code 1"
