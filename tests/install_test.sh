#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix under DESTDIR,
# then the installed binary run headless from an unrelated folder finds its
# data beside itself and keeps its saves under XDG_DATA_HOME (or ~/.local/share),
# made private on first start; a run folder of its own still keeps the saves;
# a missing picture or sound is skipped with one line on stderr; without data
# it names the folders it looked in and fails; the install's manifest takes
# it all away again.
# usage: install_test.sh BUILD_DIR DATA_DIR WITH_ICONS(0|1) CONFIGURED_DATA_DIR
set -euo pipefail
build=$1 data=$2 icons=$3 configured=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

prefix=/opt/korvane-test
# Every install rule is in the default component; naming it keeps the manifest of
# a real `cmake --install build` (build/install_manifest.txt) as it is.
DESTDIR=$work/root cmake --install "$build" --prefix "$prefix" --component Unspecified >/dev/null
top=$work/root$prefix
game=$top/games/korvane

# What was laid down.
for f in games/korvane share/applications/korvane.desktop share/man/man6/korvane.6.gz \
         share/games/korvane/graph/font_fps.png share/doc/korvane/copyright share/doc/korvane/changelog.gz \
         share/metainfo/org.korvane.korvane.metainfo.xml; do
  [ -e "$top/$f" ] || bad "not installed: $f"
done
[ -x "$game" ] || bad "the binary is not executable"
for d in graph sound bgm; do
  [ "$(find "$data/$d/" -type f | wc -l)" -eq "$(find "$top/share/games/korvane/$d" -type f | wc -l)" ] \
    || bad "share/games/korvane/$d differs from the build's data/$d"
done
if [ "$icons" = 1 ]; then
  for s in 16 32 48 64 128 256; do
    [ -s "$top/share/icons/hicolor/${s}x$s/apps/korvane.png" ] || bad "no ${s}x$s icon"
  done
fi
grep -qx 'Exec=korvane' "$top/share/applications/korvane.desktop" || bad "desktop entry does not start korvane"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$top/share/applications/korvane.desktop" || bad "desktop entry invalid"
fi
# The software centres' description: valid offline (its screenshots are on the project's site),
# launching the desktop entry installed beside it.
meta=$top/share/metainfo/org.korvane.korvane.metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$meta" >"$work/meta.txt" 2>&1 || { cat "$work/meta.txt"; bad "metainfo invalid"; }
fi
grep -q '<launchable type="desktop-id">korvane.desktop</launchable>' "$meta" || bad "metainfo does not launch korvane.desktop"
# Compressed as Debian wants, with no name or time inside (the same bytes at every build).
for f in share/man/man6/korvane.6.gz share/doc/korvane/changelog.gz; do
  gzip -t "$top/$f" || bad "$f is not gzip"
  [ "$(od -An -tu4 -j4 -N4 "$top/$f" | tr -d ' ')" = 0 ] || bad "$f carries a time stamp"
done
zcat "$top/share/man/man6/korvane.6.gz" | grep -q '^\.TH KORVANE 6' || bad "the man page is not korvane(6)"
grep -q '^License: CC-BY-SA-3.0$' "$top/share/doc/korvane/copyright" || bad "copyright lacks the drum kits' licence"

# Options a player asks for first.
"$game" --version | grep -q '^Korvane [0-9]' || bad "--version"
"$game" --help | grep -q -- '--fullscreen' || bad "--help"
set +e
"$game" --bogus 2>/dev/null; [ $? -eq 2 ] || bad "an unknown option must exit 2"
set -e

saves_ok() {  # FOLDER: the three save files with their sizes, private folders
  local d=$1
  [ "$(stat -c %s "$d/save/screen.dat" 2>/dev/null)" = 12 ] || bad "$d/save/screen.dat"
  [ "$(stat -c %s "$d/save/score.dat" 2>/dev/null)" = 148 ] || bad "$d/save/score.dat"
  [ "$(stat -c %s "$d/save/config.dat" 2>/dev/null)" = 24 ] || bad "$d/save/config.dat"
  [ -d "$d/replay" ] || bad "$d/replay missing"
}

# Installed, started from another folder: saves under XDG_DATA_HOME.
mkdir -p "$work/elsewhere" "$work/home"
(cd "$work/elsewhere" && HOME=$work/home XDG_DATA_HOME=$work/xdg "$game" --headless 30) || bad "headless run failed"
saves_ok "$work/xdg/korvane"
for d in "$work/xdg/korvane" "$work/xdg/korvane/save" "$work/xdg/korvane/replay"; do
  [ "$(stat -c %a "$d")" = 700 ] || bad "$d is $(stat -c %a "$d"), not 700"
done
[ -z "$(ls -A "$work/elsewhere")" ] || bad "the game wrote into its working folder: $(ls -A "$work/elsewhere")"
[ ! -e "$work/home/.local" ] || bad "XDG_DATA_HOME was set, yet ~/.local was used"

# Without XDG_DATA_HOME: ~/.local/share/korvane.
(cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME=$work/home "$game" --headless 30) || bad "run without XDG failed"
saves_ok "$work/home/.local/share/korvane"

# A run folder with its own save/ and replay/ keeps the saves (made the
# player's alone whatever the umask, as the build's is).
install -d -m 0755 "$work/run" "$work/run/save" "$work/run/replay"
(cd "$work/run" && HOME=$work/home2 XDG_DATA_HOME=$work/xdg2 "$game" --headless 30) || bad "run-folder run failed"
saves_ok "$work/run"
[ ! -e "$work/xdg2" ] || bad "a run folder's start made the player's folder"

# One picture and one sound missing: skipped, one line each on stderr, the game runs on.
pic=$top/share/games/korvane/graph/font_fps.png
snd=$(find "$top/share/games/korvane/sound" -name '*.wav' | sort | head -1)
mv "$pic" "$work/pic.png"; mv "$snd" "$work/snd.wav"
(cd "$work/elsewhere" && XDG_DATA_HOME=$work/xdg "$game" --headless 30) 2> "$work/err1.txt" || bad "a missing picture stopped the game"
[ "$(grep -c "picture $pic skipped" "$work/err1.txt")" = 1 ] || bad "no single line for the missing picture"
[ "$(grep -c "sound $snd skipped" "$work/err1.txt")" = 1 ] || bad "no single line for the missing sound"
[ "$(wc -l < "$work/err1.txt")" = 2 ] || { cat "$work/err1.txt"; bad "other lines on stderr"; }
mv "$work/pic.png" "$pic"; mv "$work/snd.wav" "$snd"

# The data moved away: a clear message naming where it looked, a failing exit.
if [ -d "$configured/graph" ]; then
  echo "skipped the missing-data case: $configured is installed on this machine"
else
  mv "$top/share/games/korvane" "$work/moved"
  set +e
  (cd "$work/elsewhere" && XDG_DATA_HOME=$work/xdg "$game" --headless 30) 2> "$work/err.txt"
  rc=$?
  set -e
  [ $rc -ne 0 ] || bad "started without data"
  grep -q "$top/share/games/korvane" "$work/err.txt" || bad "the message does not name $top/share/games/korvane"
  grep -q "$work/elsewhere/data" "$work/err.txt" || bad "the message does not name the working folder's data/"
  cat "$work/err.txt"
fi

# Uninstalled from the install's manifest: no file of the game left, nor its own folders.
[ -d "$work/moved" ] && mv "$work/moved" "$top/share/games/korvane"
DESTDIR=$work/root cmake -DMANIFEST="$build/install_manifest_Unspecified.txt" -P "$(dirname "$0")/../packaging/Uninstall.cmake" >/dev/null \
  || bad "uninstall failed"
left=$(find "$top" -type f -o -type l)
[ -z "$left" ] || bad "left after uninstall: $left"
[ ! -e "$top/share/games/korvane" ] && [ ! -e "$top/share/doc/korvane" ] || bad "the game's folders are left after uninstall"

[ "$fail" -eq 0 ] || exit 1
echo "installed to DESTDIR$prefix; saves in XDG_DATA_HOME/korvane, ~/.local/share/korvane and a run folder"
