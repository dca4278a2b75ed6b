#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes Wagonella's text files: help text, usage agreement, empty score
table, about-screen settings and the packaging metadata.

Edit the strings below and run:  /usr/bin/python3 tools/make_texts.py
"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

APP_ID = "be.dukavo.wagonella"

# ---------------------------------------------------------------------------
# Help text: scrolls centred, line by line, in a ~560 px window (Arial 12pt
# bold), so every line stays short.
HELP_MAX_LINE = 40

HELP = """\
Wagonella

Een geheugenspel met treintjes
voor kinderen vanaf 4 jaar.

Eerst typ je je naam.
Druk dan op "Starten".
Er komt een locomotief aangereden
met 4 wagens erachter.
Kijk goed ! Je krijgt 9 seconden
om de wagens te onthouden.

Dan zijn de wagens weg.
Stippellijntjes tonen de lege plaatsen.
Zoek de juiste wagens bij de andere
en sleep ze naar de lege plaatsen.
Dat kan met de muis of met je vinger.
Zijn alle plaatsen vol ?
Druk dan op "Juist ?".

Voor elke wagen op de goede plaats
krijg je een punt.
Was het niet helemaal goed ?
Dan zie je hoe de trein er echt uitzag.
Daarna komt er meteen een nieuwe trein.
Bij "je punten :" staan je punten,
bij "oefening :" de hoeveelste trein.

Onderaan links staan zes knoppen,
van links naar rechts:
1. Info: wie heeft dit spel gemaakt ?
2. Muziek aan of uit.
3. Kies de muziek.
4. Help: deze uitleg.
5. Instellingen.
6. Afsluiten: stoppen met spelen.

Bij de instellingen kies je
4 wagens of 6 wagens.
Met 6 wagens is het moeilijker !
Je kan er ook de geluiden
aan- of uitzetten.
Druk daarna op "Sluiten":
het spel begint opnieuw met 0 punten.

Met de tweede knop zet je
de muziek aan of uit.
Met de derde knop kies je
een van de zeven vrolijke liedjes.
Druk daarna op "O.K.".

De tien beste spelers komen
in de lijst met de hoogste scores,
met hun naam, hun punten en het niveau:
niveau 1 is 4 wagens,
niveau 2 is 6 wagens.

Wil je stoppen ?
Druk op de laatste knop, Afsluiten.
Dan kan je nog de 10 hoogste scores
bekijken en zeggen we dag.

Klik naast deze uitleg op het spel
en de uitleg gaat dicht.

Veel plezier met Wagonella !
Tuut tuut !
"""

# ---------------------------------------------------------------------------
# Usage agreement: one paragraph or heading per line, shown in a word-wrapping
# text box. Exactly 50 lines and about 5,200 characters. It tells parents and
# teachers in plain words what the licences allow; keep it in step with them
# (code GPL-3.0-or-later; pictures, sounds, tunes and texts CC-BY-SA-4.0).
AGREEMENT_LINES = 50
AGREEMENT_CHARS = (5150, 5250)   # whole file, CRLF line ends included

AGREEMENT = """\
GEBRUIKSOVEREENKOMST VOOR DE SOFTWARE VAN DUKAVO
Vrije software - in gewone woorden uitgelegd voor ouders en leerkrachten.

1. Waarover gaat deze overeenkomst ?
Deze tekst zegt wat je mag doen met de software van DUKAVO, of je ze nu van de websites van DUKAVO haalt of installeert vanuit je Linux-distributie, en hoe je de e-mailadressen van DUKAVO gebruikt.
DUKAVO maakt educatieve software: kleine programma's waarmee kinderen spelenderwijs leren, thuis of op school. In deze tekst noemen we DUKAVO "de maker". Wie de software downloadt, installeert of gebruikt, noemen we "de gebruiker".
Deze overeenkomst geldt voor dit programma en ook voor latere versies ervan.

2. Vrij gebruiken
Je mag de software gratis gebruiken, zo vaak en zo lang als je wil en voor elk doel: alleen of samen met anderen, thuis, in de klas, in een speel-o-theek of elders. Je hoeft niemand iets te vragen of te betalen, en er zit geen reclame of verborgen kost in. Dat geldt ook voor scholen, verenigingen en bedrijven.

3. Wie is de eigenaar, en wat mag je kopiëren ?
De maker heeft de software gemaakt en houdt het auteursrecht. Maar hij geeft iedereen vrije licenties. Het programma valt onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later). De tekeningen, de geluiden, de muziek en de teksten vallen onder Creative Commons Naamsvermelding-GelijkDelen 4.0 Internationaal (CC BY-SA 4.0).
Daardoor mag je de software vrij kopiëren en doorgeven: aan familie, aan vrienden, aan andere ouders of aan de hele school. Geef de licenties mee en laat de naam van de maker staan.
Je mag ook een tekening van een wagen op een werkblad zetten of een liedje in de klas laten horen, als je erbij zegt dat het van DUKAVO komt en onder CC BY-SA 4.0 valt.

4. Doorgeven en verspreiden
Je mag de software verspreiden, bijvoorbeeld op een website, op een USB-stick of in een verzameling van programma's, en je mag er zelfs geld voor vragen, bijvoorbeeld voor de USB-stick of voor je werk.
Wie de software van jou krijgt, krijgt dezelfde vrijheden als jij. Je mag er geen extra voorwaarden aan verbinden, en je geeft de broncode mee of zegt waar die te vinden is. Zo blijft de software vrij voor iedereen.

5. Geen aansprakelijkheid en geen waarborg
De maker werkt met veel zorg, maar geeft op de software geen enkele waarborg. Hij belooft niet dat ze zonder fouten werkt of dat ze geschikt is voor een bepaald doel. De software, met haar tekeningen, geluiden en muziek, wordt geleverd zoals ze is.
De maker is niet aansprakelijk voor schade door het downloaden, installeren of gebruiken van de software, of doordat ze niet gebruikt kan worden, zoals verlies van gegevens, verloren werktijd of schade aan een computer.
Je gebruikt de software dus op eigen risico.

6. Aanpassen en vertalen
Je mag de software aanpassen of vertalen: eigen tekeningen in de map Beeld zetten, de helptekst in een andere taal schrijven of het programma zelf veranderen.
Een tekening, geluid of liedje vervang je door een ander bestand met dezelfde naam in de map Beeld of Geluid. Zo kan een leerkracht het spel laten aansluiten bij een thema in de klas.
Geef je een aangepaste versie door, dan valt ze onder dezelfde licenties, zeg je wat je veranderd hebt en geef je de broncode mee. Stel ze niet voor als een versie die door de maker gemaakt of nagekeken is: geef ze liever een eigen naam.

7. De computers waarop de software werkt
Je mag de software op zoveel computers installeren als je wil: thuis, op een laptop of op alle computers van een school.
De software is gemaakt voor gewone computers met een scherm en een muis of een aanraakscherm, en voor kinderen vanaf ongeveer vier jaar.
De maker garandeert niet dat ze op elke computer, met elk besturingssysteem of op elk scherm goed werkt. Probeer ze gerust eerst uit voor je ze op veel computers zet.

8. De e-mailadressen van de maker
De e-mailadressen van de maker zijn er voor persoonlijke berichten: een vraag, een idee of het melden van een fout. We lezen ze graag en antwoorden zo snel als we kunnen.
Gebruik ze niet voor reclame, kettingbrieven of spam, en zet ze niet op lijsten. Stuur geen bestanden met virussen of andere schadelijke inhoud.
De maker mag berichten die deze regels niet volgen zonder antwoord verwijderen.

9. Moet je iets aanvaarden ?
Om de software te gebruiken hoef je niets te ondertekenen of te aanvaarden. Wie ze aan anderen doorgeeft, al dan niet aangepast, aanvaardt daarmee de licenties: alleen zij geven je dat recht.
Wie de licenties niet wil volgen, mag de software nog altijd gebruiken en voor zichzelf aanpassen, maar niet aan anderen doorgeven.

10. Welke tekst geldt er ?
Deze overeenkomst is een samenvatting. Wat echt geldt, zijn de licenties zelf. Hun volledige teksten zitten bij de broncode, in de map LICENSES, en staan op www.gnu.org/licenses/gpl-3.0.html en op creativecommons.org/licenses/by-sa/4.0/deed.nl. Zeggen deze samenvatting en de licenties iets anders, dan gelden de licenties.
Vragen over deze overeenkomst of over de licenties ? Stuur gerust een bericht naar de maker.

Bedankt om onze software te gebruiken. Veel leerplezier !
DUKAVO - educatieve software - www.dukavo.be
"""

# ---------------------------------------------------------------------------
# Empty top-ten table: "name",score,level
SCORES = '"",0,0\n' * 10

# About screen: mail and web address (QSettings IniFormat, UTF-8).
INSTELLINGEN = """\
; Gegevens voor het venster "Over DUKAVO":
; email   = het e-mailadres van de maker (link in het venster)
; website = de website van de maker (opent in de browser)
[Over]
email=info@dukavo.be
website=http://www.dukavo.be
"""

# ---------------------------------------------------------------------------
DESKTOP = """\
[Desktop Entry]
Type=Application
Name=Wagonella
Name[nl]=Wagonella
GenericName=Memory Game
GenericName[nl]=Geheugenspel
Comment=Memory game with little trains for young children
Comment[nl]=Geheugenspel met treintjes voor kleine kinderen
Exec=wagonella
Icon=wagonella
Terminal=false
Categories=Education;Game;KidsGame;
Keywords=memory;train;wagon;children;kids;
Keywords[nl]=geheugen;trein;wagen;wagon;kinderen;kleuters;
StartupNotify=true
Actions=Voortgang;

[Desktop Action Voortgang]
Name=Progress
Name[nl]=Voortgang
Exec=wagonella --voortgang
"""

# CMake fills in the version and release date at configure time.
METAINFO = f"""\
<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>{APP_ID}</id>
  <metadata_license>CC0-1.0</metadata_license>
  <project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>

  <name>Wagonella</name>
  <summary>Memory game with little trains for young children</summary>
  <summary xml:lang="nl">Geheugenspel met treintjes voor kleine kinderen</summary>

  <description>
    <p>
      Wagonella is a friendly memory game for children from about four years old.
      A locomotive pulls in with four wagons. The child looks at the train for nine
      seconds, then the wagons disappear and the child drags the right wagons back
      into the empty places, with the mouse or a finger.
    </p>
    <p xml:lang="nl">
      Wagonella is een vriendelijk geheugenspel voor kinderen vanaf ongeveer vier jaar.
      Een locomotief rijdt binnen met vier wagens. Het kind bekijkt de trein negen
      seconden, dan verdwijnen de wagens en sleept het kind de juiste wagens terug
      naar de lege plaatsen, met de muis of met een vinger.
    </p>
    <p>
      Every wagon in the right place earns a point. For older children the train can
      have six wagons. Cheerful music, gentle sounds and a top ten of high scores keep
      the game fun. All texts are in Dutch.
    </p>
    <p xml:lang="nl">
      Elke wagen op de juiste plaats levert een punt op. Voor oudere kinderen kan de
      trein zes wagens hebben. Vrolijke muziek, zachte geluiden en een lijst met de
      tien hoogste scores maken het spel leuk. Alle teksten zijn in het Nederlands.
    </p>
    <p>
      Parents and teachers follow each child on the progress page, opened from the
      menu entry's second action or with wagonella --voortgang: the share of wagons
      right and the number of exercises per day, the last games, and the whole history
      to save as a CSV file for a spreadsheet.
    </p>
    <p xml:lang="nl">
      Ouders en leerkrachten volgen elk kind op de pagina Voortgang, te openen met de
      tweede actie van het menu-item of met wagonella --voortgang: hoeveel wagens juist
      waren en hoeveel oefeningen er per dag gemaakt werden, de laatste spelletjes, en
      de hele geschiedenis om als CSV-bestand in een rekenblad te bewaren.
    </p>
  </description>

  <launchable type="desktop-id">{APP_ID}.desktop</launchable>
  <provides>
    <binary>wagonella</binary>
    <id>be.dukavo.Wagonella</id>
  </provides>

  <content_rating type="oars-1.1"/>

  <screenshots>
    <screenshot type="default">
      <caption>A train with four wagons to remember</caption>
      <caption xml:lang="nl">Een trein met vier wagens om te onthouden</caption>
      <image>https://www.dukavo.be/wagonella/schermafdruk1.png</image>
    </screenshot>
    <screenshot>
      <caption>Dragging the wagons into the empty places</caption>
      <caption xml:lang="nl">De wagens naar de lege plaatsen slepen</caption>
      <image>https://www.dukavo.be/wagonella/schermafdruk2.png</image>
    </screenshot>
  </screenshots>

  <url type="homepage">https://www.dukavo.be</url>

  <developer id="be.dukavo">
    <name>DUKAVO</name>
  </developer>
  <developer_name>DUKAVO</developer_name>

  <releases>
    <release version="@PROJECT_VERSION@" date="@WAGONELLA_RELEASE_DATE@"/>
  </releases>

  <categories>
    <category>Education</category>
    <category>Game</category>
    <category>KidsGame</category>
  </categories>

  <keywords>
    <keyword>memory</keyword>
    <keyword>train</keyword>
    <keyword>children</keyword>
    <keyword xml:lang="nl">geheugen</keyword>
    <keyword xml:lang="nl">trein</keyword>
    <keyword xml:lang="nl">kinderen</keyword>
  </keywords>

  <supports>
    <control>pointing</control>
    <control>touch</control>
  </supports>
</component>
"""


# ---------------------------------------------------------------------------
def crlf(text: str) -> str:
    assert "\r" not in text
    assert text.endswith("\n")
    return text.replace("\n", "\r\n")


OUT = ROOT  # --out DIR writes the same files under DIR (the tests compare them)


def write(rel: str, data: bytes) -> None:
    path = OUT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    print(f"{rel}: {len(data)} bytes")


def check_crlf(data: bytes, encoding: str) -> list:
    text = data.decode(encoding)
    assert text.endswith("\r\n"), "last line must end in CRLF"
    assert "\r" not in text.replace("\r\n", ""), "stray CR"
    assert "\n" not in text.replace("\r\n", ""), "bare LF"
    return text[:-2].split("\r\n")


def main() -> None:
    # Help text
    help_bytes = crlf(HELP).encode("cp1252")
    lines = check_crlf(help_bytes, "cp1252")
    assert 40 <= len(lines) <= 80, len(lines)
    for line in lines:
        assert len(line) <= HELP_MAX_LINE, f"help line too long: {line!r}"
    write("data/Data/Help.txt", help_bytes)
    print(f"  {len(lines)} lines, longest {max(map(len, lines))} chars")

    # Usage agreement
    agr_bytes = crlf(AGREEMENT).encode("cp1252")
    lines = check_crlf(agr_bytes, "cp1252")
    assert len(lines) == AGREEMENT_LINES, len(lines)
    text_chars = sum(map(len, lines))
    file_chars = len(agr_bytes.decode("cp1252"))
    lo, hi = AGREEMENT_CHARS
    assert lo <= file_chars <= hi, file_chars
    write("resources/gebruiksovereenkomst.txt", agr_bytes)
    print(f"  {len(lines)} lines, {text_chars} chars of text, "
          f"{file_chars} chars with line ends")

    # Empty score table
    score_bytes = crlf(SCORES).encode("cp1252")
    lines = check_crlf(score_bytes, "cp1252")
    assert lines == ['"",0,0'] * 10
    write("data/Data/scores1.dat", score_bytes)

    # About-screen settings
    write("data/Data/instellingen.ini", INSTELLINGEN.encode("utf-8"))

    # Packaging
    write(f"packaging/{APP_ID}.desktop", DESKTOP.encode("utf-8"))
    write(f"packaging/{APP_ID}.metainfo.xml.in", METAINFO.encode("utf-8"))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--out"]:
        OUT = Path(sys.argv[2])
    main()
