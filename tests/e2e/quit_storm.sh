#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Quits at random moments of the start: the real program is started again and again and ended
# either by SIGTERM at a random moment of its first seconds (splash, sound loading, name
# question, the game's first moments) or by the door ("Nee") at a random moment after the name,
# with a SIGTERM now and then during the farewell. Every run must end in time with the status
# its quit gives, and say nothing of a sanitizer, a crash or a Qt warning about threads; the
# score file stays whole. Built with -DWAGONELLA_SANITIZE=address,undefined this is the check
# that no quit races a thread.
# Usage: quit_storm.sh <wagonella binary> [runs] (WAGONELLA_QUIT_RUNS overrides runs).
set -euo pipefail
binary="$1"
runs="${WAGONELLA_QUIT_RUNS:-${2:-12}}"
# The sound library and the speech helper beside it, as the build puts them: their threads are
# the ones a quit could race.
onderdelen="wagonella-audio.so wagonella-spraak"
source "$(dirname "${BASH_SOURCE[0]}")/kopie.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" "$work" xdotool
source "$(dirname "${BASH_SOURCE[0]}")/drive.sh"
# A sanitizer's report ends the run with a status of its own, not one a quit gives.
# Leaks are not what a quit storm looks for (a process ended by a signal keeps what its threads
# hold), and the leak check's own stop of every thread can fall over a thread that is ending:
# it is off here, the races it looks for are not.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:exitcode=99:detect_leaks=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:halt_on_error=1:exitcode=99:print_stacktrace=1"

fail() { echo "QUIT STORM FAILED in run $run: $*"; cat "$work/app.log"; exit 1; }
# A random number of milliseconds below $1.
random_ms() { echo $(( (RANDOM * 32768 + RANDOM) % $1 )); }
sleep_ms() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }
# Waits up to $1 seconds for the program to end; its exit status is then in $status.
wait_end() {
  for _ in $(seq $(($1 * 20))); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$app_pid" 2>/dev/null; then
    # Where it stands, for whoever looks into it.
    command -v gdb >/dev/null && timeout 60 gdb -p "$app_pid" -batch -ex "thread apply all bt 25" \
      2>/dev/null | grep -E '^(Thread|#)' >> "$work/app.log" || true
    fail "still running $1 s after the quit ($how)"
  fi
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
}

terms=0; doors=0; farewell_terms=0
for run in $(seq "$runs"); do
  (cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
    exec "$work/app/wagonella") >"$work/app.log" 2>&1 &
  app_pid=$!
  if (( run % 2 )); then
    # SIGTERM somewhere in the first 3.5 s: before the handlers, the splash, the sound's load,
    # the name question.
    how="SIGTERM after $(random_ms 3500) ms"
    sleep_ms "${how//[^0-9]/}"
    kill -TERM "$app_pid" 2>/dev/null || fail "ended before it was asked to"
    wait_end 3
    [ "$status" = 143 ] || fail "$how: exit status $status"
    terms=$((terms + 1))
  else
    wait_window "JE NAAM IS" 20 || fail "no name question"
    give_name "Robin" 20 || fail "the picture grid stays"
    # The door at a random moment of the game's first 2 s.
    wait_ms=$(random_ms 2000)
    how="the door $wait_ms ms after the name"
    sleep_ms "$wait_ms"
    read -r x y < <(centre 3960 7560 630 630)
    for _ in $(seq 50); do
      xdotool mousemove "$x" "$y" click 1
      sleep 0.2
      xdotool search --onlyvisible --name "EINDE VAN" >/dev/null 2>&1 && break
    done
    xdotool search --onlyvisible --name "EINDE VAN" >/dev/null 2>&1 || fail "no quit question ($how)"
    xdotool key alt+n
    if (( run % 6 == 0 )); then
      # Now and then SIGTERM in the middle of the farewell.
      sleep_ms "$(random_ms 3000)"
      kill -TERM "$app_pid" 2>/dev/null || true
      how="$how, SIGTERM in the farewell"
      wait_end 3
      [ "$status" = 143 ] || [ "$status" = 0 ] || fail "$how: exit status $status"
      farewell_terms=$((farewell_terms + 1))
    else
      wait_end 10
      [ "$status" = 0 ] || fail "$how: exit status $status"
    fi
    doors=$((doors + 1))
  fi
  if grep -E "Sanitizer|runtime error|QThread: Destroyed|terminate called|Segmentation" "$work/app.log"; then
    fail "$how: the log names a fault"
  fi
  file="$work/app/Data/scores1.dat"
  [ "$(grep -c $'\r$' "$file")" -ge 10 ] || fail "$how: score file damaged"
done
echo "QUIT STORM OK: $runs runs, $terms SIGTERM at start, $doors by the door ($farewell_terms ended in the farewell)"
