#!/usr/bin/env bash
# The browser build: the page in OUT/web (a folder any static server can
# host) and the runner for node in OUT/run (korvane_runner_node).
# usage: build_web.sh DATA_DIR OUT   (the libraries come from build_deps.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(realpath "$1") out=$2
prefix=$("$here/build_deps.sh")
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S "$here/../.." -B "$out" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DKORVANE_TESTS=OFF -DKORVANE_ASSETS=OFF -DKORVANE_WEB_DATA="$data" >/dev/null
cmake --build "$out" -j"${KORVANE_WEB_JOBS:-2}" --target korvane korvane_runner
mkdir -p "$out/run/save" "$out/run/replay"
ln -sfn "$data" "$out/run/data"
echo "build_web.sh: the page is $out/web (index.html), the runner $out/run/korvane_runner_node"
