#!/usr/bin/env bash
# Undo and redo in the real program under a virtual X server. A game of 10 turns is undone to
# its start and redone to its end, by the keys and through the menu: after each undo the quick
# save shows the board, score, best shot and coming balls of the turn before, its ball selected,
# and after each redo the turn as it was played. With nothing to undo or redo the menu's items
# are greyed and run nothing. A game with an undo reaches game over with the undo's text and
# enters no table.
# Usage: run_undo.sh <velmo executable> <the build's game folder>
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"
export SDL_AUDIODRIVER=dummy  # no sound device under the virtual display
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../x11/end_with_escape.sh
source "$(dirname "$0")/../x11/end_with_escape.sh"
# shellcheck source=../x11/answer_box.sh
source "$(dirname "$0")/../x11/answer_box.sh"
cd "$work/game"
kept="velmo-kept.vsv"

# The saved-game record: what a turn shows, a ball that can step, a field, a game near its end.
record() { python3 "$(dirname "$0")/../x11/saved_game.py" "$@"; }

# shellcheck source=../x11/wait_for.sh
source "$(dirname "$0")/../x11/wait_for.sh"

start_game() {
    "$velmo" </dev/null &
    pid=$!
    wid=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo$' | head -n 1) ||
        fail "the window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 0.5
}

focus() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; }
click() {
    focus
    xdotool mousemove --window "$wid" "$1" $(($2 + top)) click "${3:-1}"
}
click_cell() { click $((31 + 40 * $1)) $((54 + 40 * $2)); }
key() {
    focus
    xdotool key "$1"
}
# The Game menu opened from its access key, and an item's access key pressed in it.
menu_item() {
    key alt+g
    sleep 0.3
    xdotool key "$1"
}

# The Game menu's popup as it is drawn, its pixels into the file $1; Escape closes it.
menu_look() {
    key alt+g
    sleep 0.5
    local popup
    popup=$(xdotool search --all --onlyvisible --pid "$pid" --class '' | grep -vx "$wid" | tail -n 1) ||
        fail "the Game menu did not open"
    xwd -silent -id "$popup" | convert xwd:- rgb:"$1"
    xdotool key Escape
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || fail "Escape ended the game: the menu was not open"
}

quick_save() {
    rm -f velmo.vsv
    click 191 412
    wait_for '[ -s velmo.vsv ]'
}

# Runs a command and waits for the kept game to be written anew (each turn, undo and redo is).
kept_after() {
    cp "$kept" kept-before.vsv
    "$@"
    wait_for "! cmp -s $kept kept-before.vsv"
}

step_any_ball() {
    read -r col row to_col to_row < <(record ball "$kept")
    click_cell "$col" "$row"
    sleep 0.2
    kept_after click_cell "$to_col" "$to_row"
}

undo_keys=(ctrl+z menu ctrl+z menu ctrl+z ctrl+z menu ctrl+z ctrl+z menu)
redo_keys=(ctrl+shift+z ctrl+y menu ctrl+shift+z ctrl+y menu ctrl+shift+z ctrl+y menu ctrl+y)

rm -f "$kept"
start_game
click 45 412
wait_for "[ -s $kept ]"
quick_save
cp velmo.vsv turn-0.vsv
# A greyed item's access key leaves the menu open for Escape to close, and the game as it was.
for item in u r; do
    menu_item "$item"
    sleep 0.3
    xdotool key Escape
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || fail "the menu had closed: Escape ended the game"
done
key ctrl+z
key ctrl+shift+z
sleep 0.5
quick_save
record same turn-0.vsv velmo.vsv record || fail "an undo or redo with nothing to do changed the game"
[ -z "$(record tail velmo.vsv)" ] || fail "a game with nothing undone carries a mark"
echo "nothing to undo or redo: neither the menu's items nor the keys do anything"

menu_look greyed.rgb
for turn in $(seq 10); do
    step_any_ball
    quick_save
    cp velmo.vsv "turn-$turn.vsv"
done

# The items' looks follow what there is to do: both greyed, Undo alone, both, Undo alone again.
menu_look undo.rgb
kept_after key ctrl+z
menu_look both.rgb
kept_after key ctrl+y
menu_look undo-again.rgb
! cmp -s greyed.rgb undo.rgb || fail "Undo looks greyed with a turn to undo"
! cmp -s undo.rgb both.rgb || fail "Redo looks greyed with a turn to redo"
cmp -s undo.rgb undo-again.rgb || fail "the menu looks otherwise with the same to do"
echo "the menu's Undo and Redo are greyed while there is nothing to undo or redo"

for turn in $(seq 10 -1 1); do
    how=${undo_keys[$((turn - 1))]}
    if [ "$how" = menu ]; then kept_after menu_item u; else kept_after key "$how"; fi
    quick_save
    [ "$(record shown velmo.vsv)" = "$(record shown "turn-$((turn - 1)).vsv")" ] ||
        fail "undo of turn $turn ($how) shows another game"
    [ "$(record field velmo.vsv 700)" -eq 1 ] || fail "undo of turn $turn selected no ball"
    [ "$(record tail velmo.vsv)" = 756e646f01000000 ] || fail "the undo's mark is not saved"
done
menu_item u
sleep 0.3
xdotool key Escape
key ctrl+z
sleep 0.5
quick_save
[ "$(record shown velmo.vsv)" = "$(record shown turn-0.vsv)" ] || fail "undone past the start"
echo "10 turns undone to the game's start by Ctrl+Z and Game, Undo, each as it was"

for turn in $(seq 10); do
    how=${redo_keys[$((turn - 1))]}
    if [ "$how" = menu ]; then kept_after menu_item r; else kept_after key "$how"; fi
    quick_save
    record same "turn-$turn.vsv" velmo.vsv record || fail "redo of turn $turn ($how) is another turn"
done
menu_item r
sleep 0.3
xdotool key Escape
key ctrl+y
sleep 0.5
quick_save
record same turn-10.vsv velmo.vsv record || fail "redone past the last turn"
echo "10 turns redone by Ctrl+Shift+Z, Ctrl+Y and Game, Redo, each as it was played"
end_with_escape "$pid" "$wid"

# A game with an undo: its turns to the full board, then game over says why no table. A Normal
# game shows the box "Game Over" only when it may not enter the tables; with no hint shown, the
# undo's text is the one it can show.
record write velmo.vsv --full-but 1,0 6,8 7,8 8,8 --selected 0 0 --score 5 3 --coming 1
rm -f "$kept"
start_game
rm -f tables-before.dat
[ ! -e velmot.dat ] || cp velmot.dat tables-before.dat
click 264 412  # Quick Load, between games without a question
wait_for "cmp -s velmo.vsv $kept"
kept_after click_cell 1 0
kept_after key ctrl+z
kept_after key ctrl+y
read -r col row to_col to_row < <(record ball "$kept")
click_cell "$col" "$row"
sleep 0.2
click_cell "$to_col" "$to_row"
answer_box "$pid" "Game Over"
sleep 0.5
if xdotool search --all --onlyvisible --pid "$pid" --name "Enter your name" >/dev/null 2>&1; then
    fail "the name was asked"
fi
[ ! -e "$kept" ] || fail "a finished game is still kept"
if [ -e tables-before.dat ]; then
    cmp -s tables-before.dat velmot.dat || fail "the game with an undo entered a table"
else
    [ ! -e velmot.dat ] || fail "the game with an undo wrote the tables"
fi
end_with_escape "$pid" "$wid"
echo "a game with an undo ends with \"An undo was used in this game\" and enters no table"
