# Sourced by the runs under a virtual X server. run_under_virtual_display DATA SCRIPT ARGS...,
# outside, runs SCRIPT ARGS again under xvfb-run with VELMO_E2E_INSIDE set to a fresh folder that
# holds a home of its own and, in game/, the build's game folder DATA without the files that
# playing there writes; then ends with the run's code. Inside it returns at once. The screen is
# 1024 by 768 unless VELMO_E2E_SCREEN says another, as xvfb-run's "WIDTHxHEIGHTxDEPTH".
run_under_virtual_display() {
    [ -z "${VELMO_E2E_INSIDE:-}" ] || return 0
    local data=$1
    shift
    virtual_work=$(mktemp -d)
    trap 'rm -rf "$virtual_work"' EXIT
    mkdir -p "$virtual_work/game" "$virtual_work/config" "$virtual_work/runtime"
    chmod 700 "$virtual_work/runtime"
    cp -r "$data"/. "$virtual_work/game/"
    rm -f "$virtual_work/game/velmo.dat" "$virtual_work/game/velmot.dat" \
        "$virtual_work/game/velmo.vsv" "$virtual_work/game/velmo-kept.vsv"
    local code=0
    # X11 alone, and a session bus that is not there: nothing may start one for the game.
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$virtual_work" \
        XDG_CONFIG_HOME="$virtual_work/config" XDG_RUNTIME_DIR="$virtual_work/runtime" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$virtual_work/runtime/no-session-bus" \
        VELMO_E2E_INSIDE="$virtual_work" xvfb-run -a -s "-screen 0 ${VELMO_E2E_SCREEN:-1024x768x24}" "$@" || code=$?
    exit "$code"
}
