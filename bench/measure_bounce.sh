#!/usr/bin/env bash
# A selected ball bouncing in the game window at its own size, maximised on a 1920x1080 screen
# and full screen on a 3840x2160 one, on X11 (Xvfb with openbox) and on Wayland (Weston on its
# X11 backend in Xvfb, the programs on Qt's Wayland plugin), beside the floor: the bare Qt
# window that repaints one cell of a smoothly scaled picture on the game's 50 ms clock, in the
# same state of the same screen. With BASE_BUILD set, the game built there too, in the same
# rounds. Each run, each platform and state, in a fresh game folder with music off:
#   - the bare window's CPU while its cell changes;
#   - the game's CPU idle before a game, in that state;
#   - F2, then the keys' cursor over the board and Space until a ball bounces; after SETTLE_S
#     seconds without a sound (the audio device may then be closed), the game's CPU while it
#     bounces, and how much of it the game's own thread and SDL's audio threads took; its peak
#     memory (VmHWM) then.
# CPU is the time the process's threads ran (their schedstat, in nanoseconds) over MEASURE_S
# seconds, in % of one core; a thread that ended meanwhile is not counted.
# Usage: [BASE_BUILD=DIR] measure_bounce.sh BUILD_DIR RUNS RESULTS_FILE
# (one JSON object per run, platform and state is appended)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
MEASURE_S=${MEASURE_S:-10}
SETTLE_S=${SETTLE_S:-11}
here=$(dirname "$(realpath "$0")")
# shellcheck source=virtual_desktop.sh
source "$here/virtual_desktop.sh"

# Outside: each screen under a virtual X server of its own, with a home of its own.
if [ -z "${VELMO_BOUNCE_SCREEN:-}" ]; then
    for program in "$build/velmo" "$build/bench/velmo_bare_window" "$build/bench/velmo_first_frame"; do
        [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 2; }
    done
    for tool in openbox wmctrl weston xdotool; do
        command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.txt)" >&2; exit 2; }
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for screen in 1920x1080 3840x2160; do
        mkdir -p "$work/$screen/config" "$work/$screen/runtime"
        chmod 700 "$work/$screen/runtime"
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$work/$screen" \
            XDG_CONFIG_HOME="$work/$screen/config" XDG_RUNTIME_DIR="$work/$screen/runtime" \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$work/$screen/runtime/no-session-bus" \
            SDL_AUDIODRIVER=dummy VELMO_BOUNCE_SCREEN="$screen" VELMO_BOUNCE_WORK="$work/$screen" \
            xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$0" "$@"
    done
    exit 0
fi

work=$VELMO_BOUNCE_WORK
screen=$VELMO_BOUNCE_SCREEN
watch=$build/bench/velmo_first_frame
fail() { echo "measure_bounce: $*" >&2; exit 1; }
grab() { xwd -root -silent | md5sum | cut -c1-32; }

# Each live thread of process $1: its id, "main", "audio" (SDL's) or "other", and the
# nanoseconds it has run.
threads() {
    local task kind
    for task in /proc/"$1"/task/*; do
        case "$(cat "$task/comm" 2>/dev/null)" in
            SDLAudio*) kind=audio ;;
            *) kind=other ;;
        esac
        [ "$task" != "/proc/$1/task/$1" ] || kind=main
        echo "${task##*/} $kind $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)"
    done
}
# "TOTAL MAIN AUDIO": % of one core that process $1, its main thread and SDL's audio threads
# use over MEASURE_S seconds; a thread that ended meanwhile is left out, one that started counts whole.
cpu_percent() {
    local before
    before=$(threads "$1")
    sleep "$MEASURE_S"
    awk -v s="$MEASURE_S" 'NR == FNR { had[$1] = $3; next }
        { ran = $3 - had[$1]; all += ran; by[$2] += ran }
        END { printf "%.3f %.3f %.3f\n", all / 1e7 / s, by["main"] / 1e7 / s, by["audio"] / 1e7 / s }' \
        <(echo "$before") <(threads "$1")
}
# Starts the program $@ on the current platform; sets pid once its frame is steady (or, for
# the bare window whose cell never rests, once it shows), and then a second more.
start() {
    local ms stable=500
    [ "${2:-}" != --bounce ] || stable=0
    if [ "$platform" = wayland ]; then
        read -r pid ms < <("$watch" --stable-ms "$stable" -- env -u DISPLAY QT_QPA_PLATFORM=wayland \
            WAYLAND_DISPLAY=velmo-bounce "$@") || fail "$1 showed no frame on Wayland"
    else
        read -r pid ms < <("$watch" --stable-ms "$stable" -- "$@") || fail "$1 showed no frame"
    fi
    [ -n "$ms" ] || fail "$1 showed no frame on $platform"
    sleep 1
}
# Puts the window titled $1 into $state: by the window manager on X11, by Weston's own keys
# for the focused window on Wayland.
set_state() {
    case "$platform/$state" in
        */1x) ;;
        x11/maximised) wmctrl -F -r "$1" -b add,maximized_vert,maximized_horz ;;
        x11/fullscreen) wmctrl -F -r "$1" -b add,fullscreen ;;
        wayland/maximised) xdotool key super+shift+m ;;
        wayland/fullscreen) xdotool key super+shift+f ;;
    esac
    sleep 1.5
}

fresh_folder() {  # folder build
    rm -rf "$1"
    mkdir -p "$1"
    cp -r "$2/game/." "$1/"
    rm -f "$1/velmo.dat" "$1/velmot.dat" "$1/velmo.vsv" "$1/velmo-kept.vsv"
}

# The game built in $1, in a fresh folder: sets idle and bounce ("TOTAL MAIN AUDIO" each) and
# hwm, its peak memory in KiB once it has bounced.
measure_game() {
    local folder=$work/game before
    fresh_folder "$folder" "$1"
    cd "$folder"
    # Options written at the first start; game music off is the fourth number after the skin name.
    start "$1/velmo"
    stop "$pid"
    printf '\0\0\0\0' | dd of=velmo.dat bs=1 seek=84 conv=notrunc status=none
    start "$1/velmo"
    set_state Velmo
    idle=$(cpu_percent "$pid")
    if [ "$platform" = x11 ]; then
        local wid
        wid=$(xdotool search --onlyvisible --name '^Velmo$' | head -n 1)
        xdotool windowactivate --sync "$wid" || fail "no game window"
    fi
    xdotool key F2
    sleep 1
    # The keys' cursor shows on the centre cell; from the top-left corner along the rows, each
    # row the other way, until Space selects a ball: the screen then keeps changing.
    xdotool key Down Up Up Up Up Left Left Left Left
    local moves=() row col
    for row in $(seq 0 8); do
        for col in $(seq 1 8); do moves+=("$([ $((row % 2)) = 0 ] && echo Right || echo Left)"); done
        moves+=(Down)
    done
    for step in $(seq 0 80); do
        xdotool key space
        sleep 0.3
        before=$(grab)
        sleep 0.15
        [ "$before" = "$(grab)" ] || break
        [ "$step" -lt 80 ] || fail "no ball bounced on $platform/$state"
        xdotool key "${moves[$step]}"
    done
    sleep "$SETTLE_S"
    bounce=$(cpu_percent "$pid")
    hwm=$(status_kib "$pid" VmHWM)
    stop "$pid"
    cd "$work"
}

start_platform() {
    if [ "$platform" = x11 ]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        desktop=$!
        sleep 1
    else
        printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$work/weston.ini"
        weston --backend=x11-backend.so --config="$work/weston.ini" --socket=velmo-bounce \
            --width="${screen%x*}" --height="${screen#*x}" --log="$work/weston.log" &
        desktop=$!
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/velmo-bounce" ] && break; sleep 0.1; done
        [ -S "$XDG_RUNTIME_DIR/velmo-bounce" ] || fail "weston did not start: $(cat "$work/weston.log")"
        sleep 1
    fi
}
stop_platform() {
    kill "$desktop" 2>/dev/null || true
    wait "$desktop" 2>/dev/null || true
}

if [ "$screen" = 1920x1080 ]; then states="1x maximised"; else states="fullscreen"; fi
cd "$work"
for run in $(seq "$runs"); do
    for platform in x11 wayland; do
        start_platform
        for state in $states; do
            start "$build/bench/velmo_bare_window" --bounce
            set_state "Bare window"
            read -r bare _ < <(cpu_percent "$pid")
            stop "$pid"
            measure_game "$build"
            game_hwm=$hwm
            read -r idle_cpu _ <<<"$idle"
            read -r bounce_cpu bounce_main bounce_audio <<<"$bounce"
            base=""
            if [ -n "${BASE_BUILD:-}" ]; then
                measure_game "$BASE_BUILD"
                read -r base_idle _ <<<"$idle"
                read -r base_bounce base_main base_audio <<<"$bounce"
                base=$(printf ', "base_idle_cpu_pct": %s, "base_bounce_cpu_pct": %s, "base_bounce_main_pct": %s, "base_bounce_audio_pct": %s, "base_hwm_kib": %s' \
                    "$base_idle" "$base_bounce" "$base_main" "$base_audio" "$hwm")
            fi
            printf '{"run": %d, "platform": "%s", "state": "%s", "screen": "%s", "bare_bounce_cpu_pct": %s, "idle_cpu_pct": %s, "bounce_cpu_pct": %s, "bounce_main_pct": %s, "bounce_audio_pct": %s, "hwm_kib": %s%s}\n' \
                "$run" "$platform" "$state" "$screen" "$bare" "$idle_cpu" "$bounce_cpu" \
                "$bounce_main" "$bounce_audio" "$game_hwm" "$base" | tee -a "$results"
        done
        stop_platform
    done
done
