#!/usr/bin/env bash
# The real game on Wayland: a Weston compositor of its own, the game on Qt's Wayland platform
# plugin (no X display given to it), a new game started, the board changed, Escape ends the
# program with code 0, and the plugin says nothing of a failure on standard error. Weston's headless
# backend has no input devices, so the compositor runs on its X11 backend inside a virtual X
# server, which carries the clicks and keys to Weston; the game itself speaks only Wayland.
# Usage: run_wayland_test.sh <velmo executable> <velmo_snapshot executable> <the build's game folder>
set -euo pipefail

velmo=$(realpath "$1")
snapshot=$(realpath "$2")
data=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

if [ -z "${VELMO_WAYLAND_INSIDE:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/game" "$work/home" "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    cp -r "$data"/. "$work/game/"
    rm -f "$work/game/velmo.dat" "$work/game/velmot.dat" "$work/game/velmo.vsv"
    # A session bus that is not there: nothing may start one for the game.
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-session-bus" SDL_AUDIODRIVER=dummy \
        VELMO_WAYLAND_INSIDE="$work" xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    exit $?
fi

work=$VELMO_WAYLAND_INSIDE
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../x11/end_with_escape.sh
source "$here/../x11/end_with_escape.sh"
command -v weston >/dev/null || fail "weston is not installed (scripts/packages.txt lists it)"

# No panel: nothing on the screen that a stray click would start.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$work/weston.ini"
weston --backend=x11-backend.so --config="$work/weston.ini" --socket=velmo-wayland --width=800 \
    --height=600 --log="$work/weston.log" &
weston=$!
stop() {
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/velmo-wayland" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/velmo-wayland" ] || fail "weston did not start: $(cat "$work/weston.log")"

cd "$work/game"
"$snapshot" "$work/game" "$work/idle.bmp" 2>/dev/null || fail "no picture of the idle window"
rm -f velmo.dat  # the snapshot wrote the defaults; the game writes them itself
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmo-wayland "$velmo" 2>"$work/game.err" &
pid=$!

origin=
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended at once: $(cat "$work/game.err")"
    import -window root "$work/shot.png"
    origin=$("$here/find_picture.py" "$work/shot.png" "$work/idle.bmp" 2>/dev/null) && break
    sleep 0.2
done
[ -n "$origin" ] || fail "the game's window did not show on the compositor's screen"
read -r x y <<<"$origin"
echo "the window shows its idle picture at $x,$y of weston's screen"
[ -s velmo.dat ] || fail "the game wrote no options file"

board="360x360+$((x + 11))+$((y + 34))"
convert "$work/shot.png" -crop "$board" +repage "$work/idle-board.png"
# Under Xvfb, Weston's X11 backend loses the pointer's motion in about one run of two, while
# keys reach the focused window every time: the game starts with F2, its New game key.
differing=0
for _ in $(seq 5); do
    xdotool key F2
    sleep 1
    import -window root "$work/game.png"
    convert "$work/game.png" -crop "$board" +repage "$work/game-board.png"
    differing=$(compare -metric AE "$work/idle-board.png" "$work/game-board.png" null: 2>&1 || true)
    [[ "$differing" =~ ^[0-9]+$ ]] || fail "the screenshots could not be compared: $differing"
    [ "$differing" -eq 0 ] || break
done
[ "$differing" -gt 0 ] || fail "the board did not change after F2"
echo "F2 changed $differing board pixels"

end_with_escape "$pid"
echo "Escape ended the program with code 0"
if grep -i -E "fail|could not" "$work/game.err"; then
    fail "the game's standard error reports a failure"
fi
echo "nothing on standard error reports a failure"
