#!/bin/bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the GIF splitter fuzz target with clang in build-fuzz and runs it.
# Usage: fuzz/run.sh [seconds]   (default 60). Exits non-zero when the fuzzer finds a crash.
set -euo pipefail

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWAGONELLA_FUZZ=ON -DWAGONELLA_TESTS=OFF
cmake --build "$build" --target fuzz_gifsplitter

seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
if [ -f "$root/data/Beeld/treintje1.gif" ]; then
  cp "$root/data/Beeld/treintje1.gif" "$seeds/"
fi
# Tiny animations: 2x2 frames of a 4-colour screen, one and three frames.
/usr/bin/python3 - "$seeds" <<'PY'
import struct, sys
out = sys.argv[1]

def image_data(pixels):
    codes = []
    for p in pixels:
        codes += [4, p]          # a clear code before each pixel keeps codes 3 bits wide
    codes.append(5)
    acc = bits = 0
    lzw = bytearray()
    for c in codes:
        acc |= c << bits
        bits += 3
        while bits >= 8:
            lzw.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        lzw.append(acc & 0xFF)
    return bytes([2, len(lzw)]) + bytes(lzw) + b"\0"

def gif(frames):
    b = b"GIF89a" + struct.pack("<HHBBB", 8, 6, 0x81, 0, 0)
    b += bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255])
    b += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for delay, left, top, pixels in frames:
        b += b"\x21\xf9\x04\x00" + struct.pack("<H", delay) + b"\x00\x00"
        b += b"\x2c" + struct.pack("<HHHHB", left, top, 2, 2, 0) + image_data(pixels)
    return b + b"\x3b"

with open(f"{out}/one.gif", "wb") as f:
    f.write(gif([(10, 0, 0, [0, 1, 2, 3])]))
with open(f"{out}/three.gif", "wb") as f:
    f.write(gif([(10, 0, 0, [0, 1, 2, 3]), (0, 3, 1, [3, 2, 1, 0]), (250, 6, 4, [1, 1, 2, 2])]))
PY

corpus="$build/fuzz-corpus"
mkdir -p "$corpus" "$build/fuzz-artifacts"
"$build/fuzz/fuzz_gifsplitter" "$corpus" "$seeds" \
  -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-artifacts/"
