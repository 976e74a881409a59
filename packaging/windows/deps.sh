#!/usr/bin/env bash
# The Windows build's libraries, cross-built with mingw-w64 from Debian's own
# source packages: zlib, libpng, libogg, libvorbis (static), SDL2 and
# SDL2_image (DLLs), into PREFIX. PREFIX is kept as a cache: it is rebuilt
# when missing or when its key (the source packages' versions, this script and
# the compiler) changes. Prints the prefix on its last line.
#   packaging/windows/deps.sh [CACHE_ROOT]   (default ~/.cache/korvane)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/korvane}
host=x86_64-w64-mingw32
sources="zlib libpng1.6 libogg libvorbis libsdl2 libsdl2-image"

versions=$(for s in $sources; do apt-cache showsrc "$s" | sed -n 's/^Version: //p' | head -1 | sed "s/^/$s /"; done)
key=$( (echo "$versions"; cat "$0" "$here/mingw64.cmake"; $host-gcc-posix --version | head -1) | sha256sum | cut -c1-16)
prefix=$root/win64-deps-$key
if [ -f "$prefix/.done" ]; then echo "$prefix"; exit 0; fi
echo "deps.sh: building the Windows libraries into $prefix" >&2
echo "$versions" | sed 's/^/  /' >&2
rm -rf "$prefix" "$prefix.work"
mkdir -p "$prefix.work" "$prefix/lib/pkgconfig"
cd "$prefix.work"
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
for s in $sources; do apt-get source -qq "$s" >/dev/null 2>&1 || { echo "deps.sh: apt-get source $s failed (is there a deb-src entry?)" >&2; exit 1; }; done
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cm() {  # cm SRC [options]: a CMake cross build installed into the prefix
  local src=$1; shift
  cmake -S "$src" -B "$src/build-win" -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DKORVANE_WIN_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
  cmake --build "$src/build-win" -j"$jobs" >/dev/null
  cmake --install "$src/build-win" >/dev/null
}
at() { ls -d "$1"-*/ | head -1; }

# zlib: its configure (Debian's tarball has no win32/ makefile), static.
(cd "$(at zlib)" && CHOST=$host CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib ./configure --static --prefix="$prefix" >/dev/null \
  && make -j"$jobs" libz.a >/dev/null && make install-libs-only >/dev/null 2>&1 || { cp libz.a "$prefix/lib/"; mkdir -p "$prefix/include"; cp zlib.h zconf.h "$prefix/include/"; })
ver=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$prefix/include/zlib.h" 2>/dev/null || true)
[ -f "$prefix/include/zlib.h" ] || { mkdir -p "$prefix/include"; cp "$(at zlib)"/zlib.h "$(at zlib)"/zconf.h "$prefix/include/"; }
ver=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$prefix/include/zlib.h")
printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib compression library\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' "$prefix" "$ver" > "$prefix/lib/pkgconfig/zlib.pc"

cm "$(at libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

auto() {  # auto SRC [options]: an autotools cross build, static
  local src=$1; shift
  (cd "$src" && ./configure --host=$host CC=$host-gcc-posix --prefix="$prefix" --disable-shared --enable-static "$@" >/dev/null \
    && make -j"$jobs" >/dev/null && make install >/dev/null)
}
auto "$(at libogg)"
auto "$(at libvorbis)" --with-ogg="$prefix" --disable-docs --disable-examples

cm "$(at libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
cm "$(at libsdl2-image)" -DBUILD_SHARED_LIBS=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON

# GoogleTest for the unit tests, from Debian's googletest sources.
cp -r /usr/src/googletest googletest-src
cm googletest-src -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF

cd / && rm -rf "$prefix.work"
touch "$prefix/.done"
echo "$prefix"
