#!/usr/bin/env bash
# Inside a machine with the package installed, as the player: the menu
# entry's command started as a desktop would, under Xvfb. Where the start-up
# question's box shows, it is answered No (Escape: a window); the game's own
# window must then stand; pictures of the screen go to ~/desktop_question.png
# and ~/desktop_start.png, and Escape must save and quit.
set -euo pipefail
self=$(realpath "$0")
entry=/usr/share/applications/korvane.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || { echo "no Exec line in $entry"; exit 1; }
cd ~
if [ "${1:-}" != inside ]; then
  echo "desktop entry $entry: Exec=$exec_line (found at $(command -v "${exec_line%% *}"))"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$self" inside
fi

windows() { xwininfo -root -children | grep -E '^ +0x[0-9a-f]+ "' || true; }
wait_for() {  # wait_for PATTERN: up to 20 s for a window whose line matches
  for _ in $(seq 40); do
    windows | grep -q "$1" && return 0
    sleep 0.5
  done
  return 1
}
press() {  # press WINDOW KEY: focus, then the key held for a few frames
  xdotool windowfocus --sync "$1"
  xdotool keydown "$2"
  sleep 0.3
  xdotool keyup "$2"
}

SDL_AUDIODRIVER=dummy $exec_line &
pid=$!
fail() { echo "$*"; windows; kill -9 "$pid" 2>/dev/null; exit 1; }
wait_for '"' || fail "no window at all"
sleep 1
echo "first window:"; windows
first=$(windows | head -1)
if ! grep -q '"Korvane"' <<<"$first"; then
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >~/desktop_question.png
  press "$(awk '{print $1}' <<<"$first")" Escape  # the question: No, a window
  wait_for '"Korvane"' || fail "no game window after the question"
fi
sleep 3
echo "game window:"; windows | grep '"Korvane"'
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >~/desktop_start.png
press "$(windows | grep '"Korvane"' | awk '{print $1}')" Escape
for _ in $(seq 30); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "Escape did not quit the game"
rc=0
wait "$pid" || rc=$?
echo "the game exited with $rc; its saves:"
ls -l ~/.local/share/korvane/save
[ "$rc" -eq 0 ]
