#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a copy of the source tree, checks it with lintian, unpacks it
# into a scratch root and starts the unpacked program under Xvfb: it must find its data through
# its relative path and ask the child's name. Usage: package_e2e.sh <source folder>
set -euo pipefail
src="$1"
for tool in dpkg-buildpackage dh lintian Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "PACKAGE TEST FAILED: $*"; exit 1; }

# The files of the tree, with uncommitted changes but without build folders.
mkdir "$work/wagonella"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard \
     | tar --null -T - --ignore-failed-read -cf - 2>/dev/null)
else
  tar -C "$src" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - .
fi | tar -C "$work/wagonella" -xf -

# The tests were run on the tree itself; here only the package is built.
(cd "$work/wagonella" &&
 DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=2" dpkg-buildpackage -us -uc -b -Pnocheck) \
  >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage"; }
deb="$(echo "$work"/wagonella_*.deb)"
[ -f "$deb" ] || fail "no package built"
lintian --fail-on error,warning "$deb" || fail "lintian"

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/games/wagonella usr/share/games/wagonella/Beeld/station.jpg \
         usr/share/games/wagonella/Geluid/cooleys.mid usr/share/games/wagonella/Data/Help.txt \
         usr/share/applications/be.dukavo.Wagonella.desktop usr/share/man/man6/wagonella.6.gz \
         usr/share/icons/hicolor/48x48/apps/wagonella.png usr/share/doc/wagonella/copyright; do
  [ -e "$root/$f" ] || fail "missing /$f"
done
# The sound library, loaded at run time, and what it needs among the package's dependencies.
[ -n "$(find "$root/usr/lib" -path "*/wagonella/wagonella-audio.so")" ] || fail "no sound library"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2-mixer libfluidsynth; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1272x916x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir "$work/home"
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" QT_QPA_PLATFORM=xcb \
  SDL_AUDIODRIVER=dummy exec "$root/usr/games/wagonella") >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 150); do
  xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 \
  || { cat "$work/app.log"; fail "no name question"; }
xdotool type "Sam"; xdotool key Return
sleep 1
kill -0 "$app_pid" || { cat "$work/app.log"; fail "the program stopped"; }
grep -q "cannot load picture" "$work/app.log" && { cat "$work/app.log"; fail "pictures not found"; }
grep -q "sound library" "$work/app.log" && { cat "$work/app.log"; fail "sound library not loaded"; }
echo "PACKAGE OK: built, lintian clean, the unpacked program asks the name"
