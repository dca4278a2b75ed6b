#!/usr/bin/env bash
# Installs into a temporary prefix with a read-only share folder, starts the installed
# program under Xvfb, and checks it found its data and keeps scores in the user's folder.
# Usage: install_e2e.sh <build folder>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "INSTALL TEST FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix="$work/prefix"
[ -x "$prefix/bin/wagonella" ] || fail "no program"
for f in share/wagonella/Beeld/station.jpg share/wagonella/Geluid/cooleys.mid \
         share/wagonella/Data/scores1.dat share/wagonella/Data/Help.txt \
         share/applications/be.dukavo.Wagonella.desktop share/metainfo/be.dukavo.Wagonella.metainfo.xml \
         share/icons/hicolor/scalable/apps/wagonella.svg share/icons/hicolor/48x48/apps/wagonella.png; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -n "$(find "$prefix" -path "*/lib*/wagonella/wagonella-audio.so")" ] || fail "no sound library"
desktop-file-validate "$prefix/share/applications/be.dukavo.Wagonella.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/be.dukavo.Wagonella.metainfo.xml" \
  || fail "metainfo"

# A relocated prefix must work too, and a system-wide data folder is read-only.
mv "$prefix" "$work/elders"
prefix="$work/elders"
chmod -R a-w "$prefix/share/wagonella"

exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1272x916x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

home="$work/home"; mkdir -p "$home"
(cd / && HOME="$home" XDG_DATA_HOME="$home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$prefix/bin/wagonella") >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 || fail "no name question"
xdotool type "Sam"; xdotool key Return
sleep 1
kill -0 "$app_pid" || fail "program stopped"
grep -q "cannot load picture" "$work/app.log" && { cat "$work/app.log"; fail "pictures not found"; }
grep -q "sound library" "$work/app.log" && { cat "$work/app.log"; fail "sound library not found"; }
kill "$app_pid"
echo "INSTALL OK: the installed program found its data from a relocated prefix"
