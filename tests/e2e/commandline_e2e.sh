#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program's options without any display, and the man page's OPTIONS against --help.
# Usage: commandline_e2e.sh <wagonella binary> <man page> <version>
set -euo pipefail
binary="$1"; manpage="$2"; version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "COMMAND LINE TEST FAILED: $*"; exit 1; }

# No display at all: a window would abort the program on xcb.
run() { # expected status, arguments...
  local want="$1"; shift
  local got=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work" \
    "$binary" "$@" >"$work/out" 2>"$work/err" || got=$?
  [ "$got" = "$want" ] || { cat "$work/out" "$work/err"; fail "'$*' exits with $got, not $want"; }
}

run 0 --help
grep -q -- "--voortgang" "$work/out" || fail "--help does not name --voortgang"
[ ! -s "$work/err" ] || { cat "$work/err"; fail "--help wrote to stderr"; }
cp "$work/out" "$work/help"

# A desktop that names no language gets Dutch, the game's own; any other language English.
for locale in unset C POSIX C.UTF-8 es_ES.UTF-8; do
  if [ "$locale" = unset ]; then lang=(-u LANG); else lang=(LANG="$locale"); fi
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${lang[@]}" "$binary" --help >"$work/out" 2>&1 \
    || fail "--help under LANG=$locale failed"
  want="Toont deze hulp"
  [ "$locale" = es_ES.UTF-8 ] && want="Shows this help"
  grep -q "$want" "$work/out" || { cat "$work/out"; fail "--help under LANG=$locale is not in the expected language"; }
done

run 0 --version
[ "$(cat "$work/out")" = "wagonella $version" ] || fail "--version gives '$(cat "$work/out")'"

for wrong in --onzin -q bestand.txt; do
  run 2 "$wrong"
  [ ! -s "$work/out" ] || fail "'$wrong' wrote to stdout"
  [ "$(wc -l <"$work/err")" = 2 ] || { cat "$work/err"; fail "'$wrong' does not give one error and one hint"; }
  grep -q -- "--help" "$work/err" || fail "the hint for '$wrong' does not name --help"
done

# The options as --help lists them and as the man page's OPTIONS section does.
options() { grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u; }
grep -E '^ +-' "$work/help" | options >"$work/from-help"
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$manpage" | grep -A1 '^\.TP' | grep -v '^\.TP\|^--' \
  | sed 's/\\-/-/g; s/^\.B[IR]* //; s/"//g' | options >"$work/from-man"
[ -s "$work/from-help" ] || fail "no options found in --help"
diff "$work/from-help" "$work/from-man" || fail "the man page and --help list other options"

# Every file of the user's data folder the program writes is in the man page's FILES.
for file in scores1.dat geschiedenis.sqlite instellingen.ini Help.txt; do
  sed -n '/^\.SH FILES/,/^\.SH /p' "$manpage" | grep -q "$file" || fail "FILES lacks $file"
done
echo "COMMAND LINE OK: --help, --version and errors without a display; the man page lists the same options"
