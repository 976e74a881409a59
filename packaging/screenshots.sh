#!/usr/bin/env bash
# Screenshots for the README, made by the headless runner from the real game:
# the title, and the bot at play. Nothing here is committed; run
#   cmake --build build --target screenshots
# and they appear in build/screenshots/.
# usage: screenshots.sh RUNNER DATA_DIR OUT_DIR
set -euo pipefail
runner=$(realpath "$1") data=$(realpath "$2") out=$(realpath -m "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/save" "$work/replay"
ln -s "$data" "$work/data"
"$runner" --dir "$work" --frames 90 --shot "90:$out/title.png" >/dev/null
"$runner" --dir "$work" --bot --keepalive --frames 3000 --shot "3000:$out/stage1.png" >/dev/null
"$runner" --dir "$work" --stage 3 --bot --keepalive --frames 2400 --shot "2400:$out/stage3.png" >/dev/null
ls "$out"
