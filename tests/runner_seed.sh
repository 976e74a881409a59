#!/usr/bin/env bash
# --seed N: a game started from the title draws N as its seed. Two games on
# one seed give the same digest, the saved replay records N (its word at byte
# 28) and plays back to the same digest.
# usage: runner_seed.sh RUNNER RUN_DIR
set -euo pipefail
runner=$1 rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed=424242
for i in 1 2; do
  mkdir -p "$work/run$i/save" "$work/run$i/replay"
  ln -s "$rundir/data" "$work/run$i/data"
  "$runner" --dir "$work/run$i" --bot-sit --no-draw --seed $seed > "$work/digest$i.txt"
done
cmp -s "$work/digest1.txt" "$work/digest2.txt" || { diff "$work/digest1.txt" "$work/digest2.txt"; echo "same seed, different games"; exit 1; }
grep -qx "end game over" "$work/digest1.txt" || { cat "$work/digest1.txt"; echo "the game did not end"; exit 1; }
replay="$work/run1/replay/replay_01.dat"
recorded=$(od -An -t d4 -j 28 -N 4 "$replay" | tr -d ' ')
[ "$recorded" = "$seed" ] || { echo "replay records seed $recorded, expected $seed"; exit 1; }
"$runner" --dir "$work/run1" --verify "$replay" > "$work/played.txt"
cmp -s "$work/digest1.txt" "$work/played.txt" || { diff "$work/digest1.txt" "$work/played.txt"; echo "playback differs"; exit 1; }
# A seed with the real clock cannot be pinned: refused.
if "$runner" --dir "$work/run1" --seed 1 --real-clock --frames 1 > /dev/null 2>&1; then
  echo "--seed with --real-clock was accepted"; exit 1
fi
echo "seed $seed recorded and replayed: $(tail -2 "$work/digest1.txt" | head -1)"
