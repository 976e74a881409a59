#!/usr/bin/env bash
# The Windows build from Debian, after the Linux build in build/ (whose data/
# and icons it uses): the libraries (deps.sh, cached), the game, the runner
# and the tests in build-win/, every test and the golden digests under wine,
# the per-frame state hashes of a bot game compared with the Linux runner's,
# and build-win/Korvane-VERSION-win64.zip.
#   packaging/windows/build.sh [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/../.."
tests=1
[ "${1:-}" = --no-tests ] && tests=0
[ -d build/run/data/graph ] || { echo "build.sh: no build/run/data (build the Linux game first)" >&2; exit 1; }
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
export WINEDEBUG=-all WINEPREFIX=$PWD/build-win/wine WINEDLLOVERRIDES="mscoree,mshtml="
prefix=$(packaging/windows/deps.sh | tail -1)
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw64.cmake" -DKORVANE_WIN_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_ASSETS=OFF -DKORVANE_TESTS=$([ $tests = 1 ] && echo ON || echo OFF) \
  -DKORVANE_WIN_ICONS="$PWD/build/icons" >/dev/null
mkdir -p build-win/wine
wineboot -i >/dev/null 2>&1 || true
cmake --build build-win -j"$jobs"
mkdir -p build-win/run/save build-win/run/replay
ln -sfn "$PWD/build/run/data" build-win/run/data

if [ $tests = 1 ]; then
  (cd build-win && ctest --output-on-failure -j2)
  # The same game on both systems: a bot game's state hash after every frame.
  # Each in a run folder of its own, so no saved file of one meets the other.
  frames=6000
  for side in linux windows; do
    rm -rf "build-win/cross-$side" && mkdir -p "build-win/cross-$side/save" "build-win/cross-$side/replay"
    ln -s "$PWD/build/run/data" "build-win/cross-$side/data"
  done
  build/run/korvane_runner --dir build-win/cross-linux --bot --no-draw --frames $frames --hash-every 1 \
    > build-win/hashes-linux.txt
  build-win/run/korvane_runner --dir build-win/cross-windows --bot --no-draw --frames $frames --hash-every 1 \
    > build-win/hashes-windows.txt
  if ! cmp -s build-win/hashes-linux.txt build-win/hashes-windows.txt; then
    echo "build.sh: the Windows runner's per-frame hashes differ from the Linux runner's:" >&2
    diff build-win/hashes-linux.txt build-win/hashes-windows.txt | head -5 >&2
    exit 1
  fi
  echo "build.sh: $(grep -c '^frame ' build-win/hashes-windows.txt) per-frame state hashes alike on Linux and Windows"
fi

# The zip: the game, SDL2's DLLs, data\ beside them, a README and the licence.
version=$(sed -n 's/^project(Korvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=Korvane-$version-win64
stage=build-win/zip/$name
rm -rf build-win/zip && mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/korvane.exe" build-win/run/korvane.exe
for dll in SDL2.dll SDL2_image.dll; do x86_64-w64-mingw32-strip -o "$stage/$dll" "build-win/run/$dll"; done
cp -rL build/run/data "$stage/data"
sed "s/@VERSION@/$version/" packaging/windows/README.txt.in | sed 's/$/\r/' > "$stage/README.txt"
[ -f LICENSE ] && sed 's/$/\r/' LICENSE > "$stage/LICENSE.txt"
(cd build-win/zip && rm -f "../$name.zip" && cmake -E tar cf "../$name.zip" --format=zip "$name")
echo "build.sh: build-win/$name.zip ($(du -h "build-win/$name.zip" | cut -f1))"
