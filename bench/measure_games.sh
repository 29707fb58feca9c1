#!/usr/bin/env bash
# Whether the real game grows over games, under a virtual X server: in a fresh game folder whose
# options start every game with 81 balls, GAMES games in a row, each begun with the Start button
# and ended at once at game over through the name dialog and the best-players dialog (Return in
# each), so that the game-over and table tunes play in every game. After each game: resident
# memory (VmRSS) and its anonymous part (RssAnon: the heap and the other private memory).
# Game music is off in the options (GAME_MUSIC=on leaves it on): after the dialogs the game plays
# on the track it drew for the game, and the five tracks' instruments differ by up to 2 MiB, which
# would hide what the games themselves keep (the hour of music in measure_music.sh measures the
# tracks). With LINGER=SECONDS a game of the options' own ball count, saved with Quick Save at
# the first start, is then taken up with Quick Load and left for that long, resident memory
# sampled every 30 seconds (with GAME_MUSIC=on: the music playing on, track after track).
# Usage: measure_games.sh BUILD_DIR RUNS RESULTS_FILE   (one JSON object per run is appended)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-1}
results=$(realpath -m "$3")
GAMES=${GAMES:-50}
GAME_MUSIC=${GAME_MUSIC:-off}
LINGER=${LINGER:-0}

# shellcheck source=virtual_desktop.sh
source "$(dirname "$0")/virtual_desktop.sh"
# shellcheck source=../tests/x11/picture_top.sh
source "$(dirname "$0")/../tests/x11/picture_top.sh"
measure_under_virtual_display "$0" "$@"

work=$VELMO_MEASURE_INSIDE
fail() { echo "measure_games: $*" >&2; exit 1; }
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
game_window() {
    timeout 10 xdotool search --sync --onlyvisible --name '^Velmo$' | head -n 1
}

for run in $(seq "$runs"); do
    folder=$work/games$run
    rm -rf "$folder"
    mkdir -p "$folder"
    cp -r "$build/game/." "$folder/"
    rm -f "$folder/velmo.dat" "$folder/velmot.dat" "$folder/velmo.vsv" "$folder/velmo-kept.vsv"
    cd "$folder"
    "$build/velmo" &
    pid=$!
    wid=$(game_window) || fail "the game window did not map"
    if [ "$LINGER" -gt 0 ]; then
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        sleep 1
        xdotool mousemove --window "$wid" 45 $((412 + $(picture_top "$HEIGHT"))) click 1  # Start
        sleep 1
        xdotool mousemove --window "$wid" 191 $((412 + $(picture_top "$HEIGHT"))) click 1  # Quick Save
        sleep 1
        [ -s velmo.vsv ] || fail "Quick Save saved nothing"
    fi
    stop "$pid"
    rm -f velmo-kept.vsv  # the game Quick Save saved: the games start idle
    [ -s velmo.dat ] || fail "the game wrote no options"
    # The initial ball count: the seventh number after the one-byte length, the 18 letters of
    # "VELMO_OPTIONS_FILE" and the version, all 32-bit little-endian.
    printf '\x51\0\0\0' | dd of=velmo.dat bs=1 seek=47 conv=notrunc status=none
    # Game music: the fourth number after the skin name.
    [ "$GAME_MUSIC" = on ] || printf '\0\0\0\0' | dd of=velmo.dat bs=1 seek=84 conv=notrunc status=none
    "$build/velmo" &
    pid=$!
    wid=$(game_window) || fail "the game window did not map"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    top=$(picture_top "$HEIGHT")
    sleep 1
    rss=() anon=()
    for _ in $(seq "$GAMES"); do
        xdotool mousemove --window "$wid" 45 $((412 + top)) click 1  # Start: the board fills
        sleep 1.2
        xdotool key Return  # the name dialog
        sleep 0.8
        xdotool key Return  # the best-players dialog
        sleep 0.8
        rss+=("$(status_kib "$pid" VmRSS)")
        anon+=("$(status_kib "$pid" RssAnon)")
    done
    [ -s velmot.dat ] || fail "no game reached the best-players table"
    linger=()
    [ "$LINGER" -eq 0 ] || xdotool mousemove --window "$wid" 264 $((412 + top)) click 1  # Quick Load
    for _ in $(seq $((LINGER / 30))); do
        sleep 30
        linger+=("$(status_kib "$pid" VmRSS)")
    done
    stop "$pid"
    join() { local IFS=,; echo "$*"; }
    echo "{\"run\": $run, \"rss_kib\": [$(join "${rss[@]}")], \"anon_kib\": [$(join "${anon[@]}")], \"linger_rss_kib\": [$(join "${linger[@]}")]}" |
        tee -a "$results"
done
