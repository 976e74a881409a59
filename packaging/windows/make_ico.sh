#!/usr/bin/env bash
# A Windows icon file from the game's PNG icons (the .ico holds them as PNG
# entries, as Windows Vista and later read them).
#   make_ico.sh OUT.ico ICON_DIR   (ICON_DIR: hicolor/NxN/apps/korvane.png)
set -euo pipefail
out=$1 icons=$2
sizes=()
for s in 16 24 32 48 64 128 256; do [ -f "$icons/hicolor/${s}x$s/apps/korvane.png" ] && sizes+=("$s"); done
[ ${#sizes[@]} -gt 0 ] || { echo "make_ico.sh: no icons in $icons" >&2; exit 1; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
{
  printf '\x00\x00\x01\x00'; le16 ${#sizes[@]}
  offset=$((6 + 16 * ${#sizes[@]}))
  for s in "${sizes[@]}"; do
    bytes=$(stat -c %s "$icons/hicolor/${s}x$s/apps/korvane.png")
    side=$((s == 256 ? 0 : s))
    printf "\\x$(printf %02x $side)\\x$(printf %02x $side)\\x00\\x00"; le16 1; le16 32; le32 "$bytes"; le32 $offset
    offset=$((offset + bytes))
  done
  for s in "${sizes[@]}"; do cat "$icons/hicolor/${s}x$s/apps/korvane.png"; done
} > "$out"
