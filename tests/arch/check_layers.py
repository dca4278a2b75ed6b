#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a source folder includes or calls a folder that its build declaration does not
let it use (directly or through the folders it uses).

Usage: check_layers.py FOLDERS SRC [--calls]
FOLDERS is the build's folders.txt: "folder layer logic-library ui-library-or-- reach...".
With --calls the built libraries are read as well: a call from one folder's library into code
that only another folder's library defines must be allowed by the same declarations. The logic
library of a folder may call the logic of what it reaches; its window library may call the
logic and windows of what it reaches and its own logic.
"""
import pathlib
import re
import subprocess
import sys

SOURCES = {".h", ".hpp", ".hh", ".cpp", ".cc", ".cxx"}


def read_folders(path):
    folders = {}
    for line in pathlib.Path(path).read_text().splitlines():
        name, layer, logic, ui, *reach = line.split()
        folders[name] = {"layer": int(layer), "logic": logic,
                         "ui": None if ui == "-" else ui, "reach": set(reach)}
    return folders


def include_faults(folders, src):
    # Both forms: "folder/File.h" and <folder/File.h>.
    include = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z_]+)/', re.M)
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in folders:
            faults.append(f"{path.relative_to(src)}: folder without a build declaration")
            continue
        allowed = folders[folder]["reach"] | {folder}
        for used in include.findall(path.read_text(encoding="utf-8", errors="replace")):
            if used in folders and used not in allowed:
                faults.append(f"{path.relative_to(src)} includes {used}/")
    return faults


def symbols(library):
    """(defined, undefined): the global symbols a static library defines and those it needs."""
    out = subprocess.run(["nm", "-P", "-g", library], check=True, capture_output=True,
                         text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 2 or parts[0].endswith(":"):
            continue
        name, kind = parts[0], parts[1]
        if kind == "U":
            undefined.add(name)
        elif kind in "TDBRVW":
            # Weak (inline, template) definitions exist in every library that uses them.
            if kind not in "VW":
                defined.add(name)
    return defined, undefined


def demangle(name):
    out = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip()
    return out or name


def call_faults(folders):
    owner = {}  # symbol -> (folder, "logic"|"ui")
    needs = {}
    for folder, f in folders.items():
        for kind in ("logic", "ui"):
            if not f[kind]:
                continue
            defined, undefined = symbols(f[kind])
            for name in defined:
                owner.setdefault(name, (folder, kind))
            needs[(folder, kind)] = undefined
    faults = []
    for (folder, kind), undefined in sorted(needs.items()):
        reach = folders[folder]["reach"]
        for name in sorted(undefined):
            if name not in owner:
                continue
            to_folder, to_kind = owner[name]
            if (to_folder, to_kind) == (folder, kind):
                continue
            if to_folder == folder:
                ok = kind == "ui"  # windows call their own logic, never the other way
            else:
                ok = to_folder in reach and (kind == "ui" or to_kind == "logic")
            if not ok:
                where = to_folder + ("'s windows" if to_kind == "ui" else "")
                faults.append(f"{folder}{' windows' if kind == 'ui' else ''} calls "
                              f"{demangle(name)} of {where}")
    return faults


def main():
    folders = read_folders(sys.argv[1])
    faults = include_faults(folders, pathlib.Path(sys.argv[2]))
    if "--calls" in sys.argv[3:]:
        faults += call_faults(folders)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
