#!/usr/bin/env bash
# The kept game in the real program under a virtual X server. Each road out (Escape, the Exit
# button, the close box, SIGTERM, SIGHUP) keeps the game with its selected ball, and the next
# start goes on with it: its quick save equals the one made before the end but for the
# animation clocks and frames. A kill right after a turn keeps that turn; an idle end leaves
# nothing, and so does a game that ends; a damaged kept file is set aside and the start is idle;
# a second copy keeps nothing and says so; a pipe under the kept game's name is renamed.
# Usage: run_kept_game.sh <velmo executable> <the build's game folder> <close box sender>
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")
close_box=$(realpath "$3")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
export SDL_AUDIODRIVER=dummy  # no sound device under the virtual display
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../x11/end_with_escape.sh
source "$(dirname "$0")/../x11/end_with_escape.sh"
# shellcheck source=../x11/answer_box.sh
source "$(dirname "$0")/../x11/answer_box.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"
cd "$work/game"
kept="velmo-kept.vsv"

# The saved-game record: a cell's ball, and the fields a start is allowed to change.
record() { python3 "$(dirname "$0")/../x11/saved_game.py" "$@"; }

# shellcheck source=../x11/wait_for.sh
source "$(dirname "$0")/../x11/wait_for.sh"

# start_game [CAPTION]: with a caption, the start shows a message box of that caption, which
# is answered.
start_game() {
    "$velmo" </dev/null &
    pid=$!
    [ $# -eq 0 ] || answer_box "$pid" "$1"
    wid=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo$' | head -n 1) ||
        fail "the window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 0.5
}

# click X Y [BUTTON] in client coordinates of the drawn surface.
click() {
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool mousemove --window "$wid" "$1" $(($2 + top)) click "${3:-1}"
}
click_cell() { click $((31 + 40 * $1)) $((54 + 40 * $2)); }

quick_save() {
    rm -f velmo.vsv
    click 191 412
    wait_for '[ -s velmo.vsv ]'
}

ended_with_zero() {
    local code=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "$1 did not end the program"
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "$1 ended the program with code $code"
}

# A new game with a ball selected; its quick save in played.vsv.
play() {
    rm -f "$kept"
    start_game
    click 45 412
    wait_for "[ -s $kept ]"
    read -r col row _ _ < <(record ball "$kept")
    click_cell "$col" "$row"
    sleep 0.3
    quick_save
    [ "$(record field velmo.vsv 700)" -eq 1 ] || fail "no ball selected"
    cp velmo.vsv played.vsv
}

leave() {
    case $1 in
        Escape) end_with_escape "$pid" "$wid" ;;
        Exit) click 337 412 && ended_with_zero "the Exit button" ;;
        close) "$close_box" "$wid" && ended_with_zero "the close box" ;;
        TERM | HUP) kill -s "$1" "$pid" && ended_with_zero "SIG$1" ;;
    esac
}

for road in Escape Exit close TERM HUP; do
    play
    leave "$road"
    record same played.vsv "$kept" || fail "$road kept another game"
    cp "$kept" kept-before.vsv
    start_game
    quick_save
    record same kept-before.vsv velmo.vsv || fail "after $road the next start went on with another game"
    end_with_escape "$pid" "$wid"
    echo "$road: kept, and the next start goes on with the same board, ball and points"
done

# A step beside the selected ball is a turn; a kill as soon as it is over keeps it.
play
cp "$kept" before-turn.vsv
read -r col row to_col to_row < <(record ball "$kept")
click_cell "$col" "$row"
click_cell "$to_col" "$to_row"
wait_for "! cmp -s $kept before-turn.vsv"
kill -s KILL "$pid"
{ wait "$pid"; } 2>/dev/null || true
cp "$kept" after-turn.vsv
! record same before-turn.vsv after-turn.vsv 2>/dev/null || fail "the turn changed nothing"
start_game
quick_save
record same after-turn.vsv velmo.vsv || fail "the start after a kill went on with another game"
echo "a kill right after a turn: the next start goes on after that turn"

# A second copy finds the game taken: it starts idle and keeps nothing of its own.
first=$pid
first_wid=$wid
start_game Warning  # "Another copy of the game is running: this game will not be kept."
click 45 412  # no question: no game runs here
sleep 0.5
end_with_escape "$pid" "$wid"
record same after-turn.vsv "$kept" || fail "the second copy wrote the kept game"
pid=$first
wid=$first_wid
end_with_escape "$pid" "$wid"
echo "a second copy starts idle and leaves the first one's game alone"

# A game that ends is not kept: its step fills the board, game over asks the name, shows the
# table, and the next start is idle.
record write velmo.vsv --full-but 1,0 --selected 0 0 --score 5 3 --coming 1
rm -f "$kept"
start_game
click 264 412  # Quick Load, between games without a question
wait_for "cmp -s velmo.vsv $kept"
click_cell 1 0
answer_box "$pid" "Game over ! Enter your name..."
answer_box "$pid" "Velmo Best Players !!!"
[ ! -e "$kept" ] || fail "a finished game is still kept"
end_with_escape "$pid" "$wid"
[ ! -e "$kept" ] || fail "the end after a finished game kept it"
echo "a finished game is not kept"

# An idle end leaves nothing; a damaged kept file is set aside and the start is idle.
answer_quick_save_idle() {
    click 191 412
    answer_box "$pid" Attention  # "Quick Save available only during the game"
}
rm -f "$kept"
start_game
end_with_escape "$pid" "$wid"
[ ! -e "$kept" ] || fail "an idle end left a kept game"
printf 'not a game' >"$kept"
start_game
[ "$(cat "$kept.bak")" = "not a game" ] || fail "the damaged kept game was not set aside"
[ ! -e "$kept" ] || fail "the damaged kept game is still there"
answer_quick_save_idle
end_with_escape "$pid" "$wid"
echo "an idle end leaves nothing; a damaged kept game is kept aside as .bak, the start idle"

# A pipe under the kept game's name holds nothing up: it is renamed, the start says so, and the
# next game is kept.
rm -f "$kept" "$kept.bak"
mkfifo "$kept"
start_game Warning
[ -p "$kept.bak" ] || fail "the pipe was not set aside"
click 45 412
wait_for "[ -f $kept ] && [ -s $kept ]"
end_with_escape "$pid" "$wid"
echo "a pipe under the kept game's name is renamed, said, and the next game kept"
