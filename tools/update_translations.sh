#!/bin/sh
# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Brings the translations up to date with the texts in src/: new texts come in unfinished,
# texts gone leave. Dutch is the source; its file holds only the plural forms. Each text keeps
# the files it is used in, as paths relative to the .ts file and without line numbers (which
# would change with every edit).
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for lang in fr de en; do
    "$LUPDATE" -no-obsolete -locations absolute -source-language nl -target-language "$lang" \
        src -ts "translations/wagonella_$lang.ts"
done
"$LUPDATE" -pluralonly -no-obsolete -locations absolute -source-language nl -target-language nl \
    src -ts translations/wagonella_nl.ts
sed -i 's/\(<location filename="[^"]*"\) line="[^"]*"/\1/' translations/wagonella_*.ts
tools/fill_dutch_plurals.py
