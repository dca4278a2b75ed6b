#!/usr/bin/env bash
# Installs the Debian packages Wagonella needs (only those missing) and builds it.
# Usage: scripts/setup.sh [build-folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation
  libgtest-dev
)
if [ "${WAGONELLA_TEST_PACKAGES:-0}" = 1 ]; then
  packages+=(xvfb xdotool imagemagick x11-utils appstream desktop-file-utils python3
             clang libclang-rt-14-dev libbenchmark-dev libxcb1-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${WAGONELLA_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
