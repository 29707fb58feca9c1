#!/usr/bin/env bash
# The game tried as a new player would, with crowded tunes in place of its own in a copy of
# its folder (a flood of "GM system on" messages, a flood of note-ons, both at the first tick):
# a new game (F2), another one over it (F2, Yes), then the help (F1). Prints one JSON object:
# the milliseconds from F1 to the help window on the screen, and from F2 to the question.
# Usage: try_crowded_tunes.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
if [ -z "${VELMO_TRY_INSIDE:-}" ]; then
    work=$(mktemp -d)
    trap 'kill $(cat "$work/pid" 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT
    mkdir -p "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    # No sound card here: SDL's dummy device consumes the audio in real time.
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime VELMO_TRY_INSIDE=$work \
        SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" "$0" "$@"
    exit $?
fi
work=$VELMO_TRY_INSIDE
game=$work/game
mkdir -p "$game"
cp -r "$build/game/." "$game/"
python3 - "$game/midi" <<'EOF'
import struct, sys
def tune(event, first, size=4 * 1024 * 1024 - 64):
    body = first + event * ((size - 40 - len(first)) // len(event)) + b"\x81\x70\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(body)) + body
system_on = tune(b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7", b"")
note_on = tune(b"\x00\x3c\x40", b"\x00\x90\x3c\x40")
for i, name in enumerate(["music1", "music2", "music3", "music4", "music5", "gameover", "table"]):
    open(f"{sys.argv[1]}/{name}.mid", "wb").write(system_on if i % 2 == 0 else note_on)
EOF
now_ms() { date +%s%3N; }
# Waits up to 60 s for a visible window named $1, looking every 10 ms (xdotool's own --sync
# looks every half second), and prints its id.
await_window() {
    local deadline=$(($(now_ms) + 60000)) found
    while [ "$(now_ms)" -lt "$deadline" ]; do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.01
    done
    return 1
}
cd "$game"
"$build/velmo" &
echo $! > "$work/pid"
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Velmo$' | head -n 1)
xdotool windowfocus --sync "$wid"
xdotool key F2
sleep 2
start=$(now_ms)
xdotool key F2
question=$(await_window '^Attention$')
asked=$(($(now_ms) - start))
xdotool windowfocus --sync "$question"
xdotool key Return  # Yes
sleep 1
xdotool windowfocus --sync "$wid"
start=$(now_ms)
xdotool key F1
await_window '^Velmo Help$' >/dev/null
helped=$(($(now_ms) - start))
echo "{\"question_ms\": $asked, \"help_ms\": $helped}"
