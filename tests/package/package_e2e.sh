#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary package from a copy of the source tree, checks both with
# lintian, unpacks the binary package into a scratch root and runs the package's own
# autopkgtest (debian/tests/play) on the unpacked program under Xvfb: it must find its data
# through its relative path, ask the child's name and say goodbye. Usage: package_e2e.sh <source folder>
set -euo pipefail
src="$1"
for tool in dpkg-buildpackage dh lintian Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "PACKAGE TEST FAILED: $*"; exit 1; }

# The files of the tree, with uncommitted changes but without build folders.
"$(dirname "${BASH_SOURCE[0]}")/../support/copy_sources.sh" "$src" "$work/wagonella"

# The tests were run on the tree itself; here only the package is built.
(cd "$work/wagonella" &&
 DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=2" dpkg-buildpackage -us -uc -Pnocheck) \
  >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage"; }
deb="$(echo "$work"/wagonella_*.deb)"
[ -f "$deb" ] || fail "no package built"
[ -f "$(echo "$work"/wagonella_*.dsc)" ] || fail "no source package built"
# The .changes names the source package and the binary one: lintian checks both.
lintian --fail-on error,warning "$work"/wagonella_*.changes || fail "lintian"

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/games/wagonella usr/share/games/wagonella/Beeld/station.jpg \
         usr/share/games/wagonella/Geluid/cooleys.mid usr/share/games/wagonella/Data/Help.txt \
         usr/share/games/wagonella/Data/Help.fr.txt usr/share/games/wagonella/Data/Help.de.txt \
         usr/share/games/wagonella/Data/Help.en.txt \
         usr/share/applications/be.dukavo.wagonella.desktop usr/share/man/man6/wagonella.6.gz \
         usr/share/icons/hicolor/48x48/apps/wagonella.png usr/share/doc/wagonella/copyright; do
  [ -e "$root/$f" ] || fail "missing /$f"
done
# The sound library, loaded at run time, and what it needs among the package's dependencies.
[ -n "$(find "$root/usr/lib" -path "*/wagonella/wagonella-audio.so")" ] || fail "no sound library"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2-mixer libfluidsynth; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
# The game runs without these: silent without a soundfont, English standard buttons without
# Qt's Dutch texts.
recommends="$(dpkg-deb -f "$deb" Recommends)"
for optional in soundfont qt6-translations-l10n; do
  [[ "$recommends" == *"$optional"* ]] || fail "Recommends lacks $optional: $recommends"
  [[ "$depends" != *"$optional"* ]] || fail "Depends names $optional: $depends"
done

# The autopkgtest, on the unpacked program instead of the installed one.
WAGONELLA="$root/usr/games/wagonella" "$work/wagonella/debian/tests/play" || fail "debian/tests/play"
echo "PACKAGE OK: source and binary package built and lintian clean; the unpacked program plays"
