#!/bin/sh
# Every option the runner's parser takes is in the usage it prints: run with
# a wrong option it must name each of them.
# Usage: runner_usage.sh RUNNER SOURCE_ROOT
runner=$1
src=$2/tools/runner/runner.cpp
usage=$("$runner" --no-such-option 2>&1)
fail=0
for o in $(grep -oE 'a == "--[a-z-]+"' "$src" | sed -E 's/.*"(--[a-z-]+)"/\1/' | sort -u); do
  printf '%s\n' "$usage" | grep -qE -- "\\[?$o([] ]|$)" || { echo "usage does not name $o"; fail=1; }
done
exit $fail
