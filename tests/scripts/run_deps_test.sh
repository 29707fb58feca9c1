#!/usr/bin/env bash
# scripts/deps over a fake dpkg-query and apt-get: which package states count as installed,
# which go to apt, and that apt waits for the locks another apt run holds.
# Usage: run_deps_test.sh <scripts/deps>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$work/scripts" "$work/bin"
cp "$1" "$work/scripts/deps"

# dpkg-query -W -f='${Status}' NAME, for a package in each state.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
case "$3" in
    done) printf 'install ok installed' ;;
    held) printf 'hold ok installed' ;;
    pending) printf 'install ok triggers-pending' ;;
    awaited) printf 'install ok triggers-awaited' ;;
    half) printf 'install ok half-configured' ;;
    unpacked) printf 'install ok unpacked' ;;
    *) echo "dpkg-query: no packages found matching $3" >&2; exit 1 ;;
esac
EOF
# apt-get records its arguments; while the file "locked" exists, another run holds the lists.
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
echo "\$*" >>"$work/apt.log"
case "\$*" in *update*)
    if [ -e "$work/locked" ]; then
        rm "$work/locked"
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
        exit 100
    fi
esac
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
printf '#!/bin/sh\n' >"$work/bin/sleep"
chmod +x "$work/bin"/*
deps() { PATH="$work/bin:$PATH" "$work/scripts/deps" >"$work/out" 2>&1; }

printf '# a comment\n\ndone\nheld\npending\nawaited\n' >"$work/scripts/packages.txt"
deps || fail "deps failed with everything there: $(cat "$work/out")"
[ ! -e "$work/apt.log" ] || fail "apt ran although nothing was missing: $(cat "$work/apt.log")"
echo "installed, held and with triggers to finish count as there"

printf 'done\npending\nhalf\nunpacked\nabsent\n' >"$work/scripts/packages.txt"
touch "$work/locked"
deps || fail "deps failed: $(cat "$work/out")"
expected="-o DPkg::Lock::Timeout=600 update
-o DPkg::Lock::Timeout=600 update
-o DPkg::Lock::Timeout=600 install -y --no-install-recommends half unpacked absent"
[ "$(cat "$work/apt.log")" = "$expected" ] || fail "apt ran as: $(cat "$work/apt.log")"
grep -q "^Waiting for another apt run" "$work/out" || fail "no word of the wait: $(cat "$work/out")"
echo "half-configured, unpacked and absent packages go to apt, which waits for held locks"
