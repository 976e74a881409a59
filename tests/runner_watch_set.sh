#!/usr/bin/env bash
# The set-piece watch: the units a stretch of stage 2's timeline brings on
# (its two carriers and their escorts) hold the field at least as long as the
# carriers alone; a stretch that brings nothing on, or a stage not played,
# prints no stretch at all.
# usage: runner_watch_set.sh RUNNER RUN_DIR
set -euo pipefail
runner=$1 rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save" "$work/replay"
ln -s "$rundir/data" "$work/data"
"$runner" --dir "$work" --bot --bot-slot 0 --keepalive --no-draw --stage 2 --frames 7000 \
  --watch-span 1/0 --watch-set 2:1850-2550 --watch-set 2:10-50 --watch-set 3:1850-2550 > "$work/watch.txt"
fail() { cat "$work/watch.txt"; echo "$1"; exit 1; }
carrier=$(grep '^watch span 1/0 stage 2 ' "$work/watch.txt") || fail "no carrier on the field"
set=$(grep '^watch set stage 2 from 1850-2550 ' "$work/watch.txt") || fail "no set-piece stretch"
[ "$(grep -c '^watch set ' "$work/watch.txt")" -eq 1 ] || fail "a set with no units, or of another stage, printed a stretch"
read -r cfrom cto < <(sed -E 's/.* sf ([0-9]+)-([0-9]+):.*/\1 \2/' <<< "$(head -1 <<< "$carrier")")
read -r cend < <(sed -E 's/.* sf [0-9]+-([0-9]+):.*/\1/' <<< "$(tail -1 <<< "$carrier")")
read -r sfrom sto frames units gap < <(sed -E 's/.* sf ([0-9]+)-([0-9]+): ([0-9]+) frames, ([0-9]+) units, longest gap held ([0-9]+)$/\1 \2 \3 \4 \5/' <<< "$set")
[ "$sfrom" -le "$cfrom" ] && [ "$sto" -ge "$cend" ] || fail "the set's stretch does not cover its carriers"
[ "$frames" -eq $((sto - sfrom + 1)) ] || fail "the stretch's length is not its frames"
[ "$units" -gt 2 ] && [ "$gap" -le 60 ] || fail "the set counted no escorts or held a gap over 60 frames"
echo "carriers $cfrom-$cend, set $sfrom-$sto ($frames frames, $units units)"
