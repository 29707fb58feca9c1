#!/usr/bin/env bash
# The real game's resident memory while each game tune plays, under a virtual X server: each
# run, for each of the five tunes, a fresh game folder whose every game track is that tune,
# Start, and VmRSS (with its anonymous and file-backed parts) once the tune has played for
# PLAY_S seconds; with BASE_BUILD set, the game built there (an earlier commit) in turn.
# Usage: [BASE_BUILD=DIR] measure_tunes.sh BUILD_DIR RUNS RESULTS_FILE
# (one JSON object per run, tune and build is appended)
set -euo pipefail

build=$(realpath "$1")
runs=${2:-5}
results=$(realpath -m "$3")
base=${BASE_BUILD:+$(realpath "$BASE_BUILD")}
PLAY_S=${PLAY_S:-12}

# shellcheck source=virtual_desktop.sh
source "$(dirname "$0")/virtual_desktop.sh"
measure_under_virtual_display "$0" "$@"

work=$VELMO_MEASURE_INSIDE
fail() { echo "measure_tunes: $*" >&2; exit 1; }

# Tune $2 in the game of build $1, tagged $3.
measure() {
    local folder=$work/game pid wid top
    rm -rf "$folder" "${XDG_CONFIG_HOME:?}"/*
    mkdir -p "$folder"
    cp -r "$1/game/." "$folder/"
    cd "$folder"
    rm -f velmo.dat velmot.dat velmo.vsv velmo-kept.vsv
    for track in music1 music2 music3 music4 music5; do
        [ "$track" = "$2" ] || cp "midi/$2.mid" "midi/$track.mid"
    done
    "$1/velmo" </dev/null >/dev/null 2>&1 &
    pid=$!
    game_window "$pid"
    sleep 1
    xdotool mousemove --window "$wid" 45 $((412 + top)) click 1  # Start: the tune begins
    sleep "$PLAY_S"
    printf '{"run": %d, "build": "%s", "tune": "%s", "rss_kib": %s, "anon_kib": %s, "file_kib": %s}\n' \
        "$run" "$3" "$2" "$(status_kib "$pid" VmRSS)" "$(status_kib "$pid" RssAnon)" \
        "$(status_kib "$pid" RssFile)" | tee -a "$results"
    stop "$pid"
    cd "$work"
}

for run in $(seq "$runs"); do
    for tune in music1 music2 music3 music4 music5; do
        measure "$build" "$tune" new
        [ -z "$base" ] || measure "$base" "$tune" base
    done
done
