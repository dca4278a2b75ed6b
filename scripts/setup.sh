#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages Wagonella needs (only those missing) and builds it.
# Usage: scripts/setup.sh [--tests] [--configure-only] [build-folder [target...]]
#          without --tests only the game is configured (and built, or the targets given);
#          --tests installs what the tests need as well and configures and builds them too
#        scripts/setup.sh --tools    only installs what the scripts in tools/ need
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tools=0 tests=0 build_it=1
while [ $# -gt 0 ]; do
  case "$1" in
    --tools) tools=1 ;;
    --tests) tests=1 ;;
    --configure-only) build_it=0 ;;
    *) break ;;
  esac
  shift
done
build="${1:-$here/build}"
targets=("${@:2}")
[ "$tests" = 1 ] || [ ${#targets[@]} -gt 0 ] || targets=(wagonella)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  # The Charts CMake files need Qt6OpenGL's, which qt6-charts-dev does not pull in.
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  # Reading aloud: Qt TextToSpeech (its header needs qt6-declarative-dev's QML integration
  # header) and its speech-dispatcher engine.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation
  # The game's texts in other languages (lupdate, lrelease) and Qt's own texts: standard
  # buttons, file dialogs, the command line's help.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
if [ "$tests" = 1 ]; then
  packages+=(libgtest-dev
             xvfb xdotool imagemagick x11-utils appstream desktop-file-utils python3
             clang libclang-rt-14-dev libbenchmark-dev libxcb1-dev qt6-base-private-dev
             debhelper dpkg-dev lintian reuse openssh-server sshfs
             # The README's commands tried on a bare Debian made from the archive.
             mmdebstrap
             # The accessibility tree of the real program, read as a screen reader does.
             at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon)
fi
if [ "$tools" = 1 ]; then
  packages=(python3 python3-pil python3-numpy python3-mido fonts-liberation fonts-dejavu-core)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  apt=(apt-get -o DPkg::Lock::Timeout=900)
  $sudo "${apt[@]}" update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "$tools" = 1 ] && exit 0

# A player's build: optimised, without debug information; the tests only when asked for, as
# they need packages the game does not.
with_tests=OFF
[ "$tests" = 1 ] && with_tests=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAGONELLA_TESTS=$with_tests \
  ${WAGONELLA_CMAKE_ARGS:-}
[ "$build_it" = 1 ] || exit 0
cmake --build "$build" --parallel "$(nproc)" ${targets[@]+--target "${targets[@]}"}
