#!/usr/bin/env bash
# A selected ball bouncing in the game window at its own size, maximised on a 1920x1080 screen
# and full screen on a 3840x2160 one, on X11 (Xvfb with openbox) and on Wayland (Weston on its
# X11 backend in Xvfb, the programs on Qt's Wayland plugin), beside the floor: the bare Qt
# window with a menu bar and a status line that repaints one cell of a smoothly scaled picture
# on the game's 50 ms clock at the game's bounce delay, in the same state of the same screen.
# With BASE_BUILD set, the game built there too. Each program has a virtual screen, a desktop
# and a home of its own, so that none covers, wakes or slows another's windows, and all of them
# are measured over the same seconds: whatever else the machine does then weighs on each alike.
# Each run, each platform and state, each game in a fresh game folder with music off:
#   - the game's CPU idle before a game, in that state;
#   - F2, then the keys' cursor over the board and Space until a ball bounces; after SETTLE_S
#     seconds without a sound (the audio device may then be closed), the CPU of the game's
#     process and of the bare window's over the same MEASURE_S seconds, how much of the game's
#     the game's own thread and SDL's audio threads took; the game's peak memory (VmHWM) then.
# While they bounce, the programs all run on one core (PIN_CPU, by default the last).
# CPU is the time the process's threads ran (their schedstat, in nanoseconds, read every
# second, so that a thread that ends counts until its last reading and one that starts counts
# whole), in % of one core.
# Usage: [BASE_BUILD=DIR] [PLATFORMS="x11 wayland"] [SCREENS="1920x1080 3840x2160"]
#        [STATES="1x maximised fullscreen"] measure_bounce.sh BUILD_DIR RUNS RESULTS_FILE
# (one JSON object per run, platform and state is appended; a screen measures the states it
# shows: 1x and maximised at 1920x1080, full screen at 3840x2160)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
[ -z "${BASE_BUILD:-}" ] || BASE_BUILD=$(realpath "$BASE_BUILD")
MEASURE_S=${MEASURE_S:-30}
IDLE_S=${IDLE_S:-10}
PIN_CPU=${PIN_CPU:-$(($(nproc) - 1))}
SETTLE_S=${SETTLE_S:-11}
here=$(dirname "$(realpath "$0")")
# shellcheck source=virtual_desktop.sh
source "$here/virtual_desktop.sh"

for program in "$build/velmo" "$build/bench/velmo_bare_window" "$build/bench/velmo_first_frame"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 2; }
done
for tool in Xvfb openbox wmctrl weston xdotool xwd taskset; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.txt)" >&2; exit 2; }
done
work=$(mktemp -d)
desks=()
trap 'for d in "${desks[@]}"; do kill "$d" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "measure_bounce: $*" >&2; exit 1; }
# No sound card here: SDL's dummy device consumes the audio in real time, as a desktop's would.
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

# A desk: a virtual X server of the screen's size, with the platform's desktop on it, and a
# home. `open_desk NAME` starts one; `desk NAME` makes it the one the next commands run on.
open_desk() {
    local dir=$work/$1
    rm -rf "$dir"
    mkdir -p "$dir/config" "$dir/runtime"
    chmod 700 "$dir/runtime"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    desks+=($!)
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    [ -s "$dir/display" ] || fail "no X server: $(cat "$dir/xvfb.log")"
    desk "$1"
    if [ "$platform" = x11 ]; then
        openbox --sm-disable >"$dir/openbox.log" 2>&1 &
        desks+=($!)
        sleep 1
    else
        printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$dir/weston.ini"
        weston --backend=x11-backend.so --config="$dir/weston.ini" --socket=velmo-bounce \
            --width="${screen%x*}" --height="${screen#*x}" --log="$dir/weston.log" &
        desks+=($!)
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/velmo-bounce" ] && break; sleep 0.1; done
        [ -S "$XDG_RUNTIME_DIR/velmo-bounce" ] || fail "weston did not start: $(cat "$dir/weston.log")"
        sleep 1
    fi
}
desk() {
    local dir=$work/$1 display
    display=$(head -n 1 "$dir/display")
    export DISPLAY=":$display" HOME=$dir XDG_CONFIG_HOME=$dir/config \
        XDG_RUNTIME_DIR=$dir/runtime DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/runtime/no-session-bus"
}
close_desks() {
    local d
    for d in "${desks[@]}"; do kill "$d" 2>/dev/null || true; done
    for d in "${desks[@]}"; do wait "$d" 2>/dev/null || true; done
    desks=()
}

grab() { xwd -root -silent | md5sum | cut -c1-32; }

# Starts the program $@ on the current desk; sets pid once its frame is steady (or, for the
# bare window whose cell never rests, once it shows), and then a second more.
start() {
    local ms stable=500
    [ "${2:-}" != --bounce ] || stable=0
    if [ "$platform" = wayland ]; then
        read -r pid ms < <("$build/bench/velmo_first_frame" --stable-ms "$stable" -- env -u DISPLAY \
            QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmo-bounce "$@") || fail "$1 showed no frame on Wayland"
    else
        read -r pid ms < <("$build/bench/velmo_first_frame" --stable-ms "$stable" -- "$@") ||
            fail "$1 showed no frame"
    fi
    [ -n "$ms" ] || fail "$1 showed no frame on $platform"
    sleep 1
}
# Puts the window titled $1 on the current desk into $state: by the window manager on X11, by
# Weston's own keys for the focused window on Wayland.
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

# Each live thread of the processes $@: "PID TID KIND NANOSECONDS", KIND "main", "audio"
# (SDL's) or "other".
threads() {
    local p task kind
    for p in "$@"; do
        for task in /proc/"$p"/task/*; do
            case "$(cat "$task/comm" 2>/dev/null)" in
                SDLAudio*) kind=audio ;;
                *) kind=other ;;
            esac
            [ "$task" != "/proc/$p/task/$p" ] || kind=main
            echo "$p ${task##*/} $kind $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)"
        done
    done
}
# "PID TOTAL MAIN AUDIO" for each of the processes $@ over the same $1 seconds, in % of one
# core: each thread from its first reading (or its start) to its last.
cpu_percent() {
    local seconds=$1 readings=$work/readings
    shift
    : >"$readings"
    threads "$@" | sed 's/^/0 /' >>"$readings"
    for i in $(seq "$seconds"); do
        sleep 1
        threads "$@" | sed "s/^/$i /" >>"$readings"
    done
    awk -v s="$seconds" '
        { key = $2 " " $3; if (!(key in first)) { first[key] = ($1 == 0 ? $5 : 0); kind[key] = $4 }
          last[key] = $5 }
        END { for (key in first) { split(key, k, " "); ran = last[key] - first[key]
                                   all[k[1]] += ran; by[k[1] " " kind[key]] += ran }
              for (p in all) printf "%s %.4f %.4f %.4f\n", p, all[p] / 1e7 / s,
                  by[p " main"] / 1e7 / s, by[p " audio"] / 1e7 / s }' "$readings"
}
fresh_folder() {  # folder build
    rm -rf "$1"
    mkdir -p "$1"
    cp -r "$2/game/." "$1/"
    rm -f "$1/velmo.dat" "$1/velmot.dat" "$1/velmo.vsv" "$1/velmo-kept.vsv"
}

# The game built in $2 on the desk $1, in a fresh folder with music off, in $state: sets
# game_pid[$1].
open_game() {
    local folder=$work/$1/game
    desk "$1"
    fresh_folder "$folder" "$2"
    cd "$folder"
    # Options written at the first start; game music off is the fourth number after the skin name.
    start "$2/velmo"
    stop "$pid"
    printf '\0\0\0\0' | dd of=velmo.dat bs=1 seek=84 conv=notrunc status=none
    start "$2/velmo"
    set_state Velmo
    game_pid[$1]=$pid
    cd "$work"
}
# F2 in the game on the desk $1, then the keys' cursor over the board and Space until a ball
# bounces: the desk's screen then keeps changing.
start_bounce() {
    local before step
    desk "$1"
    if [ "$platform" = x11 ]; then
        local wid
        wid=$(xdotool search --onlyvisible --name '^Velmo$' | head -n 1)
        xdotool windowactivate --sync "$wid" || fail "no game window"
    fi
    xdotool key F2
    sleep 1
    # The keys' cursor shows on the centre cell; from the top-left corner along the rows, each
    # row the other way.
    xdotool key Down Up Up Up Up Left Left Left Left
    local moves=() row
    for row in $(seq 0 8); do
        for _ in $(seq 1 8); do moves+=("$([ $((row % 2)) = 0 ] && echo Right || echo Left)"); done
        moves+=(Down)
    done
    for step in $(seq 0 80); do
        xdotool key space
        sleep 0.3
        before=$(grab)
        sleep 0.15
        [ "$before" = "$(grab)" ] || return 0
        xdotool key "${moves[$step]}"
    done
    fail "no ball bounced on $platform/$state"
}

declare -A game_pid
measure_state() {
    local games=(game) line p total main audio bare_pid bare bare_main base=""
    [ -z "${BASE_BUILD:-}" ] || games+=(base)
    open_desk bare
    start "$build/bench/velmo_bare_window" --bounce
    bare_pid=$pid
    set_state "Bare window"
    open_desk game
    open_game game "$build"
    if [ -n "${BASE_BUILD:-}" ]; then
        open_desk base
        open_game base "$BASE_BUILD"
    fi
    declare -A idle cpu
    while read -r p total _; do idle[$p]=$total; done < <(cpu_percent "$IDLE_S" "${game_pid[@]}")
    for g in "${games[@]}"; do start_bounce "$g"; done
    # On one core, the programs share what the machine's other work leaves of it.
    for p in "$bare_pid" "${game_pid[@]}"; do taskset -a -cp "$PIN_CPU" "$p" >/dev/null; done
    sleep "$SETTLE_S"
    while read -r line; do cpu[${line%% *}]=${line#* }; done < <(cpu_percent "$MEASURE_S" "$bare_pid" "${game_pid[@]}")
    read -r bare bare_main _ <<<"${cpu[$bare_pid]}"
    if [ -n "${BASE_BUILD:-}" ]; then
        p=${game_pid[base]}
        read -r total main audio <<<"${cpu[$p]}"
        base=$(printf ', "base_idle_cpu_pct": %s, "base_bounce_cpu_pct": %s, "base_bounce_main_pct": %s, "base_bounce_audio_pct": %s, "base_hwm_kib": %s' \
            "${idle[$p]}" "$total" "$main" "$audio" "$(status_kib "$p" VmHWM)")
    fi
    read -r total main audio <<<"${cpu[${game_pid[game]}]}"
    printf '{"run": %d, "platform": "%s", "state": "%s", "screen": "%s", "bare_bounce_cpu_pct": %s, "bare_bounce_main_pct": %s, "idle_cpu_pct": %s, "bounce_cpu_pct": %s, "bounce_main_pct": %s, "bounce_audio_pct": %s, "hwm_kib": %s%s}\n' \
        "$run" "$platform" "$state" "$screen" "$bare" "$bare_main" "${idle[${game_pid[game]}]}" "$total" "$main" \
        "$audio" "$(status_kib "${game_pid[game]}" VmHWM)" "$base" | tee -a "$results"
    for p in "$bare_pid" "${game_pid[@]}"; do stop "$p"; done
    close_desks
}

for run in $(seq "$runs"); do
    for screen in ${SCREENS:-1920x1080 3840x2160}; do
        if [ "$screen" = 3840x2160 ]; then shown="fullscreen"; else shown="1x maximised"; fi
        for platform in ${PLATFORMS:-x11 wayland}; do
            for state in $shown; do
                [[ " ${STATES:-1x maximised fullscreen} " == *" $state "* ]] || continue
                measure_state
            done
        done
    done
done
