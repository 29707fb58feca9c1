#!/usr/bin/env bash
# The program's command line and its start without a window system, run with no display at
# all: --help, -h and --version answer; an unknown option is a usage error; a start that cannot
# reach a display says so on one line and ends with 1 before it makes any folder; a start that
# cannot make any folder ready says so on standard error (with a terminal, that is all).
# Usage: run_command_line.sh <velmo executable>
set -euo pipefail

velmo=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/start"
# A session bus that is not there: nothing may start one for the game.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
cd "$work/start"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A desktop-less shell: no display of any kind, a home and data folder of the test's own.
bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        HOME="$work/home" XDG_DATA_HOME="$work/data" "$@"
}
# Runs velmo with the given arguments and the variables in $with; sets out, err and code.
with=
run() {
    code=0
    # shellcheck disable=SC2086 # $with holds NAME=value words
    bare $with "$velmo" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
nothing_made() {
    [ ! -e "$work/data" ] || fail "$1: $work/data was made"
    local made
    made=$(find "$work/home" "$work/start" -mindepth 1)
    [ -z "$made" ] || fail "$1: files were made: $made"
}
one_line() { [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$1: more than one line: $err"; }

for help in -h --help; do
    run "$help"
    [ "$code" -eq 0 ] || fail "$help ended with $code: $err"
    [[ "$out" == "Usage: velmo "* ]] || fail "$help printed: $out"
    [ -z "$err" ] || fail "$help wrote to standard error: $err"
done
run --bogus --help
[ "$code" -eq 0 ] && [[ "$out" == "Usage: velmo "* ]] || fail "--help after --bogus: $code $out"
run --version
[ "$code" -eq 0 ] && [ "$out" = "velmo 1.0" ] || fail "--version: $code $out"
echo "--help, -h and --version answer without a display"

run --bogus
[ "$code" -eq 2 ] || fail "--bogus ended with $code"
[ "$(head -n 1 "$work/err")" = "velmo: unknown option '--bogus'" ] || fail "--bogus said: $err"
grep -q '^Usage: velmo ' "$work/err" || fail "--bogus gave no usage"
[ -z "$out" ] || fail "--bogus wrote to standard output"
run -platform
[ "$code" -eq 2 ] && [[ "$err" == "velmo: option '-platform' needs a value"* ]] || fail "-platform: $err"
nothing_made "the usage errors"
echo "an unknown option is refused with the usage and code 2"

run
[ "$code" -eq 1 ] || fail "without a display the program ended with $code: $err"
one_line "no display"
[ "$err" = 'velmo: cannot open the game window: no X display is set (DISPLAY is empty)' ] ||
    fail "no display: $err"
nothing_made "no display"
with=DISPLAY=:97
run --game-folder "$work/data/chosen"
[ "$code" -eq 1 ] && [ "$err" = 'velmo: cannot open the game window: the X display ":97" cannot be reached' ] ||
    fail "a display that is not there: $code $err"
nothing_made "a display that is not there"
run -display :98 --game-folder "$work/data/chosen"
[ "$code" -eq 1 ] && [[ "$err" == *'the X display ":98" cannot be reached' ]] || fail "-display :98: $err"
run --platform bogus
[ "$code" -eq 1 ] && [ "$err" = 'velmo: cannot open the game window: Qt has no platform "bogus"' ] ||
    fail "--platform bogus: $code $err"
with=QT_QPA_PLATFORM=bogus
run
[ "$code" -eq 1 ] && [[ "$err" == *'"bogus"' ]] || fail "QT_QPA_PLATFORM=bogus: $code $err"
with=
nothing_made "Qt's options"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_DATA_HOME HOME="$work/home" \
    DISPLAY=:97 "$velmo" </dev/null >/dev/null 2>&1 && fail "a start without a display went on"
nothing_made "the default data folder"
echo "without a display: one line naming it, code 1, nothing made"

# With a terminal, a start that can make no folder ready says why on standard error only.
code=0
mkdir -m 700 "$work/runtime"
env -u XDG_DATA_HOME -u HOME QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    script -qec "\"$velmo\" 2>\"$work/err\"" /dev/null >/dev/null || code=$?
err=$(cat "$work/err")
[ "$code" -eq 1 ] || fail "without a home the program ended with $code"
[ "$err" = "velmo: no folder for the game's files: neither XDG_DATA_HOME nor HOME is set" ] ||
    fail "without a home: $err"
echo "without a home: one line on the terminal's standard error, code 1"
