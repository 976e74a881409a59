#!/usr/bin/env bash
# Set up Korvane on a Debian 12 machine and play it or test it.
#   ./korvane.sh play   install what is missing, build, lay out build/run, start the game
#   ./korvane.sh test   the same set-up, then every test (plain and sanitizer builds), and the
#                       golden game digests from a Clang build too (all builds must agree)
#   ./korvane.sh fuzz   every file the game reads under libFuzzer (clang), a bounded run per target
#   ./korvane.sh bench  the benchmark table (logic speed, drawing cost, start-up, memory)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libpng-dev
  libcairo2-dev fonts-dejavu-core libfluidsynth-dev fluid-soundfont-gm libvorbis-dev libogg-dev
  musescore-general-soundfont avldrums.lv2-soundfont
  libgtest-dev libbenchmark-dev xvfb xauth sox clang"
FUZZ_PACKAGES="clang libclang-rt-14-dev"

install_packages() {
  local missing=()
  for p in ${1:-$PACKAGES}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j2
  mkdir -p "$dir/run/save" "$dir/run/replay" "$dir/run/data"
}

install_packages
case "${1:-}" in
  play)
    build build
    cd build/run && exec ./korvane
    ;;
  test)
    build build
    (cd build && ctest --output-on-failure -j2)
    build build-san -DKORVANE_SANITIZE=ON -DKORVANE_ASSETS=OFF
    rm -rf build-san/run/data && ln -s "$PWD/build/run/data" build-san/run/data
    (cd build-san && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)
    # Determinism across compilers: a Clang build must give the committed digests too.
    build build-clang -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_ASSETS=OFF -DKORVANE_TESTS=OFF
    tests/golden/run_golden.sh build-clang/run/korvane_runner build/run/data
    ;;
  bench)
    install_packages "chromium-bsu"  # the peer the real-window rows are measured beside
    build build
    build/run/korvane_runner --bench-table
    ;;
  fuzz)  # FUZZ_SECONDS per target, 60 unless given
    install_packages "$FUZZ_PACKAGES"
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON -DKORVANE_TESTS=OFF -DKORVANE_ASSETS=OFF \
      -DKORVANE_FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
    status=0
    (cd build-fuzz && ctest --output-on-failure) || status=$?
    echo "fuzz figures (logs in build-fuzz/fuzz/logs):"
    cat build-fuzz/fuzz/logs/*.summary 2>/dev/null || true
    exit $status
    ;;
  *)
    echo "usage: $0 play|test|fuzz|bench" >&2; exit 2 ;;
esac
