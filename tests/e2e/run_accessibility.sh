#!/usr/bin/env bash
# The game as a screen reader finds it, under a virtual X server with a session bus and the
# desktop's accessibility registry that this test starts for itself: the board is a table of 81
# cells named for a kept game's balls, the score and the coming balls are there, each part
# where the picture shows it, each cursor move puts the focus on the cell it reaches, the
# status line says each turn's result, and Start pressed through the accessibility actions
# begins a new game, which is then played to its end by keys alone and its result read in the
# best players' tables. Then the same kept game in German at twice the size. Nothing of the bus
# outlives the test.
# Usage: run_accessibility.sh <velmo executable> <the build's game folder> [transcript file]
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")
transcript=$(realpath "${3:-/dev/null}")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
export SDL_AUDIODRIVER=dummy
export VELMO_E2E_SCREEN=1600x1200x24  # the window at twice its size fits
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
here=$(dirname "$(realpath "$0")")
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work/game"

# A kept Normal game: yellow at row 5, column 1, two bluish green balls right of it, an orange
# one at row 8, column 1; score 5, best shot 3, three sky blue balls coming.
keep_the_game() {
    python3 - velmo-kept.vsv <<'PY'
import struct, sys
balls = {(0, 4): 3, (2, 4): 2, (4, 4): 2, (0, 7): 0}
ints = [6, 3, 6, 2, 2]
for row in range(9):
    for col in range(9):
        ints += [balls.get((col, row), 99), 99]
ints += [0, 0, 0, 0, 0, 0, 0, 1, 0] + [0] * 200 + [99, 0, 0, 0, 5, 3] + [1, 99, 99] * 7
header = bytes([15]) + b"VELMO_SAVE_FILE" + struct.pack("<i", 100)
open(sys.argv[1], "wb").write(header + struct.pack(f"<{len(ints)}i", *ints))
PY
}

# The bus, the accessibility bus and its registry, ended with everything they started.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile) ||
    fail "no session bus"
address=$(echo "$bus" | sed -n 1p)
bus_pid=$(echo "$bus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS=$address
export VELMO_A11Y_MARK=$(basename "$work")
ended() {
    kill "$bus_pid" 2>/dev/null || true
    for environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "VELMO_A11Y_MARK=$VELMO_A11Y_MARK"; then
            pid=${environ#/proc/}
            kill "${pid%/environ}" 2>/dev/null || true
        fi
    done
}
trap ended EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &

# One run of the game on the kept game: the reader's script, then Escape ends the game.
run_game() {
    keep_the_game
    "$@" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$velmo" </dev/null &
    velmo_pid=$!
    timeout 30 xdotool search --all --sync --onlyvisible --pid "$velmo_pid" --name '^Velmo$' >/dev/null ||
        fail "the window did not map"
    # Debian's own Python, which holds the accessibility bindings.
    /usr/bin/python3 "$here/accessible_tree.py" "$velmo_pid" "${script[@]}"
    # Its end with the screen reader's objects all made: as any other. Without a window
    # manager the key goes to whatever holds the focus: the key again until the game has gone.
    for _ in $(seq 5); do
        xdotool search --all --onlyvisible --pid "$velmo_pid" --name '^Velmo$' windowfocus --sync \
            key Escape 2>/dev/null || true
        timeout 6 tail --pid="$velmo_pid" -f /dev/null && break
    done
    kill -0 "$velmo_pid" 2>/dev/null && fail "Escape did not end the game"
    code=0
    wait "$velmo_pid" || code=$?
    [ "$code" -eq 0 ] || fail "the game ended with $code"
    echo "Escape ended the game"
}
script=(english "$work/transcript")
run_game env
cat "$work/transcript"
[ "$transcript" = /dev/null ] || cp "$work/transcript" "$transcript"
script=(german)
run_game env LANGUAGE=de QT_SCALE_FACTOR=2
