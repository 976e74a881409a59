#!/usr/bin/env bash
# A build's run folder under a umask that lets the group write (002, common
# where each user has a group of their own) or everyone (000): the configure
# makes run/, run/save and run/replay that no one but their owner may write
# in, and puts back ones opened up before, so the game started there keeps
# its saves in run/save rather than saying that nothing will be saved.
# usage: run_folder_test.sh SOURCE_DIR GAME_BINARY DATA_DIR
set -uo pipefail
src=$1 game=$2 data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }
modes() { stat -c %a "$1/run" "$1/run/save" "$1/run/replay" 2>/dev/null | tr '\n' ' '; }

for mask in 002 000; do
  b=$work/build$mask
  configure() { (umask $mask && cmake -S "$src" -B "$b" -DKORVANE_TESTS=OFF -DKORVANE_ASSETS=OFF >/dev/null); }
  configure || { bad "umask $mask: the configure failed"; continue; }
  [ "$(modes "$b")" = "755 755 755 " ] || bad "umask $mask: the run folders were made $(modes "$b")"
  # Opened up (by hand, or by a build from before) and configured again.
  chmod 0775 "$b/run" "$b/run/save"
  chmod 0777 "$b/run/replay"
  configure || bad "umask $mask: the second configure failed"
  [ "$(modes "$b")" = "755 755 755 " ] || bad "umask $mask: configured again, the run folders are $(modes "$b")"

  # The game started there, under the same umask, keeps its saves there (a
  # copy of the binary there: its own folder is the only other run folder
  # it would take).
  ln -s "$data" "$b/run/data"
  cp "$game" "$b/run/korvane"
  said=$(cd "$b/run" && umask $mask && HOME=$work/home$mask XDG_DATA_HOME=$work/xdg$mask ./korvane --headless 5 2>&1) \
    || bad "umask $mask: the headless start failed: $said"
  for f in screen score config; do
    [ -s "$b/run/save/$f.dat" ] || bad "umask $mask: no save/$f.dat in the run folder"
  done
  [ ! -e "$work/xdg$mask" ] || bad "umask $mask: the saves went to the player's folder"
  if grep -q "nothing will be saved" <<<"$said"; then bad "umask $mask: $said"; fi
done
[ "$fail" = 0 ] && echo "run folders: all passed"
exit $fail
