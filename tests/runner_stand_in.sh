#!/usr/bin/env bash
# The stand-in for a person: with no reaction time and the bot's margin it
# plays the bot's own game; blind to young bullets it is hit more often; the
# stage report's stand-in tables come out for a stage, with its plan in step.
# usage: runner_stand_in.sh RUNNER RUN_DIR
set -euo pipefail
runner=$1 rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save" "$work/replay"
ln -s "$rundir/data" "$work/data"
game() { "$runner" --dir "$work" --bot --bot-slot 0 --no-draw --stage 4 --digest "$@"; }
game > "$work/bot.txt"
game --bot-reaction 0 --bot-margin 4 > "$work/same.txt"
cmp -s "$work/bot.txt" "$work/same.txt" || { diff "$work/bot.txt" "$work/same.txt"; echo "the default stand-in is not the bot"; exit 1; }
game --bot-reaction 30 > "$work/late.txt"
ships() { sed -n 's/^stage 4 .* ships \([0-9]*\) .*/\1/p' "$1"; }
[ "$(ships "$work/late.txt")" -lt "$(ships "$work/bot.txt")" ] ||
  { cat "$work/bot.txt" "$work/late.txt"; echo "a stand-in blind for 30 frames lost no more ships than the bot"; exit 1; }
"$runner" --dir "$work" --stage-report --stages 2-2 --seeds 1 --stand-in > "$work/report.txt" ||
  { cat "$work/report.txt"; echo "stand-in report failed"; exit 1; }
for line in '^  2   | .* | .* | [0-9.]* (' '^stage 2 sections' '^  R=12 (200 ms): [0-7] [0-7] [0-7] [0-7]$' '^  2   | *[0-9]* | *[0-9]* x'; do
  grep -q "$line" "$work/report.txt" || { cat "$work/report.txt"; echo "no line like: $line"; exit 1; }
done
echo "stand-in from the title, stage reached: $(grep "R=12 (" "$work/report.txt")"
