#!/usr/bin/env bash
# The replay theatre and the practice aids change nothing in the game: a
# replay played at 8x, 2x and 4x, stopped and stepped, with the input overlay,
# the hit boxes and the half speed on, gives the same digest as played plain.
# One replay of a normal game (where the aids do not apply) and one of a
# stage-select game (where they do).
# usage: runner_theatre.sh RUNNER RUN_DIR KEYS
set -euo pipefail
runner=$1 rundir=$2 keys=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run/save" "$work/run/replay"
ln -s "$rundir/data" "$work/run/data"
# Slot 1: a normal game that ends in stage 1; slot 2: a practice game of stage 1.
"$runner" --dir "$work/run" --no-draw --bot-sit --bot-slot 1 > /dev/null
"$runner" --dir "$work/run" --no-draw --bot --stage 1 --bot-slot 2 --stall 8000 > /dev/null
printf '5 5 H L\n' > "$work/aids.keys"

frames() {  # frames ERRFILE: "SHOWN PLAYED" from the runner's count
  sed -n 's/^verify: \([0-9]*\) displayed frames for \([0-9]*\) frames of play$/\1 \2/p' "$1"
}

failed=0
for slot in 1 2; do
  replay="$work/run/replay/replay_0$slot.dat"
  [ -f "$replay" ] || { echo "no replay in slot $slot"; exit 1; }
  "$runner" --dir "$work/run" --verify "$replay" --stall 8000 > "$work/plain$slot.txt"
  # The practice replay is drawn (overlay, hit boxes and speed marks included).
  shot=
  [ $slot -eq 2 ] && shot="--shot 300:$work/theatre.png"
  "$runner" --dir "$work/run" --verify "$replay" --stall 8000 --script "$keys" $shot > "$work/theatre$slot.txt" 2> "$work/theatre$slot.err"
  if cmp -s "$work/plain$slot.txt" "$work/theatre$slot.txt"; then
    echo "ok slot $slot: the theatre's digest is the plain one"
  else
    echo "DIFFERS slot $slot"; diff "$work/plain$slot.txt" "$work/theatre$slot.txt" || true; failed=1
  fi
  read -r shown played < <(frames "$work/theatre$slot.err")
  if [ $((shown * 3)) -lt "$played" ]; then
    echo "ok slot $slot: $played frames of play in $shown displayed frames"
  else
    echo "WRONG slot $slot: $played frames of play took $shown displayed frames"; failed=1
  fi
  # The aid keys alone: the half speed doubles the displayed frames of the
  # practice replay and does nothing in the normal one.
  "$runner" --dir "$work/run" --verify "$replay" --stall 8000 --script "$work/aids.keys" > "$work/aids$slot.txt" 2> "$work/aids$slot.err"
  cmp -s "$work/plain$slot.txt" "$work/aids$slot.txt" || { echo "DIFFERS slot $slot with the aids"; failed=1; }
  read -r shown played < <(frames "$work/aids$slot.err")
  if [ $slot -eq 1 ] && [ "$shown" -eq "$played" ]; then
    echo "ok slot 1: no half speed in a normal game's replay"
  elif [ $slot -eq 2 ] && [ "$shown" -ge $((2 * played - 10)) ]; then
    echo "ok slot 2: half speed, $played frames of play in $shown displayed frames"
  else
    echo "WRONG slot $slot with the aids: $played frames of play in $shown displayed frames"; failed=1
  fi
done
[ -s "$work/theatre.png" ] || { echo "no picture of the drawn playback"; failed=1; }
exit $failed
