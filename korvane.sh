#!/usr/bin/env bash
# Set up Korvane on a Debian 12 machine and play it or test it. Each command
# first installs the Debian packages it needs that are missing (as a user,
# through sudo), then builds.
#   ./korvane.sh play [game options]   build, generate data/, lay out build/run, start the game
#   ./korvane.sh test   the same set-up with the test tools, then every test (plain and sanitizer
#                       builds), and the golden game digests from a Clang build too (all must agree)
#   ./korvane.sh deb    the Debian package: build/korvane_VERSION_ARCH.deb
#   ./korvane.sh fuzz   every file the game reads under libFuzzer (clang), a bounded run per target
#   ./korvane.sh bench  the benchmark table (logic speed, drawing cost, start-up, memory)
#   ./korvane.sh windows  the Windows build with mingw-w64 (libraries from Debian's source
#                       packages), its tests and golden digests under wine, the zip
#                       build-win/Korvane-VERSION-win64.zip
#   ./korvane.sh web    the browser build: the page in build-web/web for any static server
#                       (threaded where the server sends the isolating headers);
#                       ./korvane.sh web test also runs the golden digests under node and
#                       the page in headless chromium, without and with those headers;
#                       ./korvane.sh web bench [SECONDS] the page's frame cost, both builds,
#                       while a bot game's replay plays
set -euo pipefail
cd "$(dirname "$0")"

# The Debian packages each command needs, one list per purpose.
# Building the game and its tools:
BUILD_PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libpng-dev
  libvorbis-dev libogg-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev"
# Generating data/: the pictures' drawing library and fonts (the Condensed and
# Serif faces are in fonts-dejavu-extra), the music's synthesiser and instruments.
DATA_PACKAGES="libcairo2-dev fonts-dejavu-core fonts-dejavu-extra libfluidsynth-dev
  fluid-soundfont-gm musescore-general-soundfont avldrums.lv2-soundfont"
# Playing: the X core fonts in which the start-up question's box draws its Japanese.
PLAY_PACKAGES="xfonts-base"
# The tests: GoogleTest, the Clang build of the digests, the desktop entry's and
# the AppStream file's validators, a display for the window checks and keys
# pressed in its window.
TEST_PACKAGES="libgtest-dev clang desktop-file-utils appstream xvfb xauth xdotool"
# cpack -G DEB: its library dependency detection reads the binary with file.
DEB_PACKAGES="file"
FUZZ_PACKAGES="clang libclang-rt-14-dev"
BENCH_PACKAGES="chromium-bsu"  # the peer the real-window rows are measured beside
# The Windows build: the cross compilers, wine for its tests, apt-get source.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev"
# The browser build (its libraries from Debian's source packages: dpkg-dev
# unpacks them), node for the runner and the page's test (and npm where node
# came without it), chromium to load it.
WEB_PACKAGES="emscripten nodejs dpkg-dev chromium"

# Installs those of the given packages that are missing, saying first which
# they are (as a user, sudo then asks for the password).
install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # With the package lists at hand, apt can tell beforehand how many come with them.
  local all
  all=$(apt-get install -s "${missing[@]}" 2>/dev/null | grep -c '^Inst ') || all=""
  local noun=packages
  [ ${#missing[@]} -eq 1 ] && noun=package
  echo "korvane.sh: installing ${#missing[@]} Debian $noun with apt-get${all:+ ($all with what they depend on)}:"
  echo "${missing[*]}" | fold -s -w 76 | sed 's/^/  /'
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo env DEBIAN_FRONTEND=noninteractive)
    echo "korvane.sh: sudo runs apt-get update and apt-get install for them"
  else
    export DEBIAN_FRONTEND=noninteractive
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# The libraries of the Windows and browser builds come from Debian's source
# packages: apt needs their deb-src lines.
add_source_packages() {
  apt-cache showsrc zlib 2>/dev/null | grep -q '^Version:' && return 0
  local sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "korvane.sh: adding Debian's deb-src lines (/etc/apt/sources.list.d/korvane-deb-src.sources)"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    | "${sudo[@]}" tee /etc/apt/sources.list.d/korvane-deb-src.sources >/dev/null
  "${sudo[@]}" apt-get update -qq
}

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j2
  # The configure made run/, run/save and run/replay (0755 whatever the umask).
  install -d -m 0755 "$dir/run/data"
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
  play)  # any further arguments go to the game (korvane --help lists them)
    install_packages $BUILD_PACKAGES $DATA_PACKAGES $PLAY_PACKAGES
    build build -DKORVANE_TESTS=OFF
    cd build/run && exec ./korvane "$@"
    ;;
  test)
    install_packages $BUILD_PACKAGES $DATA_PACKAGES $TEST_PACKAGES
    # Every part runs even when one before it fails; the exit tells whether all passed.
    failed=""
    build build -DKORVANE_TESTS=ON
    (cd build && ctest --output-on-failure -j2) || failed+=" tests"
    build build-san -DKORVANE_SANITIZE=ON -DKORVANE_ASSETS=OFF
    rm -rf build-san/run/data && ln -s "$PWD/build/run/data" build-san/run/data
    (cd build-san && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2) \
      || failed+=" sanitizer-tests"
    # Determinism across compilers: a Clang build must give the committed digests too.
    build build-clang -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_ASSETS=OFF -DKORVANE_TESTS=OFF
    tests/golden/run_golden.sh build-clang/run/korvane_runner build/run/data || failed+=" clang-digests"
    [ -z "$failed" ] || { echo "korvane.sh test: failed:$failed" >&2; exit 1; }
    ;;
  deb)  # the Debian package, build/korvane_VERSION_ARCH.deb
    install_packages $BUILD_PACKAGES $DATA_PACKAGES $DEB_PACKAGES
    build build -DKORVANE_TESTS=OFF
    (cd build && cpack -G DEB)
    ;;
  bench)
    install_packages $BUILD_PACKAGES $DATA_PACKAGES $TEST_PACKAGES $BENCH_PACKAGES
    build build
    build/run/korvane_runner --bench-table
    ;;
  fuzz)  # FUZZ_SECONDS per target, 60 unless given
    install_packages $BUILD_PACKAGES $FUZZ_PACKAGES
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON -DKORVANE_TESTS=OFF -DKORVANE_ASSETS=OFF \
      -DKORVANE_FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
    status=0
    (cd build-fuzz && ctest --output-on-failure) || status=$?
    echo "fuzz figures (logs in build-fuzz/fuzz/logs):"
    cat build-fuzz/fuzz/logs/*.summary 2>/dev/null || true
    exit $status
    ;;
  windows)  # --no-tests: the zip alone
    install_packages $BUILD_PACKAGES $DATA_PACKAGES $TEST_PACKAGES $WINDOWS_PACKAGES
    add_source_packages
    build build
    packaging/windows/build.sh "$@"
    ;;
  web)  # web [test]
    install_packages $BUILD_PACKAGES $DATA_PACKAGES $WEB_PACKAGES
    command -v npm >/dev/null || install_packages npm
    add_source_packages
    build build -DKORVANE_TESTS=OFF
    tools/web/build_web.sh build/run/data build-web
    if [ "${1:-}" = test ]; then exec tools/web/test_web.sh build-web build/run; fi
    if [ "${1:-}" = bench ]; then
      bench=build-web/bench && mkdir -p $bench/save $bench/replay && ln -sfn "$PWD/build/run/data" $bench/data
      build/run/korvane_runner --dir $bench --bot --bot-slot 2 --no-draw >/dev/null
      npm install --prefix build-web/npm --no-audit --no-fund --silent playwright-core@1.66.1 >/dev/null
      NODE_PATH=build-web/npm/node_modules exec node tools/web/test/frame_bench.js build-web/web \
        $bench/replay/replay_02.dat "${2:-120}" build-web/shots
    fi
    ;;
  *)
    echo "usage: $0 play [game options]|test|deb|fuzz|bench|windows|web [test|bench [SECONDS]]" >&2; exit 2 ;;
esac
