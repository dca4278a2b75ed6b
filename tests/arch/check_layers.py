#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a source folder includes a folder of its own layer or one above it.

Usage: check_layers.py SRC [--layers folder=n ...]
"""
import pathlib
import re
import sys

# Each folder may include only folders of a lower layer.
LAYERS = {
    "shell": 0,  # toolkit basics and the shell's own screens
    "random": 1, "scores": 1, "audio": 1, "animgif": 1, "help": 1, "history": 1,
    "speech": 1,  # reading texts aloud
    "game": 2,   # the game model and its window
    "app": 3,    # the program object, which builds and wires everything
}
SOURCES = {".h", ".hpp", ".hh", ".cpp", ".cc", ".cxx"}

src = pathlib.Path(sys.argv[1])
if "--layers" in sys.argv:
    LAYERS = {name: int(n) for name, n in
              (arg.split("=") for arg in sys.argv[sys.argv.index("--layers") + 1:])}
# Both forms: "folder/File.h" and <folder/File.h>.
include = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z_]+)/', re.M)
faults = []
for path in sorted(src.rglob("*")):
    if path.suffix not in SOURCES or path.parent == src:
        continue
    folder = path.relative_to(src).parts[0]
    if folder not in LAYERS:
        faults.append(f"{path.relative_to(src)}: folder without a layer")
        continue
    for used in include.findall(path.read_text(encoding="utf-8", errors="replace")):
        if used in LAYERS and used != folder and LAYERS[used] >= LAYERS[folder]:
            faults.append(f"{path.relative_to(src)} includes {used}/")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
