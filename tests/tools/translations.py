#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations are complete and up to date with the texts in src/: every text of the code
is in each language's file, finished, with the same placeholders, line breaks, accelerator and
outer spaces as its Dutch source (a singular may write out its %n); no entry is left over.
Each names the files it is used in, and no text holds a carriage return. The Dutch file gives every plural.
Usage: translations.py <source tree> [lupdate]"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1])
lupdate = sys.argv[2] if len(sys.argv) > 2 else "/usr/lib/qt6/bin/lupdate"
problems = []


def messages(path):
    # lupdate writes a carriage return as <byte value="xd"/>.
    xml = pathlib.Path(path).read_text(encoding="utf-8").replace('<byte value="xd"/>', "&#13;")
    for context in ET.fromstring(xml).iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def texts(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [f.text or "" for f in forms] if forms else [translation.text or ""]


def shape(text, singular=False):
    """What a translation must keep of its source. A singular may say "one" for its %n."""
    marks = re.findall(r"%(?:\d|n)", text)
    if singular:
        marks = [m for m in marks if m != "%n"]
    return (sorted(marks), text.count("\r"), text.count("\n"),
            text.count("&"), len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" ")))


# What the code holds now, as lupdate reads it.
if not pathlib.Path(lupdate).exists():
    print(f"{lupdate} is missing (Debian: qt6-l10n-tools)")
    sys.exit(77)
with tempfile.TemporaryDirectory() as work:
    fresh = pathlib.Path(work) / "fresh.ts"
    subprocess.run([lupdate, "-silent", "-locations", "none", "-source-language", "nl",
                    str(root / "src"), "-ts", str(fresh)], check=True)
    in_code = {(c, m.findtext("source")): m.get("numerus") == "yes" for c, m in messages(fresh)}
if not in_code:
    problems.append("lupdate found no texts in src/")

for lang in ("fr", "de", "en"):
    path = root / "translations" / f"wagonella_{lang}.ts"
    seen = set()
    for context, message in messages(path):
        source = message.findtext("source")
        key = (context, source)
        seen.add(key)
        where = f"{lang}: {context}: {source[:60]!r}"
        translation, forms = texts(message)
        state = translation.get("type")
        places = [loc.get("filename") for loc in message.findall("location")]
        if not places or None in places:
            problems.append(f"{where}: does not name the files it is used in")
        if "\r" in source:
            problems.append(f"{where}: a carriage return, which translators see as a code, "
                            "not a line break: write \\n and add the \\r in the code")
        if key not in in_code:
            problems.append(f"{where}: no longer in the code")
        elif state in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{where}: {state}")
        elif in_code[key] and len(forms) != 2:
            problems.append(f"{where}: {len(forms)} plural forms, not 2")
        else:
            for i, form in enumerate(forms):
                singular = len(forms) == 2 and i == 0
                if not form.strip():
                    problems.append(f"{where}: empty")
                elif shape(form, singular) != shape(source, singular):
                    problems.append(f"{where}: keeps not the placeholders, line breaks, & or "
                                    f"outer spaces of its source: {form[:60]!r}")
    for key in in_code.keys() - seen:
        problems.append(f"{lang}: {key[0]}: {key[1][:60]!r}: missing")

# Dutch: exactly the plural texts, each with its two forms.
dutch = {(c, m.findtext("source")): texts(m)[1] for c, m in messages(root / "translations" / "wagonella_nl.ts")}
plurals = {k for k, numerus in in_code.items() if numerus}
if dutch.keys() != plurals:
    problems.append(f"nl: the plural texts differ from the code's: {sorted(dutch.keys() ^ plurals)}")
for key, forms in dutch.items():
    if len(forms) != 2 or forms[0] == forms[1] or not all(f.strip() for f in forms):
        problems.append(f"nl: {key[1][:60]!r}: needs a singular and a plural")

for p in problems:
    print(p)
print(f"{len(in_code)} texts, {len(problems)} problems")
sys.exit(1 if problems else 0)
