#!/usr/bin/env bash
# The tests that start the game, run as on a machine with no session bus where dbus-launch is
# installed: a dbus-launch that records its calls stands first on PATH (and, for root, over the
# fixed path the D-Bus library starts it from), and no bus address is set. Nothing they start
# may call it, and nothing they start may still run once they have ended.
# Usage: run_session_bus_test.sh <build folder>
set -euo pipefail

build=$(realpath "$1")
tests=$(dirname "$(realpath "$0")")/..
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ -z "${VELMO_BUS_INSIDE:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/bin"
    cat >"$work/bin/dbus-launch" <<RECORDER
#!/bin/sh
echo "dbus-launch \$*" >>"$work/calls"
exit 1
RECORDER
    chmod 755 "$work/bin/dbus-launch"
    : >"$work/calls"
    inside=(env -u DBUS_SESSION_BUS_ADDRESS PATH="$work/bin:$PATH" VELMO_BUS_INSIDE="$work" "$0" "$@")
    if [ "$(id -u)" -eq 0 ] && [ -e /usr/bin/dbus-launch ] && unshare -m true 2>/dev/null; then
        unshare -m sh -c 'mount --bind "$1/bin/dbus-launch" /usr/bin/dbus-launch && shift && exec "$@"' \
            sh "$work" "${inside[@]}"
    else
        "${inside[@]}"
    fi
    [ ! -s "$work/calls" ] || fail "the tests called dbus-launch: $(cat "$work/calls")"
    echo "nothing called dbus-launch"
    exit 0
fi

work=$VELMO_BUS_INSIDE
mark=$(basename "$work")
run() {
    echo "--- $1"
    VELMO_BUS_MARK=$mark "$@" >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "$1 failed"; }
}
run "$tests/e2e/run_command_line.sh" "$build/velmo"
run "$tests/e2e/run_e2e.sh" "$build/velmo" "$build/game"
if [ -x "$build/adapters/qt/velmo_close_box" ]; then
    run "$tests/e2e/run_kept_game.sh" "$build/velmo" "$build/game" "$build/adapters/qt/velmo_close_box"
fi
if command -v weston >/dev/null; then
    run "$tests/wayland/run_wayland_test.sh" "$build/velmo" "$build/tools/snapshot/velmo_snapshot" \
        "$build/game"
fi
if [ -d "$build/packaging" ]; then
    run "$tests/install/run_install_test.sh" "$build"
fi

# What the runs started carries their mark in its environment.
left=
for environ in /proc/[0-9]*/environ; do
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "VELMO_BUS_MARK=$mark"; then
        pid=${environ#/proc/}
        left+=" ${pid%/environ}:$({ tr '\0' ' ' <"/proc/${pid%/environ}/cmdline"; } 2>/dev/null)"
    fi
done
[ -z "$left" ] || fail "still running after the tests:$left"
echo "nothing the tests started outlives them"
