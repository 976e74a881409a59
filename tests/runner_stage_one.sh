#!/usr/bin/env bash
# Stage 1 from the title start to the start of stage 2, played by the runner
# with scripted keys and its keep-alive aid: every kind of the stage appears,
# the boss fight starts and ends, the clear tally runs and stage 2 starts;
# the same run twice gives the same state hash at every frame.
# usage: runner_stage_one.sh RUNNER RUN_DIR SCRIPT FRAMES
set -euo pipefail
runner=$1 rundir=$2 script=$3 frames=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in 1 2; do
  mkdir -p "$work/run$i/save" "$work/run$i/replay"
  ln -s "$rundir/data" "$work/run$i/data"
  "$runner" --dir "$work/run$i" --frames "$frames" --script "$script" --keepalive --watch 0 \
    --hash-every 1 --no-draw > "$work/out$i.txt"
done
fail=0
log=$work/out1.txt
for event in "boss present" "boss gone" "stage clear on" "stage 2 starts"; do
  grep -q "$event" "$log" || { echo "missing: $event"; fail=1; }
done
kinds=$(grep '^watch kinds seen:' "$log")
for k in 11/101 11/0 11/1 11/2 11/6 9/0 9/1 5/0 5/1 5/5 6/0 0/10 3/0 4/0 3/1 4/5 \
         0/101 7/101 7/102 8/101 8/102 9/101 7/103 8/103 9/102 11/111; do
  [[ " ${kinds#*:} " == *" $k "* ]] || { echo "kind $k never appeared"; fail=1; }
done
if [ "$(grep -c '^frame ' "$work/out1.txt")" -ne "$frames" ]; then
  echo "expected $frames hashes"; fail=1
fi
if ! cmp -s <(grep '^frame ' "$work/out1.txt") <(grep '^frame ' "$work/out2.txt"); then
  diff <(grep '^frame ' "$work/out1.txt") <(grep '^frame ' "$work/out2.txt") | head -5
  echo "runs differ"; fail=1
fi
[ "$fail" -eq 0 ] || exit 1
grep -E "boss|stage (1|2) starts|stage clear on" "$log"
echo "same hash at all $frames frames: $(grep '^frame ' "$log" | tail -1)"
