#!/usr/bin/env bash
# The real program in the middle of a long scene, under a virtual X server: every animation
# delay at 1000 ms, so that a new game's first and coming balls appear over 8 seconds.
#   - A click on Quick Save two seconds in saves only once the scene is over, and a window
#     manager's ping sent meanwhile is answered before it is over.
#   - The close box and SIGTERM two seconds in end the program well before the scene would have
#     ended, with code 0 and the game kept.
# Usage: run_busy_window.sh <velmo executable> <the build's game folder> <close box sender>
set -euo pipefail

velmo=$(realpath "$1")
data=$(realpath "$2")
close_box=$(realpath "$3")

# shellcheck source=../x11/virtual_display.sh
source "$(dirname "$0")/../x11/virtual_display.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"
export SDL_AUDIODRIVER=dummy  # no sound device under the virtual display
run_under_virtual_display "$data" "$0" "$@"

work=$VELMO_E2E_INSIDE
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work/game"
now_ms() { date +%s%3N; }

# Options as the game writes them at its first start, every animation delay at 1000 ms.
python3 - <<'PYEOF'
import struct
ints = struct.pack("<5i", 100, 1000, 1000, 1000, 1000) + struct.pack("<5i", 6, 3, 6, 2, 2)
data = bytes([18]) + b"VELMO_OPTIONS_FILE" + ints + bytes([12]) + b"standart.vsn"
open("velmo.dat", "wb").write(data + struct.pack("<9i", *([1] * 9)))
PYEOF

# Starts the game and then a new game with the Start button; sets pid, wid and started (ms).
start_new_game() {
    rm -f velmo-kept.vsv velmo.vsv
    "$velmo" </dev/null &
    pid=$!
    wid=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Velmo$' | head -n 1) ||
        fail "the window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 1
    started=$(now_ms)
    xdotool mousemove --window "$wid" 45 $((412 + top)) click 1
    sleep 2
}

# Sends _NET_WM_PING to the game window and waits up to 3 s for its reply to the root window.
answers_ping() {
    python3 - "$wid" <<'PYEOF'
import ctypes, select, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class Event(ctypes.Structure):  # XClientMessageEvent, padded to an XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 19)]
display = x.XOpenDisplay(None)
root, window = x.XDefaultRootWindow(display), int(sys.argv[1])
protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
ping = x.XInternAtom(display, b"_NET_WM_PING", 0)
x.XSelectInput(display, root, 1 << 17)  # StructureNotifyMask: where the reply is sent
event = Event(type=33, window=window, message_type=protocols, format=32)
event.l[0], event.l[1], event.l[2] = ping, 4242, window
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
deadline = time.monotonic() + 3
while time.monotonic() < deadline:
    while x.XPending(display):
        reply = Event()
        x.XNextEvent(display, ctypes.byref(reply))
        if reply.type == 33 and reply.message_type == protocols and reply.l[0] == ping and reply.l[1] == 4242:
            sys.exit(0)
    time.sleep(0.01)
sys.exit(1)
PYEOF
}

ended_with_zero_before_the_scene_end() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "$1 did not end the program"; }
    local code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "$1 ended the program with code $code"
    [ $(($(now_ms) - started)) -lt 7000 ] || fail "$1 ended the program only after the scene"
    [ -s velmo-kept.vsv ] || fail "$1 left no kept game"
}

start_new_game
xdotool mousemove --window "$wid" 191 $((412 + top)) click 1  # Quick Save
answers_ping || fail "the window did not answer a ping during the scene"
[ $(($(now_ms) - started)) -lt 7000 ] || fail "the ping was answered only after the scene"
[ ! -e velmo.vsv ] || fail "Quick Save ran in the middle of the scene"
for _ in $(seq 200); do [ -s velmo.vsv ] && break; sleep 0.1; done
[ -s velmo.vsv ] || fail "Quick Save pressed during the scene never ran"
[ $(($(now_ms) - started)) -ge 8000 ] || fail "Quick Save ran before the scene was over"
kill "$pid"
wait "$pid" || fail "SIGTERM after the scene ended the program with an error"
echo "a press during the scene comes after it; a ping is answered in it"

start_new_game
"$close_box" "$wid"
ended_with_zero_before_the_scene_end "the close box"
echo "the close box ends the scene and the program, the game kept"

start_new_game
kill -s TERM "$pid"
ended_with_zero_before_the_scene_end "SIGTERM"
echo "SIGTERM ends the scene and the program, the game kept"
