#!/usr/bin/python3
"""Writes Wagonella's text files: help text, usage agreement, empty score
table, about-screen settings and the packaging metadata.

Edit the strings below and run:  /usr/bin/python3 tools/make_texts.py
"""

from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

APP_ID = "be.dukavo.Wagonella"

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
# text box. Exactly 50 lines and about 5,200 characters.
AGREEMENT_LINES = 50
AGREEMENT_CHARS = (5150, 5250)   # whole file, CRLF line ends included

AGREEMENT = """\
GEBRUIKSOVEREENKOMST VOOR DE SOFTWARE VAN DUKAVO
Freeware - lees deze tekst goed door voor je de software gebruikt.

1. Waarover gaat deze overeenkomst ?
Deze overeenkomst regelt het downloaden van software van de websites van DUKAVO en het gebruik van de e-mailadressen van DUKAVO.
DUKAVO maakt educatieve software: kleine programma's waarmee kinderen spelenderwijs leren, thuis of op school. In deze tekst noemen we DUKAVO ook "de maker". Wie de software downloadt, installeert of gebruikt, noemen we "de gebruiker".

2. Het recht om de software te gebruiken
De maker geeft de gebruiker het recht om de software gratis te gebruiken, zo vaak en zo lang als hij wil, alleen of samen met anderen, thuis, in de klas of elders.
Software is "in gebruik" zodra ze in het werkgeheugen van een computer geladen is of op een harde schijf, een USB-stick of een andere drager geïnstalleerd staat. Een kopie die alleen op een server bewaard wordt om ze binnen een school te verdelen, en die daar niet gestart wordt, geldt niet als in gebruik.

3. Eigendom en vrij kopiëren
De software blijft altijd eigendom van de maker. Dat geldt voor de programma's en ook voor de tekeningen, de geluiden, de muziek en de teksten die erbij horen. Wie een kopie heeft, krijgt een recht om ze te gebruiken, geen eigendom.
De software is freeware. Binnen de grenzen van deze overeenkomst mag de gebruiker ze vrij kopiëren en aan anderen doorgeven, op voorwaarde dat hij daar niets voor vraagt, dat alle bestanden samen blijven en dat deze overeenkomst er ongewijzigd bij zit. Wie zo een kopie krijgt, is op zijn beurt aan deze overeenkomst gebonden.

4. Niet verkopen, verhuren, uitlenen of publiceren
Het is niet toegestaan de software of een deel ervan te verkopen, te verhuren of tegen een vergoeding uit te lenen, ook niet als onderdeel van een pakket of een dienst.
De software mag ook niet gepubliceerd worden, bijvoorbeeld op een andere website, in een tijdschrift, op een cd-rom of in een verzameling van programma's, tenzij de maker daar vooraf schriftelijk toestemming voor gegeven heeft.
Wie de software op een andere manier wil verspreiden, vraagt het eerst aan de maker.

5. Geen aansprakelijkheid en geen waarborg
De maker werkt met veel zorg, maar geeft op de software geen enkele waarborg. Hij belooft niet dat de software zonder fouten werkt, dat ze geschikt is voor een bepaald doel of dat ze aan de verwachtingen van de gebruiker voldoet. De software wordt geleverd zoals ze is.
De maker is niet aansprakelijk voor schade die rechtstreeks of onrechtstreeks ontstaat door het downloaden, installeren of gebruiken van de software, of doordat ze niet gebruikt kan worden. Denk aan verlies van gegevens, schade aan een computer of verloren werktijd. Dat geldt ook als de maker wist dat die schade mogelijk was.
De gebruiker gebruikt de software volledig op eigen risico.

6. Wijzigen en vertalen
De gebruiker mag de software aanpassen of vertalen, bijvoorbeeld om ze in een andere taal te gebruiken of beter te laten passen bij een klas. Hij doet dat op eigen risico.
Een gewijzigde of vertaalde versie valt nog altijd onder deze overeenkomst. Ze mag niet voorgesteld worden als een versie die door de maker gemaakt of nagekeken is.

7. De computers waarop de software werkt
De gebruiker mag de software op zoveel computers installeren als hij wil, zolang hij deze overeenkomst naleeft. Dat kan een computer thuis zijn, een laptop of de computers van een school.
De software is gemaakt voor gewone computers met een scherm, een muis of een aanraakscherm. De maker garandeert niet dat ze op elke computer, met elk besturingssysteem of op elk scherm goed werkt. De gebruiker gaat zelf na of zijn computer geschikt is.

8. De e-mailadressen van de maker
De e-mailadressen van de maker zijn er voor persoonlijke berichten: een vraag, een opmerking, een idee of het melden van een fout. Ze zijn alleen bedoeld voor persoonlijk gebruik.
Het is niet toegestaan deze e-mailadressen te gebruiken voor reclame, kettingbrieven, spam of andere berichten die naar veel mensen tegelijk gaan. Ze mogen ook niet voor zulke doelen doorgegeven of op lijsten gezet worden.
Het is verboden om naar deze adressen bestanden te sturen met virussen, wormen of andere schadelijke inhoud. De maker mag berichten die deze regels niet volgen zonder antwoord verwijderen.

9. Aanvaarding van deze overeenkomst
Door software van de maker te downloaden, te installeren of te gebruiken, aanvaardt de gebruiker deze overeenkomst in haar geheel.
Deze overeenkomst geldt voor elk programma van de maker en ook voor latere versies ervan.
Wie niet akkoord gaat, mag de software niet gebruiken en verwijdert alle kopieën ervan van zijn computers en andere dragers.

10. Welk recht geldt er ?
Op deze overeenkomst is het Belgisch recht van toepassing. Geschillen worden voorgelegd aan de bevoegde rechtbanken in België.
Als een deel van deze overeenkomst niet geldig zou zijn, blijven de andere delen gewoon gelden. De nieuwste versie staat altijd op de website van de maker.
Vragen over deze overeenkomst ? Stuur gerust een bericht naar de maker.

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
DESKTOP = f"""\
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
"""

METAINFO = f"""\
<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>{APP_ID}</id>
  <metadata_license>FSFAP</metadata_license>
  <project_license>GPL-3.0-or-later</project_license>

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
  </description>

  <launchable type="desktop-id">{APP_ID}.desktop</launchable>
  <provides>
    <binary>wagonella</binary>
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

  <url type="homepage">http://www.dukavo.be</url>

  <developer id="be.dukavo">
    <name>DUKAVO</name>
  </developer>

  <releases>
    <release version="1.0" date="2026-12-15"/>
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


def write(rel: str, data: bytes) -> None:
    path = ROOT / rel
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
    write(f"packaging/{APP_ID}.metainfo.xml", METAINFO.encode("utf-8"))


if __name__ == "__main__":
    main()
