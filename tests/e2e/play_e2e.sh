#!/usr/bin/env bash
# Plays the real program under Xvfb as a child would: splash, name, one exercise with real
# mouse drags, the result box, and the score file written. Usage: play_e2e.sh <wagonella binary>
set -euo pipefail
binary="$1"
for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work="$(mktemp -d)"
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
app_pid=""; xvfb_pid=""
mkdir -p "$work/app" "$work/home"
cp "$binary" "$(dirname "$binary")/wagonella-audio.so" "$work/app/"
# The audio stack is loaded at run time, not linked.
if readelf -d "$binary" | grep -E "NEEDED.*(SDL|fluidsynth)"; then
  echo "E2E FAILED: the program links the audio stack"; exit 1
fi
cp -r "$(dirname "$binary")"/{Beeld,Geluid,Data} "$work/app/"

# The reference screen: at 1272x916 one pixel is 15 twips.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1272x916x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

fail() { echo "E2E FAILED: $*"; import -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" ./e2e_fail.png; exit 1; }
wait_window() { # name regex, seconds
  for _ in $(seq $(($2 * 10))); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
px() { echo $(( ($1 + 7) / 15 )); }          # twips to pixels at the reference scale
centre() { echo $(( $(px $1) + $(px $3) / 2 )) $(( $(px $2) + $(px $4) / 2 )); }

# Started from another folder: every data file must still be found.
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
  exec "$work/app/wagonella") >"$work/app.log" 2>&1 &
app_pid=$!

sleep 1.5
xwininfo -root -tree | grep -q "451x359" || fail "no splash window"
# Behind the splash the sound library has come in.
grep -q "wagonella-audio.so" "/proc/$app_pid/maps" || fail "no sound library behind the splash"
xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && fail "name question before the splash time"
wait_window "JE NAAM IS" 10 || fail "no name question"
xdotool type --delay 40 "Robin"
xdotool key Return
sleep 1
xwininfo -root -tree | grep -q "1272x916" || fail "no game window"

read -r x y < <(centre 2760 4440 1815 855)       # "Starten"
xdotool mousemove "$x" "$y" click 1
sleep 10.5                                      # the memorize time, 9 s

for slot in 0 1 2 3; do                         # any four pool wagons into the four slots
  read -r fx fy < <(centre $((240 + 1680 * slot)) 2160 1575 945)
  read -r sx sy < <(centre $((2520 + 1560 * slot)) 600 1575 945)
  xdotool mousemove "$fx" "$fy" mousedown 1 sleep 0.1 mousemove $((fx + 15)) $((fy - 20)) \
          sleep 0.1 mousemove "$sx" "$sy" sleep 0.1 mouseup 1
  sleep 0.3
done
wait_window "HET TREINTJE IS AF" 5 || fail "no completion hint after four drops"
xdotool key Return
sleep 0.5
touch "$work/marker"; sleep 1.1                # the check writes the score file after this
read -r x y < <(centre 9120 6480 1815 855)      # "Juist ?"
xdotool mousemove "$x" "$y" click 1
wait_window "OEPS !|PRIMA !" 10 || fail "no result box"
import -window root "$work/result.png" && cp "$work/result.png" ./e2e_result.png
xdotool key Return
sleep 1

scores="$work/app/Data/scores1.dat"
[ -n "$(find "$scores" -newer "$work/marker")" ] || fail "score file not written after the check"
[ "$(grep -c $'\r$' "$scores")" = 10 ] || fail "score file is not ten CRLF lines"
kill -0 "$app_pid" || fail "the program stopped"
grep "sound library" "$work/app.log" && fail "the sound library did not load"
echo "E2E OK: splash, name, exercise with drags and result box"
