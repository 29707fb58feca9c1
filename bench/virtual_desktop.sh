# Sourced by the measurements of the real program. measure_under_virtual_display SCRIPT ARGS...,
# outside, runs SCRIPT ARGS again under xvfb-run with a home of its own in VELMO_MEASURE_INSIDE
# and SDL's dummy audio device (no sound card here: the dummy device consumes the audio in real
# time, so the music is rendered as on a desktop); then ends with the run's code. Inside it
# returns at once. VELMO_MEASURE_SCREEN sets the screen (default 400x480x24).
# The figures are written with a decimal point in whatever language the game is measured.
export LC_NUMERIC=C

measure_under_virtual_display() {
    [ -z "${VELMO_MEASURE_INSIDE:-}" ] || return 0
    local code=0
    measure_work=$(mktemp -d)
    trap 'rm -rf "$measure_work"' EXIT
    local work=$measure_work
    mkdir -p "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime VELMO_MEASURE_INSIDE=$work \
        SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${VELMO_MEASURE_SCREEN:-400x480x24} -nolisten tcp" "$@" || code=$?
    exit "$code"
}

# The field $2 of /proc/$1/status, in KiB.
status_kib() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
# Ends process $1, which the first-frame watcher started: not the caller's child, so it is
# waited for by polling.
stop() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    kill -9 "$1" 2>/dev/null || true
}

# Waits for the window of the game with PID $1; sets wid and top, where the 430 rows of the
# picture begin (below the menu bar; a status line of 34 rows below them, where the build has
# one).
game_window() {
    wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$1" --name '^Velmo$' | head -n 1) ||
        fail "the game window did not map"
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$((HEIGHT - 430))
    [ "$top" -le 40 ] || top=$((top - 34))
}
