#!/bin/sh
# The layers of src, lowest first. A file may include the headers of its own
# folder and of the folders before it in this list, never of one after it:
#   platform  the multimedia layer (includes nothing of the game)
#   base      what everyone shares: the game's variables, the sound and music
#             requests, the kinds' names, the enemy records, the constants
#             and small helpers
#   records   input, settings and score files, replays
#   field     angles, ship, shots, bullets, effects, background, HUD
#   enemies   the pool, the kinds and their behaviours
#   stages    timelines, the kind dispatch, the bosses, the ending
#   frontend  the pages, results, pause, music and sound tables
#   shell     entry, main loop, scenes and their drawing
# The game proper does not include platform/platform_hooks.h (the hooks of
# tests and tools); of the game only the parts that drive it themselves do:
# the installation check, the theatre and the video export.
#
# Prints every include that breaks these rules and fails on any that is not
# in the list of known ones below: each of those is a debt to pay off, and
# the list only ever shrinks.
# Usage: include_graph.sh SOURCE_ROOT
root=${1:-.}
order="platform base records field enemies stages frontend shell"

known="
src/shell/replay_run.cpp platform/platform_hooks.h
src/shell/smoke_run.cpp platform/platform_hooks.h
src/shell/theatre.cpp platform/platform_hooks.h
src/shell/video_export.cpp platform/platform_hooks.h
"

found=$(
  cd "$root" &&
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/[^"]+"' src |
    awk -v order="$order" '
      BEGIN { n = split(order, o, " "); for (i = 1; i <= n; i++) rank[o[i]] = i }
      {
        file = $0; sub(/:.*/, "", file)
        split(file, parts, "/"); from = parts[2]
        inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
        split(inc, ip, "/"); to = ip[1]
        if (!(from in rank)) next
        if ((to in rank && rank[to] > rank[from]) || (inc == "platform/platform_hooks.h" && from != "platform"))
          print file " " inc
      }' | sort -u
)

bad=$(printf '%s\n' "$found" | grep -v '^$' | while IFS= read -r pair; do
  printf '%s\n' "$known" | grep -qxF "$pair" || printf '%s\n' "$pair"
done)
if [ -n "$bad" ]; then
  echo "includes that point up the layers ($order):"
  printf '%s\n' "$bad"
  exit 1
fi
exit 0
