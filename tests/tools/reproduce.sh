#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The asset tools that need only Python's standard library, run into a folder of their own:
# every file they write must equal the one committed, so running a tool never loses a change.
# Usage: reproduce.sh SOURCE_DIR
set -euo pipefail
src="$1"
[ -x /usr/bin/python3 ] || { echo "no /usr/bin/python3"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for tool in make_texts.py make_sounds.py; do
  /usr/bin/python3 "$src/tools/$tool" --out "$out" >/dev/null
done
differ=0
while IFS= read -r -d '' file; do
  rel="${file#"$out"/}"
  if ! cmp -s "$file" "$src/$rel"; then
    echo "$rel: the tool's output differs from the committed file"
    differ=1
  fi
done < <(find "$out" -type f -print0)
[ -n "$(find "$out" -type f)" ] || { echo "the tools wrote nothing"; exit 1; }
exit "$differ"
