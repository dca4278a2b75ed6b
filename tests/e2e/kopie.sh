#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by a test of the real program: a private folder $work with the program $binary, the
# parts named in $onderdelen (files beside it, when the build made them) and its data in
# $work/app, and a home in $work/home. The program ($app_pid) and Xvfb ($xvfb_pid) end, and
# the folder goes, when the test does.
work="$(mktemp -d)"
app_pid=""; xvfb_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/opruimen.sh"
trap 'kill $xvfb_pid 2>/dev/null || true; opruimen "$work" KILL $app_pid' EXIT
trap 'exit 1' TERM INT
mkdir -p "$work/app" "$work/home"
cp "$binary" "$work/app/"
for part in ${onderdelen:-}; do
  if [ -e "$(dirname "$binary")/$part" ]; then cp "$(dirname "$binary")/$part" "$work/app/"; fi
done
cp -r "$(dirname "$binary")"/{Beeld,Geluid,Data} "$work/app/"
