#!/bin/sh
# The layer check against planted faults, in copies of src: it passes on the
# tree as it is, and fails, naming the file and the header, on an include
# that points up (into a folder above, into the hooks of tests and tools),
# and on a known upward include copied to a file that did not have it.
# Usage: include_graph_test.sh SOURCE_ROOT
root=${1:-.}
check=$root/tests/include_graph.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

fresh() {
  rm -rf "$tmp/src"
  cp -r "$root/src" "$tmp/src"
}

fresh
if ! out=$(sh "$check" "$tmp"); then
  echo "the tree as it is fails the check:"
  echo "$out"
  fail=1
fi

# plant FILE HEADER: adds the include at the top of FILE and expects the
# check to fail naming both.
plant() {
  fresh
  printf '#include "%s"\n' "$2" | cat - "$tmp/$1" > "$tmp/planted" && mv "$tmp/planted" "$tmp/$1"
  if out=$(sh "$check" "$tmp"); then
    echo "not caught: $1 including $2"
    fail=1
  elif ! printf '%s\n' "$out" | grep -qxF "$1 $2"; then
    echo "caught, but not named: $1 including $2"
    echo "$out"
    fail=1
  fi
}

plant src/records/input.cpp shell/scene.h                # two layers up
plant src/base/game_state.h records/input.h              # the base reaching up
plant src/enemies/enemy_pool.cpp stages/kind_dispatch.h  # the pool seeing the dispatch
plant src/platform/random.cpp base/game_state.h          # the platform seeing the game
plant src/field/effects.cpp platform/platform_hooks.h    # the game using a test hook
plant src/field/hud.cpp enemies/enemy_pool.h             # a known debt spreading

exit $fail
