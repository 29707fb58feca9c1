# Sourced by the runs under a virtual X server. answer_box PID CAPTION waits for a message box
# of process PID with that caption, presses Return in it and waits until it has closed; the
# caller defines fail().
answer_box() {
    local box
    box=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$1" --name "^$2\$" | head -n 1) ||
        fail "no \"$2\" box appeared"
    # Without a window manager the key goes to whatever holds the focus: focus the box and
    # repeat the key until the box is gone.
    for _ in $(seq 5); do
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return
        for _ in $(seq 20); do
            xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | grep -qx "$box" || return 0
            sleep 0.1
        done
    done
    fail "Return did not close the \"$2\" box"
}
