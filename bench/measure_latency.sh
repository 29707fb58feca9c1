#!/usr/bin/env bash
# How the real game answers the desktop while a scene plays, under a virtual X server. Each run,
# in a fresh game folder whose options set every animation delay to DELAY ms (default 500: the
# first balls of a new game and then its coming balls appear over 4 frames each, 8 x DELAY ms),
# after a first press that loads the audio layer (on the Start button, released beside it: no
# game starts):
#   - Start, then velmo_window_latency over the appearing: pings every 5 ms, a resize 3/8 in,
#     an expose 5/8 in, after the board has been drawn whole between the first balls and the
#     coming ones (see bench/latency/WindowLatency.cpp);
#   - for each road out (the close box, SIGTERM, SIGHUP, SIGINT): Start, and a quarter into the
#     appearing that road; the time until the program has ended, which must be with code 0 and
#     with the kept game written;
#   - Start, and a quarter into the appearing a click on Quick Save: the game must save only
#     once the appearing is over, as when the scene held the whole program.
# Usage: [PROBE=velmo_window_latency] measure_latency.sh BUILD_DIR RUNS RESULTS_FILE
# (one JSON object per run is appended; BUILD_DIR holds velmo and its game folder, PROBE
# defaults to BUILD_DIR/bench/velmo_window_latency)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
DELAY=${DELAY:-500}
export PROBE=${PROBE:-$build/bench/velmo_window_latency}
export VELMO_MEASURE_SCREEN=${VELMO_MEASURE_SCREEN:-1024x768x24}  # room to grow the window

# shellcheck source=virtual_desktop.sh
source "$(dirname "$0")/virtual_desktop.sh"
# shellcheck source=../tests/x11/picture_top.sh
source "$(dirname "$0")/../tests/x11/picture_top.sh"
measure_under_virtual_display "$0" "$@"

work=$VELMO_MEASURE_INSIDE
fail() { echo "measure_latency: $*" >&2; exit 1; }
[ -x "$PROBE" ] || fail "missing $PROBE: build it first"
span=$((8 * DELAY))
quarter=$(python3 -c "print(2 * $DELAY / 1000)")

# The options file the game writes at its first start, with DELAY for each animation and the
# coming balls shown; music and sounds stay as they are by default.
options() {
    python3 - "$DELAY" <<'PYEOF'
import struct, sys
delay = int(sys.argv[1])
ints = struct.pack("<5i", 100, delay, delay, delay, delay) + struct.pack("<5i", 6, 3, 6, 2, 2)
data = bytes([18]) + b"VELMO_OPTIONS_FILE" + ints + bytes([12]) + b"standart.vsn"
data += struct.pack("<9i", *([1] * 9))
open("velmo.dat", "wb").write(data)
PYEOF
}

# Starts the game in a fresh folder; sets pid, wid and top (the surface's top in the window).
start_game() {
    local folder=$work/game
    rm -rf "$folder"
    mkdir -p "$folder"
    cp -r "$build/game/." "$folder/"
    cd "$folder"
    rm -f velmo.dat velmot.dat velmo.vsv velmo-kept.vsv
    rm -rf "${XDG_CONFIG_HOME:?}"/*  # the window's place and size, grown by an earlier run
    options
    # A job a script starts in the background ignores SIGINT, and the game keeps what it was
    # given ignored: the game gets it back as a terminal would start it.
    python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])' \
        "$build/velmo" </dev/null &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Velmo$' | head -n 1) ||
        fail "the game window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 0.5
    # The click sound loads the audio layer; released beside the button, nothing else happens.
    xdotool mousemove --window "$wid" 45 $((412 + top)) mousedown 1 \
        mousemove --window "$wid" 200 $((200 + top)) mouseup 1
    sleep 1
}
press_start() { xdotool mousemove --window "$wid" 45 $((412 + top)) click 1; }
now_ms() { date +%s%3N; }

send_close_box() {
    python3 - "$wid" <<'PYEOF' || fail "no close box message sent"
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
# XClientMessageEvent on x86-64: type, serial, send_event, display, window, message_type,
# format, then five longs.
class Event(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 19)]
event = Event(type=33, window=window, format=32,
              message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sent = x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XCloseDisplay(display)  # sends it
sys.exit(0 if sent else 1)
PYEOF
}

# The milliseconds from road $1 a quarter into the appearing to the program's end.
road_out() {
    start_game
    press_start
    sleep "$quarter"
    local from code=0
    from=$(now_ms)
    case $1 in
        close) send_close_box ;;
        *) kill -s "$1" "$pid" ;;
    esac
    for _ in $(seq 3000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.005; done
    local to
    to=$(now_ms)
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "$1 did not end the program"; }
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "$1 ended the program with code $code"
    [ -s velmo-kept.vsv ] || fail "$1 left no kept game"
    echo $((to - from))
}

# A click on Quick Save a quarter into the appearing saves after the appearing, not during it.
press_during_scene() {
    start_game
    press_start
    local from
    from=$(now_ms)
    sleep "$quarter"
    xdotool mousemove --window "$wid" 191 $((412 + top)) click 1
    sleep "$quarter"
    [ ! -e velmo.vsv ] || fail "Quick Save ran in the middle of the scene"
    while [ $(($(now_ms) - from)) -lt $((span + 1000)) ]; do sleep 0.1; done
    [ -s velmo.vsv ] || fail "Quick Save pressed during the scene never ran"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

for run in $(seq "$runs"); do
    start_game
    press_start
    probed=$("$PROBE" "$wid" "$span") || fail "the probe failed"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    press_during_scene
    ends=()
    for road in close TERM HUP INT; do
        ends+=("\"end_${road}_ms\": $(road_out "$road")")
    done
    join() { local IFS=,; echo "$*"; }
    echo "{\"run\": $run, \"delay_ms\": $DELAY, ${probed#\{} " | sed 's/} $//' |
        sed "s/\$/, $(join "${ends[@]}" | sed 's/,/, /g')}/" | tee -a "$results"
done
