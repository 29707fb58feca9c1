# Sourced by the runs under a virtual X server. end_with_escape PID [WINDOW] presses Escape in
# the game and checks that the program then ends with code 0; the caller defines fail(). Without
# a WINDOW (a Wayland client, which has none on the X server) the key goes where the focus is.
end_with_escape() {
    kill -0 "$1" 2>/dev/null || fail "the program ended before Escape"
    # Without a window manager the key goes to whatever holds the focus (a window that just
    # opened or closed, such as the help window): focus the game again and repeat the key until
    # it has been seen.
    for _ in $(seq 5); do
        [ -z "${2:-}" ] || xdotool windowfocus --sync "$2" 2>/dev/null || true
        xdotool key Escape
        for _ in $(seq 20); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$1" 2>/dev/null || break
    done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1"
        fail "Escape did not end the program"
    fi
    local code=0
    wait "$1" || code=$?
    [ "$code" -eq 0 ] || fail "the program ended with code $code"
}
