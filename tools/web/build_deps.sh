#!/usr/bin/env bash
# The web build's libraries (SDL2, SDL2_image, zlib, libpng, libogg,
# libvorbis), built for WebAssembly with Debian's emscripten from Debian's own
# source packages into a prefix kept between runs. The prefix's name holds
# the versions of emscripten and of every source package and this script's
# own hash, so a new version of any of them builds a new prefix.
#
# usage: build_deps.sh [threads]   prints the prefix (built first when missing);
#        with threads, every library is built with -pthread (SDL with its
#        threads on) for the page's threaded build, into a prefix of its own
# KORVANE_WEB_CACHE: where prefixes are kept (default ~/.cache/korvane-web)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${KORVANE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/korvane-web}
sources="zlib libpng1.6 libogg libvorbis libsdl2 libsdl2-image"
threads=${1:-}
case "$threads" in
  "") sdl_threads=OFF pthread= ;;
  threads) sdl_threads=ON pthread=-pthread ;;
  *) echo "usage: build_deps.sh [threads]" >&2; exit 2 ;;
esac

key=$(
  dpkg-query -W -f='${Version}' emscripten
  for s in $sources; do apt-cache showsrc "$s" | awk '$1 == "Version:" { print $2; exit }'; done
  sha256sum "$here/build_deps.sh" | cut -c1-16
  echo "$threads"
)
key=$(echo "$key" | sha256sum | cut -c1-16)
prefix=$cache/prefix-${threads:+$threads-}$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
jobs=${KORVANE_WEB_JOBS:-2}
work=$cache/src-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log=$work/build.log
t0=$SECONDS
exec 3>&2 4>&1 >"$log" 2>&1
trap 'echo "build_deps.sh: failed, the log is $log" >&3; tail -30 "$log" >&3' ERR
cd "$work"
# Debian's sources without their build dependencies (emscripten is ours).
apt-get source -qq --download-only $sources
for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" >/dev/null; done
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib $pthread" CFLAGS="-O2 $pthread"
autotools() {  # autotools SOURCE CONFIGURE-OPTIONS...
  local dir; dir=$(src "$1"); shift
  (cd "$dir" && emconfigure ./configure --disable-shared --prefix="$prefix" "$@" && emmake make -j"$jobs" install)
}
(cd "$(src zlib)" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" install)
autotools libpng1.6 --host=wasm32-unknown-emscripten
autotools libogg
autotools libvorbis --disable-oggtest --disable-docs --disable-examples --with-ogg="$prefix"
# SDL without threads for the page that runs on the browser's main thread
# alone; with them (web workers) where the page's host allows it.
(cd "$(src libsdl2)" && cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
   -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
   -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$sdl_threads -DSDL_PTHREADS=$sdl_threads -DCMAKE_C_FLAGS="$pthread" &&
   cmake --build build-web -j"$jobs" && cmake --install build-web)
# SDL2_image: only its PNG and BMP loaders (the game's pictures are PNG), the
# other formats' files compiled as the stubs they become without their LOAD_
# macro; its own build scripts want emscripten's SDL port instead of ours.
(cd "$(src libsdl2-image)" && mkdir -p web-objs &&
   for c in IMG.c IMG_*.c; do
     [ "$c" = IMG_WIC.c ] && continue
     emcc -O2 $pthread -DLOAD_PNG -DLOAD_BMP -I"$prefix/include" -I"$prefix/include/SDL2" -c "$c" -o "web-objs/${c%.c}.o"
   done &&
   emar cr "$prefix/lib/libSDL2_image.a" web-objs/*.o && cp SDL_image.h "$prefix/include/SDL2/")
v=$(apt-cache showsrc libsdl2-image | awk '$1 == "Version:" { sub(/\+.*/, "", $2); print $2; exit }')
cat > "$prefix/lib/pkgconfig/SDL2_image.pc" <<PC
prefix=$prefix
Name: SDL2_image
Description: image loading library for SDL (PNG and BMP)
Version: $v
Requires: sdl2
Requires.private: libpng
Libs: -L\${prefix}/lib -lSDL2_image
Cflags: -I\${prefix}/include/SDL2
PC
trap - ERR
exec 2>&3 1>&4
echo "build_deps.sh: built in $((SECONDS - t0)) s" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
