#!/usr/bin/env bash
# The game's own mix at the default volumes, music against effects: stage 1
# flown by the runner with scripted keys (keep-alive on) is recorded twice,
# once with only the music files and once with only the effects, and the
# report compares the two stems over the stage and over its boss fight.
# Sound changes no game state, so both recordings are the same game.
# usage: play_mix.sh RUNNER REPORT RUN_DIR KEYS [OUT_DIR]
set -euo pipefail
runner=$1 report=$2 rundir=$3 keys=$4
out=${5:-$(mktemp -d)}
mkdir -p "$out"
data=$(cd "$rundir/data" && pwd)
for stem in music effects; do
  dir=$out/$stem
  rm -rf "$dir"
  mkdir -p "$dir/save" "$dir/replay" "$dir/data/sound" "$dir/data/bgm"
  ln -s "$data/graph" "$dir/data/graph"
  if [ "$stem" = music ]; then part=bgm; else part=sound; fi
  for f in "$data/$part"/*; do ln -s "$f" "$dir/data/$part/"; done
  "$runner" --dir "$dir" --frames 9300 --script "$keys" --keepalive --watch 0 --no-draw \
    --audio-out "$out/$stem.wav" > "$out/$stem.log" 2>&1
done
frame() { grep -m1 "$1" "$out/music.log" | sed -E 's/^watch frame ([0-9]+).*/\1/'; }
start=$(frame "stage 1 starts") boss=$(frame "boss present") gone=$(frame "boss gone")
sec() { awk -v f="$1" 'BEGIN { printf "%.1f", f / 60 }'; }
"$report" --mix "$out/music.wav" "$out/effects.wav" "stage1:$(sec "$start")-$(sec "$boss")" \
  "boss:$(sec "$boss")-$(sec "$gone")"
