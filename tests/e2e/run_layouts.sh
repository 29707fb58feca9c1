#!/usr/bin/env bash
# The command keys on keyboards that print no Latin letters, under a virtual X server: Russian
# beside US English as Russian desktops have it, Russian alone, and Japanese kana beside the
# Japanese Latin layout, each switched to while the game runs in the layout's language. The keys
# are pressed as those layouts send them (Cyrillic_er on the key of H, kana_TSU on that of Z):
# the function keys open their windows, the arrows and Space play a turn, Ctrl+Z, Ctrl+Shift+Z
# and Ctrl+Y undo and redo it, H tells a hint, F2 asks before a new game and Ctrl+Q or Escape
# ends the program. The Game menu names its keys as it does under the US layout, in Latin.
# Usage: run_layouts.sh <velmo executable> <the build's game folder>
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
# shellcheck source=../x11/answer_box.sh
source "$(dirname "$0")/../x11/answer_box.sh"
# shellcheck source=../x11/wait_for.sh
source "$(dirname "$0")/../x11/wait_for.sh"
kept=velmo-kept.vsv

mkdir -p "$work/locales"
for locale in ru_RU ja_JP; do
    localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" || fail "localedef made no $locale"
done
export LOCPATH=$work/locales
unset LC_ALL LC_MESSAGES
cd "$work/game"

# The game's own text in the language the run speaks.
said() { TEXTDOMAINDIR="$data/locale" gettext velmo "$1"; }

# A ball beside an empty cell on the kept game's board: "col row col row".
ball_to_step() { python3 "$(dirname "$0")/../x11/saved_game.py" ball "$kept"; }

focus() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; }
key() {
    focus
    xdotool key "$@"
}
# Runs a command and waits for the kept game to be written anew, as each turn, undo and redo is.
kept_after() {
    cp "$kept" kept-before.vsv
    "$@"
    wait_for "! cmp -s $kept kept-before.vsv"
}
# The arrows walk the keyboard's cursor from (col, row) to (col, row) and Space presses there.
walk_and_press() {
    local col=$1 row=$2 to_col=$3 to_row=$4 arrow
    arrow=$([ "$to_col" -gt "$col" ] && echo Right || echo Left)
    for _ in $(seq $((to_col > col ? to_col - col : col - to_col))); do key "$arrow"; done
    arrow=$([ "$to_row" -gt "$row" ] && echo Down || echo Up)
    for _ in $(seq $((to_row > row ? to_row - row : row - to_row))); do key "$arrow"; done
    key space
}
# A window of the game's found by its caption, then closed with Escape.
window_by_key() {
    local caption=$1 shown
    shift
    key "$@"
    shown=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$caption\$" |
        head -n 1) || fail "$layout: $* opened no \"$caption\""
    sleep 0.3
    for _ in $(seq 5); do
        xdotool windowfocus --sync "$shown" 2>/dev/null || true
        xdotool key Escape
        for _ in $(seq 20); do
            xdotool search --all --onlyvisible --pid "$pid" --name "^$caption\$" 2>/dev/null |
                grep -qx "$shown" || return 0
            sleep 0.1
        done
    done
    fail "$layout: Escape did not close \"$caption\""
}
# The Game menu that F10 opens, its pixels into the file $1; Escape closes it.
menu_look() {
    key F10
    sleep 0.5
    local popup
    popup=$(xdotool search --all --onlyvisible --pid "$pid" --class '' | grep -vx "$wid" | tail -n 1) ||
        fail "$layout: F10 opened no Game menu"
    xwd -silent -id "$popup" | convert xwd:- "$1"
    key Escape  # the popup closes, its title stays lit
    sleep 0.3
    key Escape  # and the bar lets the keys go back to the game
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || fail "$layout: Escape ended the game: the menu was not open"
}

# The status line's pixels into the file $1.
status_look() {
    import -window "$wid" -crop "${WIDTH}x$STATUS_LINE_HEIGHT+0+$((HEIGHT - STATUS_LINE_HEIGHT))" \
        +repage "$1"
}

# One layout: LAYOUT VARIANT LOCALE, the keysyms it sends on the keys of H, Z and Y, and the
# keys that end the program.
play_on_layout() {
    layout=$1
    local variant=$2 h=$4 z=$5 y=$6 ending=$7
    export LANG=$3.UTF-8 LANGUAGE=${3%_*}
    rm -f "$kept" velmo.vsv
    "$velmo" </dev/null &
    pid=$!
    wid=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo$' |
        head -n 1) || fail "$layout: the window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    sleep 0.5
    menu_look latin.png
    # Set while the game runs: the virtual server takes its layout back when its last client
    # leaves, and a player switches layouts under a running game as well.
    setxkbmap -layout "$layout" -variant "$variant"
    xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -A3 'key <AC06>' | grep -q "\b$h\b" ||
        fail "setxkbmap did not set $layout"
    sleep 0.5
    menu_look "layout.png"
    compare -metric AE latin.png layout.png null: 2>/dev/null ||
        fail "$layout: the Game menu looks otherwise than under the US layout"
    echo "$layout: F10 opens the Game menu, its key names as under the US layout"

    key F2
    wait_for "[ -s $kept ]"
    sleep 1  # the new balls come in
    read -r col row to_col to_row < <(ball_to_step)
    key Up  # the cursor shows on the centre
    walk_and_press 4 4 "$col" "$row"
    kept_after walk_and_press "$col" "$row" "$to_col" "$to_row"
    kept_after key "ctrl+$z"
    kept_after key "ctrl+shift+$z"
    kept_after key "ctrl+$z"
    kept_after key "ctrl+$y"
    echo "$layout: a turn played by the arrows and Space, undone and redone by Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y"

    # The status line tells the hint, or that the board has no jump move for one.
    sleep 0.5
    status_look before-hint.png
    key "$h"
    wait_for 'status_look after-hint.png && ! compare -metric AE before-hint.png after-hint.png null: 2>/dev/null'
    echo "$layout: H told a hint"

    window_by_key "$(said "Velmo Help")" F1
    window_by_key "$(said "Choose Skin")" F3
    window_by_key "$(said "Velmo Skin Wizard")" F4
    window_by_key "$(said "Velmo Options")" F5
    key F2
    answer_box "$pid" "$(said "Attention")"
    echo "$layout: F1, F3, F4 and F5 open their windows, F2 asks before a new game"

    key "$ending"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "$layout: $ending did not end the program"
    fi
    local code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "$layout: the program ended with code $code"
    echo "$layout: $ending ended the program"
}

play_on_layout ru,us "" ru_RU Cyrillic_er Cyrillic_ya Cyrillic_en ctrl+Cyrillic_shorti
play_on_layout ru "" ru_RU Cyrillic_er Cyrillic_ya Cyrillic_en Escape
play_on_layout jp,jp kana, ja_JP kana_KU kana_TSU kana_N ctrl+kana_TA
echo "the command keys work on Cyrillic and kana layouts"
