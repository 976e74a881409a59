#!/usr/bin/env bash
# The browser build's tests: the golden digests with the runner under node
# (the same digests as the native build), then the page in headless chromium
# (tools/web/test/page_test.js, with playwright-core from npm), served without
# and with the headers that let it run its threaded build. PASS or FAIL
# lines; the exit status is 0 only when everything passed.
# usage: test_web.sh WEB_BUILD NATIVE_BUILD_RUN   (KORVANE_WEB_SHOTS: where the
#        page's pictures go, WEB_BUILD/shots unless given)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=$(realpath "$1") native=$(realpath "$2")
shots=${KORVANE_WEB_SHOTS:-$web/shots}
status=0
t0=$SECONDS
if "$here/../../tests/golden/run_golden.sh" "$web/run/korvane_runner_node" "$native/data" > "$web/golden.log" 2>&1; then
  echo "PASS web: golden digests with the runner under node ($(tail -1 "$web/golden.log"), $((SECONDS - t0)) s)"
else
  echo "FAIL web: golden digests with the runner under node ($((SECONDS - t0)) s):"
  grep -v '^ok ' "$web/golden.log"
  status=1
fi

t1=$SECONDS
npm install --prefix "$web/npm" --no-audit --no-fund --silent playwright-core@1.66.1 >/dev/null ||
  { echo "FAIL web: npm install playwright-core"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save" "$work/replay" "$shots"
ln -s "$native/data" "$work/data"
# The native pictures to compare with, and a replay for the page's theatre.
"$native/korvane_runner" --dir "$work" --frames 160 --shot "150:$shots/native_title.png" >/dev/null 2>&1
"$native/korvane_runner" --dir "$work" --bot-sit --bot-slot 2 --no-draw >/dev/null 2>&1
if NODE_PATH="$web/npm/node_modules" node "$here/test/page_test.js" "$web/web" "$shots/native_title.png" \
    "$work/replay/replay_02.dat" "$shots"; then
  echo "PASS web: the page in headless chromium ($((SECONDS - t1)) s, pictures in $shots)"
else
  echo "FAIL web: the page in headless chromium ($((SECONDS - t1)) s, pictures in $shots)"
  status=1
fi
exit $status
