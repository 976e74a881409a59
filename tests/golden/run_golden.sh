#!/usr/bin/env bash
# Golden digests: a few whole games are played headless and their digests
# compared with the committed ones (NAME.txt beside this script). A game that
# reaches the results saves its replay there, and the replay's playback must
# give the same digest again; played from each later recorded stage, every
# stage must end as in the whole playback. Damaged copies of that replay must
# be refused.
#
# usage: run_golden.sh RUNNER DATA_DIR [--update] [--draw CASE]...
#   --update   write the digests of this build over the committed ones (after a
#              deliberate change of game behaviour: review the diff, commit it)
#   --draw     play that case with the pictures drawn (the digest is the same)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=$(realpath "$1") data=$(realpath "$2")
shift 2
update=0 draw=" "
while [ $# -gt 0 ]; do
  case $1 in
    --update) update=1 ;;
    --draw) draw+="$2 "; shift ;;
    *) echo "run_golden.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -d "$data/graph" ] || { echo "run_golden.sh: no pictures in $data (the digests hold picture handles)"; exit 1; }

stall=8000  # frames without progress that count as stuck (the longest boss fights take about 3500)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

fresh_dir() {  # fresh_dir NAME: a run folder with empty save/ and replay/
  mkdir -p "$work/$1/save" "$work/$1/replay"
  ln -s "$data" "$work/$1/data"
  echo "$work/$1"
}

check() {  # check NAME ACTUAL: compare with the committed digest (or update it)
  local name=$1 actual=$2 golden="$here/$1.txt"
  if [ $update -eq 1 ]; then
    cp "$actual" "$golden"
    echo "updated $name"
  elif [ -f "$golden" ] && cmp -s "$golden" "$actual"; then
    echo "ok $name"
    passed=$((passed + 1))
  else
    echo "DIFFERS $name"
    diff "$golden" "$actual" || true
    failed=$((failed + 1))
  fi
}

put_word() {  # put_word FILE OFFSET VALUE: a little-endian 32-bit word into the file
  local v=$3
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

expect_exit() {  # expect_exit WHAT CODE CMD...
  local what=$1 want=$2 got=0
  shift 2
  "$@" > /dev/null 2> "$work/err.txt" || got=$?
  if [ "$got" -eq "$want" ]; then
    echo "ok $what (exit $got: $(tail -1 "$work/err.txt"))"
    passed=$((passed + 1))
  else
    echo "WRONG $what: exit $got, expected $want"
    cat "$work/err.txt"
    failed=$((failed + 1))
  fi
}

# A playback ends at the clear of its last recorded stage and goes straight to
# the results. For a game that cleared every stage that means no ending, and
# stage 6 ends without waiting for the background to wrap, so its frame count
# and end hash differ from the recording; everything else must agree.
without_ending() {  # without_ending DIGEST: the digest as its playback must show it
  awk '$1 == "ending" { next }
       $1 == "stage" && $2 == "6" { print $1, $2, $5, $6, $7, $8; next }
       $1 == "final" { sub(/stages 7$/, "stages 6") }
       $0 == "end all clear" { $0 = "end stage clear" }
       { print }' "$1"
}

played_as_recorded() {  # played_as_recorded RECORDED PLAYED
  if grep -qx "end all clear" "$1"; then
    cmp -s <(without_ending "$1") <(without_ending "$2")
  else
    cmp -s "$1" "$2"
  fi
}

play() {  # play NAME RUNNER-ARGS...: one game, its digest, its replay if saved
  local name=$1 dir nodraw=--no-draw
  shift
  dir=$(fresh_dir "$name")
  [[ "$draw" == *" $name "* ]] && nodraw=
  if ! "$runner" --dir "$dir" $nodraw --stall $stall --digest-out "$work/$name.txt" "$@" > /dev/null 2> "$work/$name.err"; then
    echo "FAILED $name: the runner ended with an error"
    cat "$work/$name.err"
    failed=$((failed + 1))
    return
  fi
  check "$name" "$work/$name.txt"
  local keep=
  [[ " $* " == *" --keepalive "* ]] && keep=--keepalive  # its playback is kept alive the same way
  for replay in "$dir"/replay/replay_0?.dat; do
    [ -f "$replay" ] || continue
    # Played whole, then from each later recorded stage: every stage must end
    # as the whole playback ends it (exit 4 otherwise).
    local got=0
    "$runner" --dir "$dir" --verify "$replay" --from-stage all $keep --stall $stall \
      --digest-out "$work/$name.played.txt" > "$work/$name.stages.txt" 2> "$work/$name.err" || got=$?
    if [ $got -ne 0 ] && [ $got -ne 4 ]; then
      echo "FAILED $name replay: the verification ended with an error"
      cat "$work/$name.err"
      failed=$((failed + 1))
      continue
    fi
    if played_as_recorded "$work/$name.txt" "$work/$name.played.txt"; then
      echo "ok $name replay plays back to the same digest"
      passed=$((passed + 1))
    else
      echo "DIFFERS $name replay playback"
      diff "$work/$name.txt" "$work/$name.played.txt" || true
      failed=$((failed + 1))
    fi
    if [ $got -eq 4 ]; then
      echo "DIFFERS $name replay: not played as recorded"
      grep '^from stage' "$work/$name.stages.txt" || true
      cat "$work/$name.err"
      failed=$((failed + 1))
    elif grep -q '^from stage' "$work/$name.stages.txt"; then
      echo "ok $name replay from every later stage: $(grep -c '^from stage' "$work/$name.stages.txt") stage ends as played whole"
      passed=$((passed + 1))
    fi
    cp "$replay" "$work/$name.dat"
  done
}

# A ship that never moves: it loses every ship in stage 1, the bot enters its
# name into the ranking and saves the replay into slot 2.
play sit --bot-sit --bot-slot 2
# The stage 1 weave script until its game over.
play weave --script "$here/../scripts/stage1_weave.keys" --frames 12000
# The bot on its own: as far as it gets; where the game is not built yet it
# gives up, so its game still ends in the results with its replay saved.
play bot --bot --bot-slot 1
# The bot kept alive: as far as the game is built.
play keepalive --bot --keepalive

# Damaged and foreign files are refused before they play (exit 3); a file
# whose input was changed plays but does not end as recorded (exit 4).
if [ $update -eq 0 ] && [ -f "$work/sit.dat" ]; then
  src="$work/sit.dat"
  head -c 1000 "$src" > "$work/short.dat"
  expect_exit "short file" 3 "$runner" --dir "$work" --verify "$work/short.dat"
  head -c 252168 /dev/zero | tr '\0' 'K' > "$work/foreign.dat"
  expect_exit "foreign file" 3 "$runner" --dir "$work" --verify "$work/foreign.dat"
  cp "$src" "$work/badbyte.dat"
  printf '\x40' | dd of="$work/badbyte.dat" bs=1 seek=$((168 + 700)) conv=notrunc status=none
  expect_exit "impossible input byte" 3 "$runner" --dir "$work" --verify "$work/badbyte.dat"
  cp "$src" "$work/badrange.dat"
  printf '\x07' | dd of="$work/badrange.dat" bs=1 seek=92 conv=notrunc status=none
  expect_exit "stage range" 3 "$runner" --dir "$work" --verify "$work/badrange.dat"
  cp "$src" "$work/changed.dat"
  head -c 600 /dev/zero | tr '\0' '\2' | dd of="$work/changed.dat" bs=1 seek=$((168 + 300)) conv=notrunc status=none
  expect_exit "changed input" 4 "$runner" --dir "$work" --verify "$work/changed.dat"
  expect_exit "unrecorded stage" 3 "$runner" --dir "$work" --verify "$src" --from-stage 3
  # Only a regular file of a replay's size is read, and never more of it.
  cp "$src" "$work/longer.dat" && printf 'x' >> "$work/longer.dat"
  expect_exit "longer file" 3 "$runner" --dir "$work" --verify "$work/longer.dat"
  expect_exit "a folder" 3 "$runner" --dir "$work" --verify "$work"
  ln -sfn /dev/zero "$work/endless.dat"
  expect_exit "a device" 3 "$runner" --dir "$work" --verify "$work/endless.dat"
fi
# The bot's replay from a later stage on its own (every stage was checked
# above); a score at a stage's start that the game did not have shows in
# every stage played from there, while the whole playback is untouched.
if [ $update -eq 0 ] && [ -f "$work/bot.dat" ]; then
  last=$(od -An -t d4 -j 92 -N 4 "$work/bot.dat" | tr -d ' ')
  if [ "$last" -ge 1 ]; then
    expect_exit "bot replay from its last stage" 0 "$runner" --dir "$work" --verify "$work/bot.dat" --from-stage $((last + 1)) --stall $stall
    cp "$work/bot.dat" "$work/badscore.dat"
    score=$(od -An -t d4 -j $((120 + 4 * last)) -N 4 "$work/bot.dat" | tr -d ' ')
    put_word "$work/badscore.dat" $((120 + 4 * last)) $((score + 10))
    expect_exit "stage-start score changed" 4 "$runner" --dir "$work" --verify "$work/badscore.dat" --from-stage $((last + 1)) --stall $stall
    expect_exit "stage-start score changed, played whole" 0 "$runner" --dir "$work" --verify "$work/badscore.dat" --stall $stall
    # A start position of a later stage far outside the play area.
    cp "$work/bot.dat" "$work/badstart.dat"
    printf '\xff\xff\xff\x7f' | dd of="$work/badstart.dat" bs=1 seek=$((40 + 4 * last)) conv=notrunc status=none
    expect_exit "start position" 3 "$runner" --dir "$work" --verify "$work/badstart.dat"
  fi
fi

echo "golden: $passed passed, $failed failed"
[ $failed -eq 0 ]
