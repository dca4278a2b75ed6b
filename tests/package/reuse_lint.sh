#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree states its copyright and licence. The sources are linted, not
# the build folders inside them: from a copy, which is what a release tarball holds.
# Usage: reuse_lint.sh <source folder>
set -euo pipefail
src="$1"
command -v reuse >/dev/null || { echo "SKIPPED: reuse is missing"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$(dirname "${BASH_SOURCE[0]}")/../support/copy_sources.sh" "$src" "$work/src"
reuse --root "$work/src" lint
