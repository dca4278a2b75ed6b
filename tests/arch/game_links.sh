#!/bin/sh

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game does not load the voice: only the speech helper links Qt TextToSpeech.
# Usage: game_links.sh <wagonella> <wagonella-spraak>
set -eu
needs_voice() {
  readelf -d "$1" | grep -q 'NEEDED.*libQt6TextToSpeech' \
    || nm -D --undefined-only "$1" | grep -q QTextToSpeech
}
needs_voice "$2" || { echo "FAILED: the check does not see the voice even in $2"; exit 1; }
if needs_voice "$1"; then
  echo "FAILED: $1 links Qt TextToSpeech:"
  readelf -d "$1" | grep NEEDED
  nm -D --undefined-only "$1" | grep QTextToSpeech | c++filt
  exit 1
fi
echo "OK: only the speech helper links Qt TextToSpeech"
