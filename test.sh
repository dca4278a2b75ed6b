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
ctest --output-on-failure --timeout 300 -j "$(nproc)"
