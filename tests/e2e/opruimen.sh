# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests of the real program, for their exit trap.
# opruimen <folder> <signal> <pid>...: sends the signal, waits until the programs are gone (a
# program that quits on TERM still writes its files; after 5 s it is killed), then removes the
# folder.
opruimen() {
  local folder="$1" signal="$2"; shift 2
  local pids="$*"
  if [ -n "${pids// /}" ]; then
    kill "-$signal" $pids 2>/dev/null || true
    (sleep 5; kill -9 $pids 2>/dev/null) &
    local timer=$!
    wait $pids 2>/dev/null || true
    kill $timer 2>/dev/null || true
  fi
  rm -rf "$folder"
}
