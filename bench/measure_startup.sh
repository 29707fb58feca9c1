#!/usr/bin/env bash
# Start-up, memory and idle cost of the real game under a virtual X server, beside a bare Qt
# window that shows one picture (the floor Qt sets). Each run, in a fresh game folder:
#   - exec to the first complete frame, for the bare window, for the bare window with a menu bar
#     (text needs the font system, which a lone picture does not) and for the game: velmo_first_frame
#     takes screenshots of the root window until the picture is no longer the empty screen and
#     has stayed the same for STABLE_MS milliseconds; the time is that of the first screenshot
#     showing it;
#   - peak memory (VmHWM) of the bare window with a menu bar and of the game a second after their
#     first frames; resident memory before the first game (VmRSS), CPU over IDLE_S seconds idle;
#   - Start (game music on, as the default options have it): memory (with its anonymous and its
#     file-backed part, the libraries) and CPU with music playing; with BASE_BUILD set, the same
#     for the game built there (an earlier commit), side by side in each run;
#   - again with game music off in the options: Quick Save, the first ball of the saved board
#     selected, CPU over IDLE_S seconds while it bounces; then, REST_S seconds after the last
#     sound, SDL's audio threads alive, whether FluidSynth is mapped and the peak memory.
# CPU is utime + stime of /proc/PID/stat over the interval, in % of one core.
# Usage: [BASE_BUILD=DIR] measure_startup.sh BUILD_DIR RUNS RESULTS_FILE
# (one JSON object per run is appended)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
STABLE_MS=${STABLE_MS:-500}
IDLE_S=${IDLE_S:-10}
REST_S=${REST_S:-13}

# shellcheck source=virtual_desktop.sh
source "$(dirname "$0")/virtual_desktop.sh"
# shellcheck source=../tests/x11/picture_top.sh
source "$(dirname "$0")/../tests/x11/picture_top.sh"
measure_under_virtual_display "$0" "$@"

work=$VELMO_MEASURE_INSIDE
velmo=$build/velmo
bare=$build/bench/velmo_bare_window
watch=$build/bench/velmo_first_frame
for program in "$velmo" "$bare" "$watch"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 2; }
done
ticks_per_s=$(getconf CLK_TCK)

fail() { echo "measure_startup: $*" >&2; exit 1; }
grab() { xwd -root -silent | md5sum | cut -c1-32; }

# Starts the program $@ and prints "PID MILLISECONDS" to its first complete frame.
first_frame() {
    "$watch" --stable-ms "$STABLE_MS" -- "$@" || fail "$1 showed no stable frame"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# % of one core that process $1 uses over IDLE_S seconds.
cpu_percent() {
    local before after
    before=$(cpu_ticks "$1")
    sleep "$IDLE_S"
    after=$(cpu_ticks "$1")
    awk -v t="$((after - before))" -v hz="$ticks_per_s" -v s="$IDLE_S" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
# SDL's audio threads of process $1.
audio_threads() {
    cat /proc/"$1"/task/*/comm 2>/dev/null | grep -c '^SDLAudio' || true
}
# Kibibytes of /proc/PID/status field $2.


# The game window and the height of its menu bar above the 430 client rows of the picture, with
# a status line of $1 pixels below them (the base build has none).
window_top() {
    local wid
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Velmo$' | head -n 1) ||
        fail "the game window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$wid $((HEIGHT - 430 - ${1:-$STATUS_LINE_HEIGHT}))"
}
click() {  # window, menu height, client x, client y
    xdotool mousemove --window "$1" "$3" $(($4 + $2)) click 1
}

# The first cell of the quick-saved board that holds a ball, as "col row": the record is a
# one-byte length and "VELMO_SAVE_FILE", the version, five numbers, then board and mark of each
# cell row by row, all 32-bit little-endian.
first_ball() {
    od -An -v -t d4 -j 40 -N 648 "$1" | tr -s ' ' '\n' | grep -v '^$' |
        awk 'NR % 2 == 1 { cell = (NR - 1) / 2; if ($1 >= 0 && $1 <= 6) { print cell % 9, int(cell / 9); exit } }'
}

fresh_folder() {  # folder [build]
    rm -rf "$1"
    mkdir -p "$1"
    cp -r "${2:-$build}/game/." "$1/"
    rm -f "$1/velmo.dat" "$1/velmot.dat" "$1/velmo.vsv" "$1/velmo-kept.vsv"
}

# Starts a game with music in the running program $pid, or with none in the program $1 started
# in the current folder; sets music_cpu, music_hwm, music_rss, music_anon and music_file, and
# leaves the game running as $pid.
measure_music() {
    if [ -n "$1" ]; then
        read -r pid _ < <(first_frame "$1") && [ -n "$pid" ] || fail "no game frame"
    fi
    local line=$STATUS_LINE_HEIGHT
    [ -n "${BASE_BUILD:-}" ] && [ "$1" = "$BASE_BUILD/velmo" ] && line=0
    read -r wid top < <(window_top "$line")
    click "$wid" "$top" 45 412  # Start: the game music begins
    sleep 2
    music_cpu=$(cpu_percent "$pid")
    music_hwm=$(status_kib "$pid" VmHWM)
    music_rss=$(status_kib "$pid" VmRSS)
    music_anon=$(status_kib "$pid" RssAnon)
    music_file=$(status_kib "$pid" RssFile)
}

for run in $(seq "$runs"); do
    cd "$work"
    read -r pid bare_ms < <(first_frame "$bare") && [ -n "$bare_ms" ] || fail "no bare window frame"
    stop "$pid"
    read -r pid menu_ms < <(first_frame "$bare" --menu) && [ -n "$menu_ms" ] || fail "no menu window frame"
    sleep 1
    menu_hwm=$(status_kib "$pid" VmHWM)
    stop "$pid"

    game=$work/game$run
    fresh_folder "$game"
    cd "$game"
    read -r pid velmo_ms < <(first_frame "$velmo") && [ -n "$velmo_ms" ] || fail "no game frame"
    sleep 1
    idle_hwm=$(status_kib "$pid" VmHWM)
    idle_rss=$(status_kib "$pid" VmRSS)
    idle_cpu=$(cpu_percent "$pid")

    measure_music ""
    stop "$pid"
    base=""
    if [ -n "${BASE_BUILD:-}" ]; then
        fresh_folder "$work/base$run" "$BASE_BUILD"
        (cd "$work/base$run" && measure_music "$BASE_BUILD/velmo" &&
            stop "$pid" &&
            printf ', "base_music_cpu_pct": %s, "base_music_hwm_kib": %s, "base_music_rss_kib": %s, "base_music_anon_kib": %s, "base_music_file_kib": %s' \
                "$music_cpu" "$music_hwm" "$music_rss" "$music_anon" "$music_file") > "$work/base.json" ||
            fail "the base build's game did not play"
        base=$(cat "$work/base.json")
    fi

    # The same folder with game music off (the fourth number after the skin name), starting idle:
    # the game the music ran in was kept when it was stopped.
    rm -f velmo-kept.vsv
    printf '\0\0\0\0' | dd of=velmo.dat bs=1 seek=84 conv=notrunc status=none
    read -r pid _ < <(first_frame "$velmo") && [ -n "$pid" ] || fail "no game frame"
    read -r wid top < <(window_top)
    click "$wid" "$top" 45 412
    sleep 1
    click "$wid" "$top" 191 412  # Quick Save
    for _ in $(seq 50); do [ -s velmo.vsv ] && break; sleep 0.1; done
    read -r col row < <(first_ball velmo.vsv) || fail "no ball on the saved board"
    click "$wid" "$top" $((11 + 40 * col + 20)) $((34 + 40 * row + 20))
    sound_at=$(date +%s)
    sleep 1
    [ "$(grab)" != "$(sleep 0.15; grab)" ] || fail "the selected ball does not bounce"
    bounce_cpu=$(cpu_percent "$pid")
    sleep $((REST_S - ($(date +%s) - sound_at) > 0 ? REST_S - ($(date +%s) - sound_at) : 0))
    rest_threads=$(audio_threads "$pid")
    off_fluidsynth=$(grep -c 'libfluidsynth' "/proc/$pid/maps" || true)
    off_hwm=$(status_kib "$pid" VmHWM)
    stop "$pid"

    line=$(printf '{"run": %d, "bare_first_frame_ms": %s, "menu_first_frame_ms": %s, "menu_hwm_kib": %s, "velmo_first_frame_ms": %s, "idle_hwm_kib": %s, "idle_rss_kib": %s, "idle_cpu_pct": %s, "bounce_cpu_pct": %s, "rest_audio_threads": %s, "music_off_fluidsynth_maps": %s, "music_off_hwm_kib": %s, "music_hwm_kib": %s, "music_rss_kib": %s, "music_anon_kib": %s, "music_file_kib": %s, "music_cpu_pct": %s%s}' \
        "$run" "$bare_ms" "$menu_ms" "$menu_hwm" "$velmo_ms" "$idle_hwm" "$idle_rss" "$idle_cpu" "$bounce_cpu" "$rest_threads" "$off_fluidsynth" "$off_hwm" "$music_hwm" "$music_rss" "$music_anon" "$music_file" "$music_cpu" "$base")
    echo "$line" | tee -a "$results"
done
