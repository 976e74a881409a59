#!/usr/bin/env bash
# Inside a machine with the package installed, as the player: the menu
# entry's command started as a desktop would, under Xvfb. The start-up
# question's box comes first and is answered No (Escape: a window), then the
# game's own window must stand; a picture of the screen goes to
# ~/desktop_start.png, and Escape saves and quits.
set -euo pipefail
entry=/usr/share/applications/korvane.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
echo "desktop entry $entry: Exec=$exec_line"
[ -n "$exec_line" ]
cd ~
if [ "${1:-}" != inside ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" inside
fi

windows() { xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "' || true; }
wait_for() {  # wait_for PATTERN: up to 20 s for a window whose line matches
  for _ in $(seq 40); do
    windows | grep -q "$1" && return 0
    sleep 0.5
  done
  return 1
}

SDL_AUDIODRIVER=dummy $exec_line &
pid=$!
wait_for '"' || { echo "no window at all"; kill "$pid"; exit 1; }
sleep 1
echo "first window:"; windows
xdotool key Escape
wait_for '"Korvane"' || { echo "no game window"; windows; kill "$pid"; exit 1; }
sleep 3
echo "game window:"; windows | grep '"Korvane"'
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >~/desktop_start.png
xdotool search --name '^Korvane$' windowfocus key Escape 2>/dev/null || xdotool key Escape
rc=0
wait "$pid" || rc=$?
echo "the game exited with $rc"
ls -l ~/.local/share/korvane/save
[ "$rc" -eq 0 ]
