#!/usr/bin/env bash
# A replay played from any recorded stage plays the recorded game: every stage
# it plays ends with the frames, score and ships the whole playback ends it
# with. Two recorded games besides the golden bot's, each on a seed of its
# own, with the bot's keys taken over for a while so that ships are lost
# after stage 1: one that still clears every stage, one that ends in a game
# over in a later stage.
# usage: runner_replay_stages.sh RUNNER RUN_DIR [GAME...]   (games: lost over; both by default)
set -euo pipefail
runner=$1 rundir=$2
shift 2
games=" ${*:-lost over} "
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stall=8000

failed=0
game() {  # game NAME RUNNER-ARGS...: record it into slot 1, then verify it from every stage
  local name=$1 dir="$work/$1"
  shift
  mkdir -p "$dir/save" "$dir/replay"
  ln -s "$rundir/data" "$dir/data"
  "$runner" --dir "$dir" --no-draw --stall $stall --bot --bot-slot 1 "$@" > "$work/$name.txt"
  local replay="$dir/replay/replay_01.dat" got=0
  [ -f "$replay" ] || { echo "WRONG $name: no replay saved"; failed=1; return; }
  "$runner" --dir "$dir" --verify "$replay" --from-stage all --stall $stall > "$work/$name.played.txt" \
    2> "$work/$name.err" || got=$?
  grep '^from stage' "$work/$name.played.txt" | sed "s/^/$name: /"
  if [ $got -ne 0 ]; then
    echo "WRONG $name: verification exit $got"
    cat "$work/$name.err"
    failed=1
  fi
}

# Ships in stock at each stage's end, in order.
ships() { awk '$1 == "stage" { printf "%s ", $8 } END { print "" }' "$1"; }

# Pushed left through stretches of stages 3 and 4.
if [[ "$games" == *" lost "* ]]; then
  game lost --seed 777 --hold 18000-18500:LEFT --hold 30000-30300:LEFT
  read -ra s < <(ships "$work/lost.txt")
  lost=0
  for ((i = 1; i < ${#s[@]}; i++)); do
    if [ "${s[i]}" -lt "${s[i - 1]}" ]; then lost=1; fi
  done
  grep -qx "end all clear" "$work/lost.txt" && [ $lost -eq 1 ] ||
    { echo "WRONG lost: expected an all clear with ships lost after stage 1, got ships ${s[*]}"; failed=1; }
fi

# Left idle (no shot, no dodging) through a long stretch of stage 5.
if [[ "$games" == *" over "* ]]; then
  game over --seed 4242 --hold 42000-44000:X
  grep -qx "end game over" "$work/over.txt" && [ "$(grep -c '^stage' "$work/over.txt")" -ge 3 ] ||
    { echo "WRONG over: expected a game over after stage 2"; cat "$work/over.txt"; failed=1; }
fi

if [ $failed -eq 0 ]; then echo "every stage of each game played here plays from every recorded start as played whole"; fi
exit $failed
