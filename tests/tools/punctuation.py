#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each language sets its punctuation as its readers expect, in every text the game shows or
ships: English and German put no space before ? ! : ;, French puts a no-break space there
and inside « » (the narrow one in the program and the UTF-8 files; the ordinary no-break
space in the Windows-1252 help and terms, which have no narrow one), so that no line breaks
before a "?". Dutch keeps the spaces its screen texts are written with and is not checked.
Usage: punctuation.py <source tree>"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1])
NARROW, NBSP = "\u202f", "\u00a0"
problems = []


def check(where, text, lang, space):
    for line in text.splitlines():
        # A colon in an address or a time is no punctuation of the sentence.
        line = re.sub(r"\w+://\S*|\d:\d", "", line)
        if lang in ("de", "en"):
            for m in re.finditer(r"\s[?!:;]", line):
                problems.append(f"{where}: a space before {m.group()[-1]!r}: {line.strip()[:70]!r}")
        else:
            for m in re.finditer(r"(.)([?!:;»])", line):
                before, mark = m.groups()
                if before != space and not (before in "?!" and mark in "?!"):
                    problems.append(f"{where}: {before!r} before {mark!r}, not {space!r}: "
                                    f"{line.strip()[:70]!r}")
            for m in re.finditer(r"«(.)", line):
                if m.group(1) != space:
                    problems.append(f"{where}: {m.group(1)!r} after '«', not {space!r}: "
                                    f"{line.strip()[:70]!r}")


def flat(element):
    """An element's text on one line (its no-break spaces kept)."""
    return re.sub(r"[ \t\n]+", " ", "".join(element.itertext())).strip()


for lang in ("fr", "de", "en"):
    ts = root / "translations" / f"wagonella_{lang}.ts"
    for context in ET.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = translation.findall("numerusform") or [translation]
            for form in forms:
                check(f"{ts.name}: {source[:40]!r}", form.text or "", lang, NARROW)
    for rel in (f"data/Data/Help.{lang}.txt", f"resources/gebruiksovereenkomst.{lang}.txt"):
        check(rel, (root / rel).read_bytes().decode("cp1252"), lang, NBSP)

desktop = (root / "packaging" / "be.dukavo.wagonella.desktop").read_text(encoding="utf-8")
metainfo = ET.parse(root / "packaging" / "be.dukavo.wagonella.metainfo.xml.in").getroot()
lang_attr = "{http://www.w3.org/XML/1998/namespace}lang"
for lang in ("fr", "de"):
    for key, value in re.findall(rf"^(\w+)\[{lang}\]=(.*)$", desktop, re.M):
        if key == "Keywords":
            continue  # a list, ; between its words
        check(f"desktop {key}[{lang}]", value, lang, NARROW)
    found = [e for e in metainfo.iter() if e.get(lang_attr) == lang]
    for kind in ("summary", "p", "caption", "keyword"):
        if not any(e.tag == kind for e in found):
            problems.append(f"metainfo: no {kind} in {lang}")
    for e in found:
        check(f"metainfo {e.tag}[{lang}]", flat(e), lang, NARROW)
for e in metainfo.iter():
    if e.get(lang_attr) is None and e.tag in ("summary", "p", "caption"):
        check(f"metainfo {e.tag}", flat(e), "en", NARROW)

for p in problems:
    print(p)
print(f"{len(problems)} problems")
sys.exit(1 if problems else 0)
