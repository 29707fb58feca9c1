#!/usr/bin/env bash
# The build's include check over small trees of its own: each row plants one include and says
# whether the check lets it pass. A nested file belongs to the folder it lies in; an include is
# judged by the file it names, `..` resolved.
# Usage: run_include_check_test.sh <cmake/CheckCoreIncludes.cmake>
set -euo pipefail
check=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# verdict FILE LINE: "passes" or "fails" for a tree of a few headers with LINE planted in FILE.
verdict() {
    local root=$work/tree
    rm -rf "$root"
    mkdir -p "$root/platform" "$root/game" "$root/ui" "$root/app" "$root/adapters/qt"
    echo '#pragma once' >"$root/platform/Media.h"
    echo '#include "platform/Media.h"' >"$root/game/Turn.h"
    echo '#include "game/Turn.h"' >"$root/ui/Layout.h"
    echo '#include "ui/Layout.h"' >"$root/app/GameDialog.h"
    echo '#include "app/GameDialog.h"' >"$root/adapters/qt/QtGameWindow.h"
    mkdir -p "$(dirname "$root/$1")"
    printf '%s\n' "$2" >>"$root/$1"
    if cmake -DROOT="$root" -P "$check" >/dev/null 2>&1; then echo passes; else echo fails; fi
}

while IFS='|' read -r file line expected; do
    [ -n "$file" ] || continue
    got=$(verdict "$file" "$line")
    [ "$got" = "$expected" ] || fail "$file with '$line' $got, expected: $expected"
done <<'EOF_ROWS'
game/Turn.h|#include "platform/Media.h"|passes
game/Turn.h|#include "Turn.h"|passes
game/Turn.h|#include <sys/stat.h>|passes
game/Turn.h|#include "ui/Layout.h"|fails
game/Turn.h|#include "../ui/Layout.h"|fails
game/Turn.h|#include "./../ui/Layout.h"|fails
game/Turn.h|#include "platform/../ui/Layout.h"|fails
game/Turn.h|#include "../platform/Media.h"|passes
game/Turn.h|#include <QWidget>|fails
ui/Layout.h|#include "../game/Turn.h"|passes
ui/board/Cells.h|#include "app/GameDialog.h"|fails
ui/board/Cells.h|#include "../../app/GameDialog.h"|fails
ui/board/Cells.h|#include "../Layout.h"|passes
ui/board/Cells.h|#include "game/Turn.h"|passes
ui/board/Cells.h|#include <QWidget>|fails
app/GameDialog.h|#include "adapters/qt/QtGameWindow.h"|fails
adapters/qt/QtGameWindow.h|#include <QWidget>|passes
adapters/qt/parts/Menu.h|#include "../../../app/GameDialog.h"|passes
platform/Media.h|#include "../game/Turn.h"|fails
EOF_ROWS
echo "all include rows as expected"
