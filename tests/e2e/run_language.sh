#!/usr/bin/env bash
# The game in German under a virtual X server, as a German desktop starts it: a German locale
# made here with localedef (a fresh machine may have none), LANG and LANGUAGE set. The menu
# answers its German access keys (Alt+S, then O opens the options), the dialogs carry their
# German captions, and Beenden (Alt+S, B) ends the program. With VELMO_LANGUAGE_SHOTS set to a
# folder, the screenshots of the window, the open menu and the dialogs are kept there.
# Usage: run_language.sh <velmo executable> <the build's game folder>
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
game=$work/game
shots=$work/shots
mkdir -p "$shots"
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" || fail "localedef made no German locale"
cd "$game"
env -u LC_ALL -u LC_MESSAGES LOCPATH="$work/locales" LANG=de_DE.UTF-8 LANGUAGE=de "$velmo" &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmo$' | head -n 1) || fail "the window did not map"
sleep 0.5
import -window "$wid" "$shots/window.png"

# The screen around the game window, where its menus open.
screen_near() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window root -crop "440x520+$X+$((Y - 40))" +repage "$1"
}

# A dialog the game opens by its German access keys, found by its German caption, kept in a
# screenshot and closed with Escape.
dialog_by_keys() {
    local caption=$1 shot=$2
    shift 2
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key --delay 300 "$@"
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
        fail "no dialog \"$caption\" after the keys $*"
    echo "the keys $* opened \"$caption\""
    sleep 0.5
    import -window "$dialog" "$shots/$shot"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "Escape did not close \"$caption\""
}

xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key alt+s
sleep 0.7
screen_near "$shots/menu.png"
xdotool key Escape
sleep 0.3
dialog_by_keys "Velmo-Optionen" options.png alt+s o
dialog_by_keys "Velmo-Bestenliste!!!" best-players.png alt+b
dialog_by_keys "Velmo-Skin-Assistent" skin-wizard.png alt+s a
dialog_by_keys "Über Velmo" about.png alt+h b
# Qt's own dialog, its buttons and columns from Qt's German catalogue.
dialog_by_keys "Spiel laden" load.png alt+s d

if [ -n "${VELMO_LANGUAGE_SHOTS:-}" ]; then
    mkdir -p "$VELMO_LANGUAGE_SHOTS"
    cp "$shots"/*.png "$VELMO_LANGUAGE_SHOTS/"
fi
# Beenden, the German Exit, ends the program as Exit does.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 300 alt+s b
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "Alt+S, B did not end the program"; }
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with code $code"
echo "the game spoke German"
