#!/usr/bin/env bash
# The game as a player gets it: installed into a fresh prefix and started twice under a virtual
# X server from an empty home folder, as the desktop's menu starts it. The first start creates
# the player's game folder from the installed data and a game starts in it; the second start
# keeps what the player has there: the settings (which name the night skin), a sound of their
# own and a skin file of their own, while a file they deleted comes back. Before them, a start
# on a full disk leaves nothing behind.
# Usage: run_install_test.sh <build folder>
set -euo pipefail

build=$(realpath "$1")

if [ -z "${VELMO_INSTALL_INSIDE:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
        { cat "$work/install.log" >&2; exit 1; }
    mkdir -p "$work/home" "$work/config" "$work/cache" "$work/runtime"
    chmod 700 "$work/runtime"
    # X11 alone, and a session bus that is not there: nothing may start one for the game.
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/data" \
        XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
        SDL_AUDIODRIVER=dummy VELMO_INSTALL_INSIDE="$work" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-session-bus" \
        xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
    exit $?
fi

work=$VELMO_INSTALL_INSIDE
prefix=$work/prefix
data=$prefix/share/velmo
own=$XDG_DATA_HOME/velmo
velmo=$prefix/bin/velmo
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../x11/end_with_escape.sh
source "$(dirname "$0")/../x11/end_with_escape.sh"
# shellcheck source=../x11/answer_box.sh
source "$(dirname "$0")/../x11/answer_box.sh"
# shellcheck source=../x11/picture_top.sh
source "$(dirname "$0")/../x11/picture_top.sh"

# --- What the install laid out ---
[ -x "$velmo" ] || fail "no program in bin/"
for f in standart.vsn night.vsn skins/standart/balls.bmp skins/night/table.bmp midi/music1.mid \
    midi/table.mid sound/click.wav velmo.html; do
    [ -s "$data/$f" ] || fail "share/velmo/$f was not installed"
done
grep -qx 'Categories=Game;LogicGame;' "$prefix/share/applications/velmo.desktop" ||
    fail "no desktop entry in the game categories"
grep -qx "Exec=$velmo" "$prefix/share/applications/velmo.desktop" ||
    fail "the desktop entry does not start $velmo by its path"
appstreamcli validate --no-net "$prefix/share/metainfo/org.velmo.Velmo.metainfo.xml" >/dev/null ||
    fail "no valid AppStream metadata"
grep -qx 'License: GPL-3.0-or-later' "$prefix/share/doc/velmo/copyright" || fail "no copyright file"
zcat "$prefix/share/doc/velmo/changelog.gz" | head -n 1 | grep -q '^velmo (1\.0) ' || fail "no changelog"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/velmo.png
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] || fail "icon $icon"
done
gzip -t "$prefix/share/man/man6/velmo.6.gz" || fail "no manual page"
zcat "$prefix/share/man/man6/velmo.6.gz" | grep -q '^\.TH VELMO 6' || fail "the manual page is not velmo(6)"
for lang in de ja pt_BR; do
    grep -q "<html lang=\"${lang/_/-}\">" "$data/velmo.$lang.html" || fail "no $lang help page"
    zcat "$prefix/share/man/$lang/man6/velmo.6.gz" | grep -q '^\.TH VELMO 6' ||
        fail "no $lang manual page"
done
grep -q '^Comment\[ja\]=' "$prefix/share/applications/velmo.desktop" ||
    fail "the desktop entry is not translated"
grep -q '<summary xml:lang="de">' "$prefix/share/metainfo/org.velmo.Velmo.metainfo.xml" ||
    fail "the AppStream metadata is not translated"
[ "$("$velmo" --version)" = "velmo 1.0" ] || fail "the installed program does not tell its version"
[ -s "$prefix/share/locale/de/LC_MESSAGES/velmo.mo" ] || fail "the German catalogue was not installed"
# The pseudo-language is the tests' and the developers' own.
pseudo=$(find "$prefix" -path '*@pseudo*')
[ -z "$pseudo" ] || fail "the pseudo-language was installed: $pseudo"
# The larger art and every language's buttons at every size, as PNG beside the skins' own BMPs.
for lang in $(grep -v "^#" "$(dirname "$0")/../../po/LINGUAS"); do
    [ -s "$prefix/share/locale/$lang/LC_MESSAGES/velmo.mo" ] || fail "no $lang catalogue installed"
    for f in bstart.$lang.png bexit.$lang@2x.png bsave.$lang@3x.png; do
        [ "$(identify -format '%m' "$data/skins/night/$f")" = PNG ] || fail "skins/night/$f"
    done
done
for f in balls@2x.png balls@3x.png bstart@3x.png; do
    [ "$(identify -format '%m' "$data/skins/standart/$f")" = PNG ] || fail "skins/standart/$f"
done
usage=$(env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=de "$velmo" --help | head -n 1)
[[ "$usage" == "Aufruf: velmo "* ]] || fail "the installed program's usage in German reads: $usage"
echo "the install holds the program, its data, catalogues, desktop entry, metadata, icons, manual pages, help pages and copyright"

# --- A first start that cannot fill the player's folder takes back what it made ---
# Files may grow to 1 KiB only, as on a full disk; the start says why, also in a box since it
# has no terminal, and ends with 1.
code=0
(
    trap '' XFSZ
    ulimit -f 1
    cd "$HOME" && exec env XDG_DATA_HOME="$work/full/data" "$velmo" </dev/null >/dev/null 2>"$work/full.err"
) &
pid=$!
answer_box "$pid" Error
wait "$pid" || code=$?
[ "$code" -eq 1 ] || fail "the start on a full disk ended with code $code"
grep -q "^velmo: cannot write $work/full/data/velmo/" "$work/full.err" ||
    fail "the start on a full disk said: $(cat "$work/full.err")"
[ ! -e "$work/full" ] || fail "the failed start left $(find "$work/full")"
echo "a first start on a full disk removed the folders and files it made"

# --- Starting it as the desktop does ---
window_of() {  # waits for the game window of process $1
    local wid
    wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$1" --name '^Velmo$' | head -n 1) ||
        fail "the window did not map"
    echo "$wid"
}
board_shot() {  # the board of window $1 into file $2
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window "$1" "$work/shot.png"
    convert "$work/shot.png" -crop "360x360+11+$((34 + $(picture_top "$HEIGHT")))" +repage "$2"
}
pixels_differing() {
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ "$n" =~ ^[0-9]+$ ]] || fail "the screenshots could not be compared: $n"
    echo "$n"
}

cd "$HOME"
"$velmo" &
pid=$!
wid=$(window_of "$pid")
for _ in $(seq 100); do [ -s "$own/velmo.dat" ] && break; sleep 0.1; done
[ -s "$own/velmo.dat" ] || fail "no settings in $own"
(cd "$data" && find . -type f) | while read -r f; do
    cmp -s "$data/$f" "$own/$f" || fail "$f was not copied into the player's folder"
done
[ -z "$(ls -A "$HOME")" ] || fail "the game wrote into the home folder: $(ls -A "$HOME")"
echo "the first start filled $own and wrote its settings there"

sleep 0.5
xdotool windowfocus --sync "$wid" || true
board_shot "$wid" "$work/idle-standard.png"
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" 45 $((412 + $(picture_top "$HEIGHT"))) click 1
sleep 1
board_shot "$wid" "$work/game.png"
[ "$(pixels_differing "$work/idle-standard.png" "$work/game.png")" -gt 0 ] || fail "the board did not change after Start"
echo "Start began a game"
# The game music of the default options comes from the audio module, loaded at the first command,
# and the synthesizer's module beside it, loaded when the tune opens.
for module in libvelmo_audio.so libvelmo_music.so; do
    grep -q "^$prefix/lib.*/velmo/$module\$" <(awk '{ print $6 }' "/proc/$pid/maps") ||
        fail "the game did not load the installed $module"
done
echo "the music started through the installed audio modules"

xdotool windowfocus --sync "$wid" || true
xdotool key F1
timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Velmo Help$' >/dev/null ||
    fail "F1 showed no help from the installed data"
echo "F1 showed the installed help page"
end_with_escape "$pid" "$wid"

# --- The player's changes between the starts ---
# The default settings but for the skin: "night.vsn" in place of "standart.vsn".
settings="1256454c4d4f5f4f5054494f4e535f46494c45 64000000
          64000000 64000000 64000000 64000000 06000000 03000000 06000000 02000000 02000000
          096e696768742e76736e
          01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000 01000000"
# shellcheck disable=SC2059 # the hex digits become the format's \x escapes
printf "$(echo "$settings" | tr -d ' \n' | sed 's/../\\x&/g')" >"$own/velmo.dat"
cp "$own/velmo.dat" "$work/settings.dat"
printf 'my own click' >"$own/sound/click.wav"
printf 'my own skin' >"$own/mine.vsn"
rm "$own/midi/table.mid"

"$velmo" &
pid=$!
wid=$(window_of "$pid")
sleep 1
cmp -s "$own/velmo.dat" "$work/settings.dat" || fail "the second start rewrote the settings"
[ "$(cat "$own/sound/click.wav")" = "my own click" ] || fail "the player's sound was replaced"
[ "$(cat "$own/mine.vsn")" = "my own skin" ] || fail "the player's skin file was touched"
cmp -s "$data/midi/table.mid" "$own/midi/table.mid" || fail "a deleted game file did not come back"
xdotool windowfocus --sync "$wid" || true
board_shot "$wid" "$work/idle-night.png"
[ "$(pixels_differing "$work/idle-standard.png" "$work/idle-night.png")" -gt 0 ] ||
    fail "the second start does not show the night skin the settings name"
echo "the second start kept the player's settings and files and shows the night skin"
end_with_escape "$pid" "$wid"
