#!/usr/bin/env bash
# Installs what is missing, builds Wagonella and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/wagonella"
