#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Adds a copyright and licence header to every file of the repository that can carry one and
# has none yet; files that cannot (pictures, sounds, the game's texts, debian/) are licensed in
# .reuse/dep5. Safe to run again. Then check with: reuse lint
# Usage: scripts/licence-headers.sh [--year YYYY]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
year="$(date +%Y)"
[ "${1:-}" = --year ] && year="$2"
command -v reuse >/dev/null || { echo "needs reuse: apt-get install reuse"; exit 1; }

annotate() { # extra reuse options, then the files from stdin
  local files=()
  mapfile -t files < <(sed "/^$/d")
  [ ${#files[@]} -gt 0 ] || return 0
  reuse annotate --skip-existing --year "$year" --copyright "DUKAVO <info@dukavo.be>" \
    --license GPL-3.0-or-later "$@" "${files[@]}"
}

# Tracked and new files, without those licensed in .reuse/dep5 (keep the two lists in step).
files="$(git ls-files --cached --others --exclude-standard | while read -r f; do
  [ -f "$f" ] || continue
  case "$f" in
    LICENSES/*|.reuse/*|debian/*|data/*|packaging/icons/*|packaging/*.desktop) ;;
    packaging/*.metainfo.xml|packaging/wagonella.6.in) ;;
    resources/*.png|resources/*.gif|resources/*.txt) ;;
    *) echo "$f" ;;
  esac
done)"

pick() { grep "$@" <<<"$files" || true; }
# In one block, read whole before it runs: this script gets its own header on the way.
{
  pick -E '\.qrc$' | annotate --style html
  pick -E '(^|/)[^./]+$' | annotate --style python      # scripts without an extension
  pick -vE '\.qrc$|(^|/)[^./]+$' | annotate
  exit
}
