#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's two commands on a bare Debian 12, as a newcomer meets them: a minimal system
# made by mmdebstrap with nothing installed by hand, the source tree copied in as a release
# tarball holds it. There ./play.sh installs its packages, builds the game and shows its first
# window, which asks the child's name in Dutch (the bare system names no language); then the
# tests' packages are installed the way ./test.sh installs them, the whole tree builds with
# its tests and they pass there (but the slow ones the host runs), and the licence check passes
# on the unpacked tree with its build folder inside.
#
# Usage: bare_system.sh <source folder>
# The minimal system is made once and kept as a tarball in $WAGONELLA_BARE_CACHE (default
# /var/tmp/wagonella-bare), beside the packages apt downloaded (or in $WAGONELLA_BARE_ARCHIVES);
# each run unpacks it afresh. WAGONELLA_BARE_PLAY_ONLY=1 stops once the game has shown.
# Skips (77) when not root, without mmdebstrap, Xvfb or xdotool, or without the package archive.
set -euo pipefail
src="$(cd "$1" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "needs root to make and enter a minimal system"
command -v mmdebstrap >/dev/null || skip "mmdebstrap is missing"
mirror="${WAGONELLA_BARE_MIRROR:-http://deb.debian.org}"
host="${mirror#*://}"; host="${host%%/*}"
timeout 10 bash -c "exec 3<>/dev/tcp/$host/80" 2>/dev/null || skip "the package archive ($host) cannot be reached"

cache="${WAGONELLA_BARE_CACHE:-/var/tmp/wagonella-bare}"
work="$(mktemp -d /var/tmp/wagonella-bare-run.XXXXXX)"
root="$work/root"
mounts=()
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -- -"$game_pid" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[$i]}" 2>/dev/null || true; done
  # Never remove through a mount that is still there (the host's /dev).
  if grep -q " $root" /proc/self/mounts; then
    echo "left $work: something is still mounted in it"
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
fail() {
  echo "BARE SYSTEM TEST FAILED: $*"
  [ -f "$work/play.log" ] && tail -n 40 "$work/play.log"
  exit 1
}
source "$src/tests/e2e/xvfb.sh" "$work" xdotool

# The minimal system, made once.
archives="${WAGONELLA_BARE_ARCHIVES:-$cache/archives}"
mkdir -p "$cache" "$archives/partial"
tarball="$cache/bookworm-minbase.tar"
if [ ! -s "$tarball" ]; then
  echo "Making a minimal Debian 12 system (kept in $tarball)"
  mmdebstrap --variant=minbase --format=tar bookworm "$tarball.new" \
    "deb $mirror/debian bookworm main" "deb $mirror/debian bookworm-updates main" \
    "deb $mirror/debian-security bookworm-security main" </dev/null >"$work/mmdebstrap.log" 2>&1 \
    || { tail -n 20 "$work/mmdebstrap.log"; skip "mmdebstrap could not make the system"; }
  mv "$tarball.new" "$tarball"
fi
mkdir "$root"
tar -C "$root" -xf "$tarball"
[ ! -e "$root/usr/bin/cmake" ] && [ ! -e "$root/usr/bin/g++" ] || fail "the minimal system is not bare"

mount_in() { # where, then mount's arguments
  mkdir -p "$1"
  mount "${@:2}" "$1"
  mounts+=("$1")
  # Nothing done to it here reaches the host.
  mount --make-private "$1"
}
mount_in "$root/proc" -t proc proc
mount_in "$root/sys" --bind /sys
mount_in "$root/dev" --bind /dev
mount_in "$root/dev/shm" -t tmpfs tmpfs
mount_in "$root/tmp/.X11-unix" --bind /tmp/.X11-unix
# What apt downloads is kept for the next run; it installs as on any machine.
mount_in "$root/var/cache/apt/archives" --bind "$archives"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
"$src/tests/support/copy_sources.sh" "$src" "$root/root/wagonella"
rm -rf "$root/root/wagonella/.git"

# In the minimal system, as a newcomer's shell there: no language set, root, nothing else.
inside=(chroot "$root" /usr/bin/env -i
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb
        DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy SPEECHD_CMD=/bin/false
        /bin/bash -c)

# ./play.sh: its packages, the game's build, and the game, whose first window must show. Each
# line it writes is stamped with the seconds since it started.
started=$(date +%s)
stamp() { while IFS= read -r line; do printf '%4d %s\n' $(($(date +%s) - started)) "$line"; done; }
setsid "${inside[@]}" "cd /root/wagonella && exec ./play.sh" > >(stamp >"$work/play.log") 2>&1 &
game_pid=$!
until xdotool search --onlyvisible --name . >/dev/null 2>&1; do
  kill -0 "$game_pid" 2>/dev/null || fail "./play.sh ended without showing the game"
  [ $(($(date +%s) - started)) -lt 1800 ] || fail "no window 30 minutes after ./play.sh"
  sleep 1
done
shown=$(($(date +%s) - started))
# The packages are in once CMake starts; the game is built at its last link.
configured=$(awk '/-- The CXX compiler identification/ {print $1; exit}' "$work/play.log")
linked=$(awk '/Linking CXX executable wagonella$/ {print $1}' "$work/play.log")
echo "./play.sh showed its first window after $shown s: packages ${configured:-?} s," \
     "build $((${linked:-0} - ${configured:-0})) s, start $((shown - ${linked:-0})) s"
wait_window "JE NAAM IS" 30 || fail "the game does not ask the name in Dutch"
kill -- -"$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
grep -q "^ *[0-9]* Installing: " "$work/play.log" || fail "./play.sh installed nothing: the system was not bare"
[ "${WAGONELLA_BARE_PLAY_ONLY:-0}" = 1 ] && exit 0

# The tests' packages as ./test.sh installs them, the whole tree built with its tests, and the
# tests run there, all but the slow ones that the host runs itself (this one among them): a
# test that leans on what a developer's machine has more fails here.
"${inside[@]}" "cd /root/wagonella && scripts/setup.sh --tests build" \
  >"$work/tests.log" 2>&1 \
  || { tail -n 40 "$work/tests.log"; fail "the tree with its tests does not build"; }
[ -f "$root/root/wagonella/build/tests/CTestTestfile.cmake" ] || fail "the tests were not configured"
built=$(($(date +%s) - started))
"${inside[@]}" "cd /root/wagonella/build && ctest --output-on-failure --timeout 300 -j \"\$(nproc)\" \
                -LE '^(bare|package|layout|netfs|licence)\$'" >"$work/ctest.log" 2>&1 \
  || { grep -E "tests passed|Failed|\*\*\*|Timeout" "$work/ctest.log" | tail -n 40
       # What each failing test printed, so the cause shows without the bare system.
       awk '/\*\*\*(Failed|Timeout|Exception)/ {show = 1} /^ *Start [0-9]+:/ {show = 0} show' \
         "$work/ctest.log" | tail -n 150
       fail "tests fail on the bare system"; }
echo "the tests on the bare system: $(grep "tests passed" "$work/ctest.log")," \
     "$(($(date +%s) - started - built)) s"
# The licence check on an unpacked tarball with a build folder inside.
"${inside[@]}" "cd /root/wagonella && tests/package/reuse_lint.sh ." >"$work/reuse.log" 2>&1 \
  || { tail -n 20 "$work/reuse.log"; fail "the licence check fails on the unpacked tree"; }
echo "BARE SYSTEM OK: ./play.sh showed the game, the tests' packages installed, the tree" \
     "built with its tests and they passed, the licence check passed; $(($(date +%s) - started)) s in all"
