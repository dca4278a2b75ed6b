# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that start the real program: a private X server of the reference size.
# Usage: source xvfb.sh <work folder> <tool>...
# Exits with 77 (skipped) when Xvfb or one of the tools is missing. Afterwards DISPLAY names
# the server, its process id is in xvfb_pid, and the program runs on xcb whatever platform
# the caller had chosen; wait_window waits for a window to show.
xvfb_work="$1"; shift
for tool in Xvfb setpriv "$@"; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
done
exec 5>"$xvfb_work/display"
# -noreset: when the last program goes (a run ended by a signal), the server stays as it is;
# a reset would turn away the next program that connects meanwhile.
# The server ends with the test, however the test ends (a failure, a signal, the timeout of
# the test runner), and holds none of its file descriptors but the one it names its display on.
(
  for fd in /proc/$BASHPID/fd/*; do
    fd="${fd##*/}"
    if [ "$fd" -gt 2 ] && [ "$fd" != 5 ]; then eval "exec $fd>&-" 2>/dev/null || true; fi
  done
  exec setpriv --pdeathsig KILL Xvfb -displayfd 5 -screen 0 1272x916x24 -nolisten tcp -noreset
) >/dev/null 2>&1 &
xvfb_pid=$!
exec 5>&-
for _ in $(seq 50); do [ -s "$xvfb_work/display" ] && break; sleep 0.1; done
[ -s "$xvfb_work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$xvfb_work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
# The program under test starts no speech daemon that would outlive the test.
export SPEECHD_CMD=/bin/false
# A Dutch desktop: the scripts look for the game's Dutch titles.
export LANGUAGE=nl

# wait_window <title regex> <seconds>: true once a visible window has such a title.
wait_window() {
  for _ in $(seq $(($2 * 10))); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# give_name <name> [<delay>]: types the name in the name question, and a new child chooses the
# picture the grid's ring stands on (by keys, as a child without a mouse would).
give_name() {
  xdotool type --delay "${2:-40}" "$1"
  xdotool key Return
  # The grid follows the name question at once, or not at all (a child that has its picture).
  local grid=""
  for _ in $(seq 50); do
    if xdotool search --onlyvisible --name "^JOUW PLAATJE" >/dev/null 2>&1; then grid=1; break; fi
    if ! xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1; then
      sleep 0.3
      xdotool search --onlyvisible --name "^JOUW PLAATJE" >/dev/null 2>&1 && grid=1
      break
    fi
    sleep 0.1
  done
  [ -n "$grid" ] || return 0
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^JOUW PLAATJE" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
