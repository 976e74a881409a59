#!/usr/bin/env bash
# A stage's contact sheet: the bot (kept alive) plays a practice game of the
# stage and a screenshot is taken every 2 seconds of its timeline up to the
# boss; the shots are montaged ten to a row, each labelled with its timeline
# frame. Needs imagemagick's montage.
# usage: contact_sheet.sh RUNNER RUN_DIR STAGE LAST_FRAME OUT_DIR [STEP]
set -euo pipefail
runner=$1 rundir=$2 stage=$3 last=$4 out=$5 step=${6:-120}
mkdir -p "$out/stage$stage"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save" "$work/replay"
ln -s "$rundir/data" "$work/data"
# A practice game's timeline starts on the runner's 7th frame.
lead=6
args=()
for ((f = 0; f <= last; f += step)); do
  args+=(--shot "$((f + lead)):$out/stage$stage/f$(printf %05d "$f").png")
done
"$runner" --dir "$work" --stage "$stage" --bot --bot-slot 0 --keepalive --frames "$((last + lead + 1))" "${args[@]}" > /dev/null
files=()
for ((f = 0; f <= last; f += step)); do
  files+=(-label "$f" "$out/stage$stage/f$(printf %05d "$f").png")
done
montage "${files[@]}" -tile 10x -geometry 192x144+2+2 -pointsize 11 "$out/stage${stage}_sheet.png"
echo "$out/stage${stage}_sheet.png"
