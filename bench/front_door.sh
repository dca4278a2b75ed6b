#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The front door's figures: the game's build alone in a fresh build folder (wall time and
# processor seconds), and on a bare Debian 12 the time from ./play.sh to the game's first
# window, with every package downloaded (tests/bare/bare_system.sh, which needs root, mmdebstrap,
# Xvfb and xdotool; its minimal system is made once and kept).
# Usage: bench/front_door.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(mktemp -d /var/tmp/wagonella-build.XXXXXX)"
archives="$(mktemp -d /var/tmp/wagonella-archives.XXXXXX)"
trap 'rm -rf "$build" "$archives"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAGONELLA_TESTS=OFF >/dev/null
TIMEFORMAT="the game's build: %R s wall, %U s user + %S s system"
time cmake --build "$build" --target wagonella >/dev/null
WAGONELLA_BARE_ARCHIVES="$archives" WAGONELLA_BARE_PLAY_ONLY=1 \
  "$root/tests/bare/bare_system.sh" "$root" | grep "first window"
