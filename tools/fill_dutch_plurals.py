#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the Dutch plural forms in translations/wagonella_nl.ts: the source texts are Dutch,
written in the plural; the singular of each is made here. Run after update_translations.sh."""
import pathlib
import re
import sys

SINGULAR = [
    ("%n wagen(s)", "%n wagen"),
    ("alle %n oefeningen van %1 krijgen", "de enige oefening van %1 krijgt"),
    ("alle %n oefeningen van %1 komen", "de enige oefening van %1 komt"),
    ("alle %n oefeningen van %1 worden", "de enige oefening van %1 wordt"),
    ("%n oefeningen wachten om", "%n oefening wacht om"),
    ("Ze komen in de geschiedenis", "Ze komt in de geschiedenis"),
    ("%n oefeningen konden niet bewaard worden en gingen", "%n oefening kon niet bewaard worden en ging"),
    ("%n scores in de top tien zijn", "%n score in de top tien is"),
    ("Ze worden bewaard zodra", "Hij wordt bewaard zodra"),
    ("Oei, %n wagens goed.", "Oei, %n wagen goed."),
    ("%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet toegepast; ze staan",
     "%n naamswijziging in de klasmap draagt een datum in de toekomst en wordt niet toegepast; ze staat"),
    ("(nog %n bestanden)", "(nog %n bestand)"),
]
PLURAL = [("%n wagen(s)", "%n wagens")]

path = pathlib.Path(__file__).resolve().parent.parent / "translations" / "wagonella_nl.ts"
text = path.read_text(encoding="utf-8")


def fill(message: str) -> str:
    source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
    one, many = source, source
    for plural, singular in SINGULAR:
        one = one.replace(plural, singular)
    for written, plural in PLURAL:
        many = many.replace(written, plural)
    if one == many:
        sys.exit(f"no singular known for: {source}")
    forms = (f"<translation>\n            <numerusform>{one}</numerusform>\n"
             f"            <numerusform>{many}</numerusform>\n        </translation>")
    return re.sub(r"<translation[^>]*>.*?</translation>", lambda _: forms, message, flags=re.S)


parts = re.split(r"(<message numerus=\"yes\">.*?</message>)", text, flags=re.S)
path.write_text("".join(fill(p) if p.startswith("<message") else p for p in parts),
                encoding="utf-8")
