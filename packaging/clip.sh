#!/usr/bin/env bash
# The README's moving picture, made by the game's own video export: the
# headless runner's bot plays stage 1 as a practice game and saves its
# replay, the game exports the replay (korvane --export-video), and ffmpeg
# turns the seconds of the boss's end into a small animated GIF. Needs
# ffmpeg (Debian's ffmpeg package) for that last step only.
#   cmake --build build --target clip
# usage: clip.sh RUNNER GAME DATA_DIR OUT_DIR [START_SECONDS [SECONDS]]
set -euo pipefail
runner=$(realpath "$1") game=$(realpath "$2") data=$(realpath "$3") out=$(realpath -m "$4")
start=${5:-117.5} length=${6:-3}
command -v ffmpeg >/dev/null || { echo "clip.sh: needs ffmpeg (apt-get install ffmpeg)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/save" "$work/replay"
ln -s "$data" "$work/data"
"$runner" --dir "$work" --stage 1 --bot --no-draw >/dev/null
(cd "$work" && "$game" --export-video replay/replay_01.dat "$out/stage1.mp4")
# Half size at 10 frames a second, one palette of 48 colours for the whole
# clip, no dither: the game's flat colours stay flat and the file under
# 500 KB, small enough to keep beside the screenshots.
ffmpeg -loglevel error -y -ss "$start" -t "$length" -i "$out/stage1.mp4" \
  -vf "fps=10,scale=320:240:flags=area,split[a][b];[a]palettegen=max_colors=48:stats_mode=full[p];[b][p]paletteuse=dither=none" \
  "$out/stage1.gif"
ls -l "$out/stage1.mp4" "$out/stage1.gif"
