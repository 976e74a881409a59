#!/usr/bin/env bash
# The picture generator draws the same bytes on every run: it draws the whole
# table again into a scratch folder and compares every file with the build's
# pictures (which the build drew earlier, with its own worker timing).
# usage: graph_determinism.sh ASSETGEN_GRAPH PICTURE_DIR
set -euo pipefail
gen=$1 built=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen" "$work" > /dev/null
count=0 differ=0
for f in "$built"/*.png; do
  count=$((count + 1))
  if ! cmp -s "$f" "$work/$(basename "$f")"; then
    echo "differs on a second run: $(basename "$f")"
    differ=$((differ + 1))
  fi
done
[ "$count" -gt 0 ] || { echo "no pictures in $built"; exit 1; }
echo "$count pictures, $differ differ"
[ "$differ" -eq 0 ]
