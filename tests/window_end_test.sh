#!/usr/bin/env bash
# The game in a real window on a display of its own (Xvfb) and the ends that
# come from outside. A display that goes away (its server killed) ends the
# game within seconds with one line and status 3, at the start-up question and
# in play, and leaves the saves as they were. A request to stop (SIGTERM,
# SIGINT) ends it with status 0: at the question at once (the box goes too,
# nothing is written); on the title, in play and paused as the close button
# does, saving the screen, score and config files whole. Skipped (77) without
# Xvfb or xdotool.
# usage: window_end_test.sh GAME_BINARY DATA_DIR
set -uo pipefail
game=$1 data=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: skipped"; exit 77; }
work=$(mktemp -d)
xvfb=""
gamepid=""
box=""
cleanup() {
  [ -n "$gamepid" ] && kill -9 "$gamepid" $box 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# A display of the test's own: Xvfb picks a free number and writes it.
start_display() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
}
stop_display() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
}

# A run folder of its own, with the files a headless start saves.
run=$work/run
install -d -m 0755 "$run" "$run/save" "$run/replay"
ln -s "$data" "$run/data"
export HOME=$work XDG_DATA_HOME=$work/xdg SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
(cd "$run" && "$game" --headless 5 >/dev/null 2>&1) || bad "the headless start did not save"
files="save/screen.dat save/score.dat save/config.dat"
contents() { (cd "$run" && md5sum $files); }
inodes() { (cd "$run" && stat -c %i $files); }
# Its screen mode asks the question at each start (a headless start answers
# No and keeps it).
seeded=$(contents)
whole() {  # every file its size, first word 99
  local f size
  for f in save/screen.dat:12 save/score.dat:148 save/config.dat:24; do
    size=$(stat -c %s "$run/${f%%:*}" 2>/dev/null || echo 0)
    [ "$size" = "${f##*:}" ] || { echo "${f%%:*} is $size bytes"; return 1; }
    [ "$(od -An -td4 -N4 "$run/${f%%:*}" | tr -d ' ')" = 99 ] || { echo "${f%%:*} does not start with 99"; return 1; }
  done
}

start_game() {  # start_game [options]: the game in the run folder, its stderr kept
  (cd "$run" && exec "$game" "$@" 2>"$work/said") &
  gamepid=$!
}
# The game's window by its title, up to 20 s.
wait_window() { timeout 20 xdotool search --sync --name '^Korvane$' 2>/dev/null | head -1; }
# The question's box: SDL shows it from a process of the game's own.
wait_box() {
  local _
  for _ in $(seq 200); do
    box=$(cat "/proc/$gamepid/task/$gamepid/children" 2>/dev/null)
    [ -n "$box" ] && { sleep 1; return 0; }
    sleep 0.1
  done
  return 1
}
gone() { [ ! -e "/proc/$1" ] || grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null; }
press() {  # press KEY: held for a few frames
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
  sleep 1
}
# The game's end within 5 s: its status in $status, or "hung".
ended() {
  local _
  status=hung
  for _ in $(seq 50); do
    if ! kill -0 "$gamepid" 2>/dev/null || gone "$gamepid"; then
      wait "$gamepid"
      status=$?
      gamepid=""
      return
    fi
    sleep 0.1
  done
  kill -9 "$gamepid" $box 2>/dev/null
  wait "$gamepid" 2>/dev/null
  gamepid=""
}
# Into a state: the question (no options: the saved mode asks), or the title,
# play or the pause in a window.
reach() {
  case $1 in
    question) box=""; start_game; wait_box || bad "$1: no question box" ;;
    *)
      start_game --window
      local w
      w=$(wait_window) || true
      [ -n "$w" ] || { bad "$1: no game window"; return; }
      xdotool windowfocus --sync "$w" 2>/dev/null
      sleep 2  # the boot count-up, to the title
      case $1 in
        play) press z ;;
        paused) press z; press a ;;
      esac
      ;;
  esac
}

# The display goes away.
for state in question play; do
  before=$(inodes)
  start_display
  reach "$state"
  stop_display
  ended
  [ "$status" = 3 ] || bad "display lost at $state: ended with $status, not 3"
  lines=$(wc -l <"$work/said")
  grep -q '^Korvane: the display went away' "$work/said" && [ "$lines" = 1 ] \
    || bad "display lost at $state: said ($lines lines): $(cat "$work/said")"
  [ "$(contents)" = "$seeded" ] && [ "$(inodes)" = "$before" ] || bad "display lost at $state: the save files changed"
done

# A request to stop.
start_display
for c in question:TERM title:INT play:TERM paused:TERM; do
  state=${c%%:*} sig=${c##*:}
  before=$(inodes)
  reach "$state"
  kill -s "$sig" "$gamepid"
  ended
  [ "$status" = 0 ] || bad "SIG$sig at $state: ended with $status, not 0"
  [ -s "$work/said" ] && bad "SIG$sig at $state: said: $(cat "$work/said")"
  problem=$(whole) || bad "SIG$sig at $state: $problem"
  if [ "$state" = question ]; then
    [ "$(inodes)" = "$before" ] || bad "SIG$sig at the question: the save files were written"
    sleep 0.5
    for p in $box; do gone "$p" || bad "SIG$sig at the question: the box stayed"; done
  else
    # Saved (each file replaced whole) with what the game had read: nothing
    # in this run changed them.
    for i in 1 2 3; do
      [ "$(sed -n "${i}p" <<<"$(inodes)")" != "$(sed -n "${i}p" <<<"$before")" ] \
        || bad "SIG$sig at $state: $(echo $files | cut -d' ' -f$i) was not saved"
    done
    [ "$(contents)" = "$seeded" ] \
      || bad "SIG$sig at $state: the saved bytes differ from what was there"
  fi
done
stop_display
[ "$fail" = 0 ] && echo "window ends: all passed"
exit $fail
