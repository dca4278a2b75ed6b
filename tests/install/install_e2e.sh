#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs into a temporary prefix with a read-only share folder, plays one exercise with the
# installed program under Xvfb, and checks it found its data, kept the score in the user's
# folder and changed nothing under the prefix. Run as root, it shows that root too leaves the
# installed data alone.
# Usage: install_e2e.sh <build folder> [<bin folder> <data folder>, relative to the prefix]
set -euo pipefail
build="$1"
work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
# The program is gone before its folder is removed: a file it still writes would make rm fail.
trap 'kill $app_pid $xvfb_pid 2>/dev/null; wait $app_pid 2>/dev/null; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work" || true' EXIT
fail() { echo "INSTALL TEST FAILED: $*"; exit 1; }

# The layout the build was configured with: GNU's bin + share/wagonella or Debian's games one.
bindir="${2:-bin}"
data="${3:-share}/wagonella"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix="$work/prefix"
[ -x "$prefix/$bindir/wagonella" ] || fail "no program"
for f in "$data/Beeld/station.jpg" "$data/Geluid/cooleys.mid" \
         "$data/Data/scores1.dat" "$data/Data/Help.txt" \
         "$data/Data/Help.fr.txt" "$data/Data/Help.de.txt" "$data/Data/Help.en.txt" \
         share/applications/be.dukavo.wagonella.desktop share/metainfo/be.dukavo.wagonella.metainfo.xml \
         share/icons/hicolor/scalable/apps/wagonella.svg share/icons/hicolor/48x48/apps/wagonella.png; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -n "$(find "$prefix" -path "*/lib*/wagonella/wagonella-audio.so")" ] || fail "no sound library"
desktop-file-validate "$prefix/share/applications/be.dukavo.wagonella.desktop" || fail "desktop entry"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/be.dukavo.wagonella.metainfo.xml" \
  || fail "metainfo"

# A relocated prefix must work too, and a system-wide data folder is read-only.
mv "$prefix" "$work/elders"
prefix="$work/elders"
chmod -R a-w "$prefix/$data"

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh" "$work" xdotool
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/drive.sh"
# Every file and folder under the prefix: content, size, rights and time (a file made and
# removed again still changes its folder's time).
snapshot() {
  (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}
snapshot >"$work/before"

home="$work/home"; mkdir -p "$home"
(cd / && HOME="$home" XDG_DATA_HOME="$home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$prefix/$bindir/wagonella") >"$work/app.log" 2>&1 &
app_pid=$!
wait_window "JE NAAM IS" 10 || fail "no name question"
play_one_exercise "Sam"
kill -0 "$app_pid" || fail "program stopped"
[ -f "$home/.local/share/wagonella/scores1.dat" ] || { cat "$work/app.log"; fail "no score file in the user's folder"; }
snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "the program changed the installed files (as $(id -un))"
grep -q "cannot load picture" "$work/app.log" && { cat "$work/app.log"; fail "pictures not found"; }
grep -q "sound library" "$work/app.log" && { cat "$work/app.log"; fail "sound library not found"; }
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

# The progress page is a program of its own, which the installed program finds and becomes.
(cd / && HOME="$home" XDG_DATA_HOME="$home/.local/share" exec "$prefix/$bindir/wagonella" --voortgang) \
  >"$work/page.log" 2>&1 &
app_pid=$!
wait_window "^Voortgang" 10 || { cat "$work/page.log"; fail "wagonella --voortgang shows no progress page"; }
[ "$(basename "$(readlink "/proc/$app_pid/exe")")" = wagonella-voortgang ] \
  || fail "the progress page is not the page's own program"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "INSTALL OK: played as $(id -un) from a relocated prefix; scores in the user's folder, the prefix unchanged; the progress page opens"
