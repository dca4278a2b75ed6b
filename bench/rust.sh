#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's share of one processor core in each phase where a child looks or thinks, played
# under Xvfb with xdotool on the design screen, from the processor ticks in /proc (utime +
# stime): the game's own, and with its helpers (the speech helper, which without a speech
# service is started again and again, ever less often). Music off, then on (the sound goes to
# SDL's dummy driver, which still asks for every sample). One line a phase, in % of one core.
# Usage: bench/rust.sh <wagonella binary> [seconds a phase, 20]
set -euo pipefail
binary="$(realpath "$1")"
seconds="${2:-20}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
source "$root/tests/e2e/opruimen.sh"
trap 'opruimen "$work" TERM $app_pid $xvfb_pid' EXIT
app_pid=""; xvfb_pid=""
mkdir -p "$work/app"
bin="$(dirname "$binary")"
cp "$binary" "$bin"/{wagonella-audio.so,wagonella-voortgang,wagonella-spraak} "$work/app/"
cp -r "$bin"/{Beeld,Geluid,Data} "$work/app/"
source "$root/tests/e2e/xvfb.sh" "$work" xdotool xwininfo
fail() { echo "BENCH FAILED: $*" >&2; exit 1; }
source "$root/tests/e2e/drive.sh"
hz="$(getconf CLK_TCK)"

ticks() { # processor ticks so far: the game's own, and with its helpers (running or ended)
  local p own=0 all=0 t
  for p in $app_pid $(pgrep -P "$app_pid" || true); do
    # Fields after the command name: utime stime cutime cstime are the 12th to 15th.
    t=($(sed 's/.*) //' "/proc/$p/stat" 2>/dev/null | awk '{ print $12 + $13, $14 + $15 }' || echo 0 0))
    all=$((all + t[0]))
    if [ "$p" = "$app_pid" ]; then own=${t[0]}; all=$((all + t[1])); fi
  done
  echo "$own $all"
}
measure() { # <phase> <seconds>
  local before after
  before="$(ticks)"
  sleep "$2"
  after="$(ticks)"
  kill -0 "$app_pid" || fail "the game ended during \"$1\""
  awk -v what="$1" -v music="$music" -v b="$before" -v a="$after" -v s="$2" -v hz="$hz" 'BEGIN {
    split(b, x, " "); split(a, y, " ")
    printf "%-28s %-9s %3.0f s  game %5.2f %%  with helpers %5.2f %%\n", what, music, s,
           100 * (y[1] - x[1]) / hz / s, 100 * (y[2] - x[2]) / hz / s }'
}
click() { # <left> <top> <width> <height> in twips
  read -r x y < <(centre "$@")
  xdotool mousemove "$x" "$y" click 1
}

play() { # music on|off
  music="music $1"
  rm -rf "$work/home"; mkdir -p "$work/home"
  (cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
     XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy exec "$work/app/wagonella") \
     >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_window "JE NAAM IS" 30 || fail "no name question"
  give_name "Robin" || fail "the picture grid stays"
  for _ in $(seq 100); do xwininfo -root -tree | grep -q "1272x916" && break; sleep 0.1; done
  [ "$1" = on ] || click 1080 7560 630 630 # the music's switch
  sleep 3
  measure "waiting before \"Starten\"" "$seconds"
  click 2760 4440 1815 855
  sleep 0.5
  measure "memorise time (countdown)" 8
  sleep 1.5
  measure "building, nothing moving" "$seconds"
  fill_train 0
  check_train "in the bench"
  sleep 1
  measure "result box open" "$seconds"
  xdotool key Return
  sleep 11 # the next train's memorise time
  click 3960 7560 630 630 # close: the quit question
  wait_window "EINDE VAN" 10 || fail "no quit question"
  sleep 1
  measure "quit question open" "$seconds"
  xdotool key alt+j
  wait_window "DE  TOP  10" 10 || fail "no top ten"
  sleep 1
  measure "top ten open" "$seconds"
  opruimen "$work/none" TERM "$app_pid"
  app_pid=""
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
play off
play on
