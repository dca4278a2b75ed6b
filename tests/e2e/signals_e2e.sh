#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The system asks the real program to stop: SIGTERM, SIGINT and SIGHUP each end it within
# a second, cleanly (its own exit status 128 + signal, its log says so, the score file is
# whole), also while a modal box is open and in the first moments, while the sound loads. Usage: signals_e2e.sh <wagonella binary>
set -euo pipefail
binary="$1"
source "$(dirname "${BASH_SOURCE[0]}")/kopie.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" "$work" xdotool

fail() { echo "SIGNAL TEST FAILED: $*"; cat "$work/app.log"; exit 1; }

# Starts the program, brings it to the state named by $2, sends signal $1 and checks the end.
stop_with() {
  local signal="$1" state="$2" number
  number=$(kill -l "$signal")
  (cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy \
    exec "$work/app/wagonella") >"$work/app.log" 2>&1 &
  app_pid=$!
  if [ "$state" = splash ]; then
    # As soon as the splash shows: the sound library and the soundfont start loading then.
    for _ in $(seq 1000); do
      xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1 && break
      kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its splash showed"
      sleep 0.01
    done
  else
    wait_window "JE NAAM IS" 10 || fail "no name question"
  fi
  if [ "$state" = game ]; then
    give_name "Robin" || fail "the picture grid stays"
    sleep 1
    xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && fail "name question stays"
  fi
  local start end status=0
  start=$(date +%s%N)
  kill -s "$signal" "$app_pid" || fail "the program ended before SIG$signal came"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.01; done
  end=$(date +%s%N)
  kill -0 "$app_pid" 2>/dev/null && fail "SIG$signal: still running a second later"
  wait "$app_pid" || status=$?
  app_pid=""
  local ms=$(( (end - start) / 1000000 ))
  echo "SIG$signal in the $state: exit status $status after $ms ms"
  [ "$status" = $((128 + number)) ] || fail "SIG$signal: exit status $status"
  [ "$ms" -lt 1000 ] || fail "SIG$signal: took $ms ms"
  grep -q "Signal $number: the program ends" "$work/app.log" || fail "SIG$signal not handled"
  [ "$(grep -c $'\r$' "$work/app/Data/scores1.dat")" = 10 ] || fail "score file damaged"
}

stop_with TERM splash    # a quit waits for no load
stop_with TERM name      # the modal name question is open
stop_with INT game
stop_with HUP game
echo "SIGNALS OK"
