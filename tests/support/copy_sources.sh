#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies the files of the source tree, with uncommitted changes but without build folders, as a
# release tarball holds them. Works on a git checkout and on an unpacked tarball alike.
# Usage: copy_sources.sh <source folder> <destination folder>
set -euo pipefail
src="$1"; dest="$2"
mkdir -p "$dest"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard \
     | tar --null -T - --ignore-failed-read -cf - 2>/dev/null)
else
  tar -C "$src" --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude='./obj-*' \
    --exclude=__pycache__ --exclude='*.pyc' -cf - .
fi | tar -C "$dest" -xf -
