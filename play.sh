#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds only the game (the program, its sound library and data;
# not the tests) and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/wagonella" "$@"
