#!/usr/bin/env bash
# The README's set-up on a clean machine: a Debian 12 root made new with
# debootstrap (the base system, sudo and nothing else), the committed tree
# copied in, and the README's commands run there by a plain user with sudo:
#   ./korvane.sh play --headless N   installs what playing needs, builds, generates data, runs
#   ./korvane.sh test                the whole test suite as that user
#   ./korvane.sh deb                 the package, installed with apt, checked with lintian,
#                                    and started from its desktop entry under Xvfb
# Nothing is kept between runs: the root is made anew and removed at the end.
# Each step prints one line "PASS step (N s)" or "FAIL step (N s)"; the whole
# log is also written to $FRESH_LOG (default build-fresh/fresh_root.log).
# Needs root (debootstrap, chroot, mounts) and Debian's archive.
# usage: [FRESH_TEST=0] .ci/fresh_root.sh [SMOKE_FRAMES]
set -uo pipefail
cd "$(dirname "$0")/.."
src=$PWD
frames=${1:-600}
log=${FRESH_LOG:-$src/build-fresh/fresh_root.log}
mkdir -p "$(dirname "$log")"
exec > >(tee "$log") 2>&1

if [ "$(id -u)" -ne 0 ]; then
  echo "FAIL fresh root: needs root (debootstrap and chroot)"
  exit 1
fi

# The machine's own tool for making the root.
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null \
    || { echo "FAIL fresh root: cannot install debootstrap"; exit 1; }
fi

# The mirror this machine's apt uses, else Debian's own.
mirror=$(grep -hoE '^(URIs:|deb) +https?://[^ ]+' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
           /etc/apt/sources.list.d/*.list 2>/dev/null | grep -v security | head -1 | awk '{print $2}')
mirror=${KORVANE_MIRROR:-${mirror:-http://deb.debian.org/debian}}
security=${mirror%/debian}/debian-security

root=$(mktemp -d /var/tmp/korvane-fresh.XXXXXX)
chmod 0755 "$root"  # the root folder of a machine: everyone passes
cleanup() { rm -rf --one-file-system "$root"; }
trap cleanup EXIT
user=player
failed=0

step() {  # step NAME COMMAND...: runs it, one PASS/FAIL line with its time
  local name=$1; shift
  local t0=$SECONDS
  echo "=== $name"
  if "$@"; then
    echo "PASS $name ($((SECONDS - t0)) s)"
  else
    echo "FAIL $name ($((SECONDS - t0)) s)"
    failed=1
    return 1
  fi
}

# Runs a command line in the root, in a mount namespace of its own (so the
# mounts go when it ends), as root or as the player (a login shell in the tree).
in_root() {  # in_root root|player COMMAND_LINE
  local who=$1 line=$2
  unshare --mount --propagation private -- bash -c '
    r=$1; who=$2; line=$3
    mount -t proc proc "$r/proc" && mount -t sysfs sys "$r/sys" && mount --rbind /dev "$r/dev" || exit 1
    mount -t tmpfs tmpfs "$r/dev/shm"
    if [ "$who" = root ]; then
      exec chroot "$r" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 bash -c "$line"
    fi
    exec chroot "$r" /usr/sbin/runuser -l "$who" -c "cd ~/korvane && $line"
  ' in_root "$root" "$who" "$line"
}

make_root() {
  debootstrap --variant=minbase --include=sudo bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
    || { tail -20 "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; return 1; }
  rm -f "$root.debootstrap.log"
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"  # the host's name, which the root shares
  in_root root "useradd -m -s /bin/bash $user && echo '$user ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/$user \
                && chmod 0440 /etc/sudoers.d/$user" || return 1
  # The committed tree, as a clone gives it.
  mkdir "$root/home/$user/korvane"
  if git -C "$src" rev-parse HEAD >/dev/null 2>&1; then
    git -C "$src" archive HEAD | tar -x -C "$root/home/$user/korvane"
  else
    tar -C "$src" --exclude='./build*' -c . | tar -x -C "$root/home/$user/korvane"
  fi
  in_root root "chown -R $user:$user /home/$user/korvane"
}

# How many packages the root holds and their installed size.
packages() {
  in_root root "dpkg-query -W -f='\${Installed-Size}\n' | awk '{n++; kb += \$1} END {printf \"%d packages, %.1f GB\", n, kb / 1048576}'"
}

play_smoke() {
  echo "before: $(packages)"
  in_root player "./korvane.sh play --headless $frames" || return 1
  echo "after play: $(packages)"
  # Playing needs neither the test tools nor the packaging ones.
  local extra
  extra=$(in_root root "dpkg-query -W -f='\${Status} \${Package}\n' libgtest-dev clang file 2>/dev/null \
                        | awk '/install ok installed/ {print \$4}'")
  [ -z "$extra" ] || { echo "play installed test or packaging tools: $extra"; return 1; }
  in_root player "ls -l build/run/save && test -s build/run/save/score.dat"
}

deb_install() {
  in_root player "./korvane.sh deb && sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./build/korvane_*.deb" \
    || return 1
  # Where the package put things, one line each.
  in_root root 'ok=0
    for f in /usr/games/korvane /usr/share/games/korvane/graph /usr/share/games/korvane/sound \
             /usr/share/games/korvane/bgm /usr/share/applications/korvane.desktop \
             /usr/share/metainfo/org.korvane.korvane.metainfo.xml /usr/share/man/man6/korvane.6.gz \
             /usr/share/doc/korvane/copyright /usr/share/doc/korvane/changelog.gz /usr/share/icons/hicolor/48x48/apps/korvane.png; do
      if dpkg -S "$f" >/dev/null 2>&1; then echo "  installed by the package: $f"; else echo "  missing: $f"; ok=1; fi
    done
    echo "  $(dpkg -L korvane | wc -l) paths in all, $(du -sh /usr/share/games/korvane | cut -f1) of data"
    exit $ok'
}

lintian_clean() {
  in_root root "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lintian >/dev/null" || return 1
  in_root player "lintian -I --fail-on error,warning build/korvane_*.deb; rc=\$?; echo \"lintian exit \$rc\"; exit \$rc"
}

# The menu entry's command under Xvfb (.ci/desktop_start.sh), with the tools
# it uses and the X fonts a desktop has (the question's box needs them).
desktop_start() {
  in_root root "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth x11-utils x11-apps xdotool netpbm \
                xfonts-base >/dev/null" || return 1
  in_root player "timeout 120 .ci/desktop_start.sh" || return 1
  cp "$root/home/$user"/desktop_*.png "$(dirname "$log")/"
}

t0=$SECONDS
step "fresh Debian 12 root (debootstrap from $mirror)" make_root || exit 1
step "./korvane.sh play --headless $frames as a user with sudo" play_smoke
if [ "${FRESH_TEST:-1}" = 1 ]; then  # FRESH_TEST=0: a quicker check of the other steps
  step "./korvane.sh test as a user with sudo" in_root player "./korvane.sh test" && echo "after test: $(packages)"
fi
step "./korvane.sh deb, installed with apt" deb_install && {
  step "lintian on the package" lintian_clean
  step "the package started from its desktop entry under Xvfb" desktop_start
}
echo "fresh root: $([ $failed = 0 ] && echo PASS || echo FAIL) ($((SECONDS - t0)) s in all)"
exit $failed
