#!/usr/bin/env bash
# The same scripted game run twice must give the same state hash at every frame.
# Pictures are not rendered (the game code, drawing included, runs as ever).
# usage: runner_determinism.sh RUNNER RUN_DIR SCRIPT FRAMES
set -euo pipefail
runner=$1 rundir=$2 script=$3 frames=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in 1 2; do
  mkdir -p "$work/run$i/save" "$work/run$i/replay"
  ln -s "$rundir/data" "$work/run$i/data"
  "$runner" --dir "$work/run$i" --frames "$frames" --script "$script" --hash-every 1 --no-draw > "$work/hash$i.txt"
done
lines=$(wc -l < "$work/hash1.txt")
[ "$lines" -eq "$frames" ] || { echo "expected $frames hashes, got $lines"; exit 1; }
if ! cmp -s "$work/hash1.txt" "$work/hash2.txt"; then
  diff "$work/hash1.txt" "$work/hash2.txt" | head -5
  echo "runs differ"
  exit 1
fi
echo "same hash at all $frames frames: $(tail -1 "$work/hash1.txt")"
