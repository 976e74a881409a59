#!/usr/bin/env bash
# The browser build: the page in OUT/web (a folder any static server can
# host) and the runner for node in OUT/run (korvane_runner_node). The page
# holds two builds of the game: korvane.js without threads, and korvane-mt.js
# with them (built in OUT/mt) for hosts that send the headers they need.
# usage: build_web.sh DATA_DIR OUT   (the libraries come from build_deps.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(realpath "$1") out=$2
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch PKG_CONFIG_PATH=
configure() {  # configure BUILD_DIR PREFIX [cmake options...]
  local dir=$1 prefix=$2; shift 2
  # The libraries found are kept in the cache: a new prefix starts it afresh.
  grep -qx "pkgcfg_lib_SDL2_SDL2:FILEPATH=$prefix/lib/libSDL2.a" "$dir/CMakeCache.txt" 2>/dev/null || rm -f "$dir/CMakeCache.txt"
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig cmake -S "$here/../.." -B "$dir" \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DKORVANE_TESTS=OFF -DKORVANE_ASSETS=OFF -DKORVANE_WEB_DATA="$data" "$@" >/dev/null
}
prefix=$("$here/build_deps.sh") prefix_mt=$("$here/build_deps.sh" threads)
configure "$out" "$prefix"
cmake --build "$out" -j"${KORVANE_WEB_JOBS:-2}" --target korvane korvane_runner
configure "$out/mt" "$prefix_mt" -DKORVANE_WEB_THREADS=ON -DKORVANE_WEB_PAGE="$(realpath "$out")/web" \
  -DCMAKE_C_FLAGS=-pthread -DCMAKE_CXX_FLAGS=-pthread
cmake --build "$out/mt" -j"${KORVANE_WEB_JOBS:-2}" --target korvane
mkdir -p "$out/run/save" "$out/run/replay"
ln -sfn "$data" "$out/run/data"
echo "build_web.sh: the page is $out/web (index.html), the runner $out/run/korvane_runner_node"
