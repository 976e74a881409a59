#!/usr/bin/env bash
# The page's music as one file the page fetches after the game has started:
# OUT.data holds the songs one after another, OUT.json names them in the
# same order with their sizes ([["stage1.ogg", 1554335], ...]).
# usage: pack_songs.sh SONG_DIR OUT
set -euo pipefail
dir=$1 out=$2
: > "$out.data.part"
list=
for f in "$dir"/*.ogg; do
  cat "$f" >> "$out.data.part"
  list="$list${list:+, }[\"$(basename "$f")\", $(stat -c %s "$f")]"
done
echo "[$list]" > "$out.json"
mv "$out.data.part" "$out.data"
