#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Wagonella with its tests and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" --tests "$here/build"
# A bounded fuzz run of the GIF splitter; it fails on a crash.
"$here/fuzz/run.sh" "${WAGONELLA_FUZZ_SECONDS:-60}"
cd "$here/build"
# Every process the run starts carries this mark, so that one left behind can be found.
export WAGONELLA_TESTLAUF="$$.$(date +%s%N)"
status=0
ctest --output-on-failure --timeout 300 -j "$(nproc)" || status=$?
export -n WAGONELLA_TESTLAUF
# A test leaves nothing behind: no process of the run outlives it.
left=()
for environ in /proc/[0-9]*/environ; do
  pid="${environ#/proc/}"; pid="${pid%/environ}"
  [ "$pid" = "$$" ] && continue
  if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "WAGONELLA_TESTLAUF=$WAGONELLA_TESTLAUF"; then
    left+=("$pid")
  fi
done
if [ "${#left[@]}" -gt 0 ]; then
  echo "Processes of the tests still run after them:"
  ps -o pid,ppid,etime,args -p "$(IFS=,; echo "${left[*]}")" || true
  kill -9 "${left[@]}" 2>/dev/null || true
  exit 1
fi
exit "$status"
