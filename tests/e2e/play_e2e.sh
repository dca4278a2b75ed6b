#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program under Xvfb as a child would: splash, name, one exercise with real
# mouse drags, the result box, and the score file written. Usage: play_e2e.sh <wagonella binary>
set -euo pipefail
binary="$1"
work="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/opruimen.sh"
trap 'opruimen "$work" TERM $app_pid $xvfb_pid' EXIT
app_pid=""; xvfb_pid=""
mkdir -p "$work/app" "$work/home"
cp "$binary" "$(dirname "$binary")"/{wagonella-audio.so,wagonella-voortgang} "$work/app/"
# The audio stack is loaded at run time, not linked; the charts are the progress page's alone.
if readelf -d "$binary" | grep -E "NEEDED.*(SDL|fluidsynth|Charts|OpenGL|libGL)"; then
  echo "E2E FAILED: the program links the audio stack or the charts"; exit 1
fi
cp -r "$(dirname "$binary")"/{Beeld,Geluid,Data} "$work/app/"

# The reference screen: at 1272x916 one pixel is 15 twips.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" "$work" xdotool xwininfo import

fail() { echo "E2E FAILED: $*"; import -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" ./e2e_fail.png; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/drive.sh"
# Started from another folder: every data file must still be found.
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$work/app/wagonella") >"$work/app.log" 2>&1 &
app_pid=$!

sleep 1.5
xwininfo -root -tree | grep -q "701x558" || fail "no splash window"
# Behind the splash the sound library has come in.
grep -q "wagonella-audio.so" "/proc/$app_pid/maps" || fail "no sound library behind the splash"
xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && fail "name question before the splash time"
wait_window "JE NAAM IS" 10 || fail "no name question"
give_name "Robin" || fail "the picture grid stays"
sleep 1
xwininfo -root -tree | grep -q "1272x916" || fail "no game window"

start_exercise
fill_train 0
touch "$work/marker"; sleep 1.1                # the check writes the score file after this
check_train "after the first exercise"
import -window root "$work/result.png" && cp "$work/result.png" ./e2e_result.png
xdotool key Return
sleep 1

scores="$work/app/Data/scores1.dat"
[ -n "$(find "$scores" -newer "$work/marker")" ] || fail "score file not written after the check"
[ "$(grep -c $'\r$' "$scores")" = 10 ] || fail "score file is not ten CRLF lines"
kill -0 "$app_pid" || fail "the program stopped"
grep "sound library" "$work/app.log" && fail "the sound library did not load"
grep -qx "beeld=0" "$work/home/.local/share/wagonella/groei.ini" || fail "the picture chosen by keys is not kept"
echo "E2E OK: splash, name and picture, exercise with drags and result box"

# A second exercise (the next train came by itself after the box), then the progress page.
sleep 9.5                                       # the rest of the memorize time
drag_four 3
check_train "after the second exercise"
xdotool key Return
sleep 0.5
history="$work/home/.local/share/wagonella/geschiedenis.sqlite"
[ -f "$history" ] || fail "no history file"
if [ -x /usr/bin/python3 ]; then
  rows="$(/usr/bin/python3 -c 'import sqlite3, sys
print(";".join("%s,%d,%d" % r for r in sqlite3.connect(sys.argv[1]).execute(
    "SELECT naam, wagens, oefening FROM controle ORDER BY id")))' "$history")"
  [ "$rows" = "Robin,4,1;Robin,4,2" ] || fail "history holds '$rows'"
fi

(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$work/app/wagonella" --voortgang) >"$work/page.log" 2>&1 &
page_pid=$!
app_pid="$app_pid $page_pid"                     # ended by the trap as well
wait_window "^Voortgang" 10 || fail "no progress page"
sleep 1
[ "$(xdotool search --all --onlyvisible --pid "$page_pid" --class . 2>/dev/null | wc -l)" = 1 ] \
  || fail "with --voortgang more than the page opened"
import -window root "$work/page.png" && cp "$work/page.png" ./e2e_voortgang.png
! grep -q "not open" "$work/page.log" || { cat "$work/page.log"; fail "the progress page misses a resource"; }
echo "E2E OK: a second exercise recorded in the history; the progress page opened"

# The language: German as the user chose it, French from the command line over it.
kill $page_pid; wait $page_pid 2>/dev/null || true
mkdir -p "$work/home/.config/wagonella"
printf '[General]\ntaal=de\n' >"$work/home/.config/wagonella/wagonella.conf"
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$work/app/wagonella" --voortgang) >"$work/page.log" 2>&1 &
page_pid=$!
app_pid="$app_pid $page_pid"
wait_window "^Fortschritt" 10 || fail "the progress page does not follow the language chosen"
kill $page_pid; wait $page_pid 2>/dev/null || true
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$work/app/wagonella" --taal fr) >"$work/fr.log" 2>&1 &
fr_pid=$!
app_pid="$app_pid $fr_pid"
wait_window "COMMENT T'APPELLES-TU" 15 || fail "--taal fr does not ask the name in French"
echo "E2E OK: the language chosen in the settings, and --taal over it"
