#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb as a screen reader sees it: every control and picture of the
# game window has a name, and a train is played by keys alone. Usage: access_e2e.sh <binary>
# Skips (77) without Xvfb, xdotool, a D-Bus session or the accessibility bus and its Python
# bindings.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${ACCESS_E2E_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is missing"; exit 77; }
  [ -x "$launcher" ] || { echo "SKIPPED: at-spi2-core is missing"; exit 77; }
  /usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null \
    || { echo "SKIPPED: the Python bindings of at-spi (gir1.2-atspi-2.0) are missing"; exit 77; }
  # A private session bus, ended with the test.
  ACCESS_E2E_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
binary="$1"
work="$(mktemp -d)"
source "$here/opruimen.sh"
trap 'opruimen "$work" TERM $app_pid $bus_pid $xvfb_pid' EXIT
app_pid=""; xvfb_pid=""; bus_pid=""
mkdir -p "$work/app" "$work/home"
cp "$binary" "$(dirname "$binary")"/{wagonella-audio.so,wagonella-voortgang} "$work/app/"
cp -r "$(dirname "$binary")"/{Beeld,Geluid,Data} "$work/app/"

source "$here/xvfb.sh" "$work" xdotool xwininfo import
fail() { echo "E2E FAILED: $*"; import -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" ./e2e_access_fail.png; exit 1; }
tree() { /usr/bin/python3 "$here/access_tree.py" "$@"; }

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
sleep 0.5
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$work/app/wagonella") >"$work/app.log" 2>&1 &
app_pid=$!

wait_window "JE NAAM IS" 15 || fail "no name question"
give_name "Robin" || fail "the picture grid stays"
sleep 1.5
game="$(xwininfo -root -tree | awk '/1272x916/ {print $1; exit}')"
[ -n "$game" ] || fail "no game window"
# No window manager gives the game the keyboard: it is given it here, as a desktop would.
xdotool windowfocus --sync "$game" 2>/dev/null || true
sleep 0.3

# The start screen: "Starten" has the focus; Space starts, the train shows for 9 s.
xdotool key space
sleep 10.5
tree names || fail "a control or picture without a name"
tree find "plaats 1: leeg" || fail "no place named by its number and content"
echo "E2E OK: every control and picture of the game has a name"

# Four wagons by keys: Space picks the wagon under the ring and Space puts it in the first
# empty place the ring goes to; Right goes on to the next wagon of the pool.
xdotool key space space
for _ in 1 2 3; do
  xdotool key Right space space
done
sleep 0.5
wait_window "HET TREINTJE IS AF" 5 || fail "no completion hint after four wagons by keys"
tree names 2 || fail "a control, picture or container of the completion hint without a name"
xdotool key Return
sleep 0.5
xdotool windowfocus --sync "$game" 2>/dev/null || true
tree find "plaats 1: leeg" && fail "place 1 still empty after the keys"
# The full train took the keys to "Juist ?": Space checks.
xdotool key space
wait_window "OEPS !|PRIMA !" 10 || fail "no result box after \"Juist ?\" by keys"
tree names 2 || fail "a control, picture or container of the result without a name"
xdotool key Return
sleep 0.5
kill -0 "$app_pid" || fail "the program stopped"
echo "E2E OK: a train played by keys alone and checked"
