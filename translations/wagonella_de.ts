<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <source>File %1 not found</source>
        <translation>Datei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>This file is not a *.gif file</source>
        <translation>Diese Datei ist keine *.gif-Datei</translation>
    </message>
    <message>
        <source>Error No. %1 when reading file</source>
        <translation>Fehler Nr. %1 beim Lesen der Datei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation>Wagonella: ein Merkspiel mit Zügen für kleine Kinder.</translation>
    </message>
    <message>
        <source>Toont deze hulp en stopt.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Toont de naam en de versie en stopt.</source>
        <translation>Zeigt den Namen und die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation>Zeigt nur den Fortschritt der Kinder, für Eltern und Lehrkräfte.</translation>
    </message>
    <message>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation>Die Sprache des Spiels: nl, fr, de oder en (sonst die des Computers).</translation>
    </message>
    <message>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <translation>%1: %2
Die Optionen zeigt &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation>unbekannte Sprache &apos;%1&apos;: möglich sind nl, fr, de oder en.</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>sprache</translation>
    </message>
</context>
<context>
    <name>Controle</name>
    <message numerus="yes">
        <source>Je hebt het treintje NIET JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Je hebt maar %n wagen(s) juist nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Kijk maar eens naar het juiste treintje !<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</source>
        <translation>
            <numerusform>Du hast den Zug NICHT RICHTIG nachgebaut.<byte value="xd"/>
<byte value="xd"/>
Nur %n Wagen steht am richtigen Platz.<byte value="xd"/>
<byte value="xd"/>
Schau dir mal den richtigen Zug an !<byte value="xd"/>
<byte value="xd"/>
Probier mal, den nächsten Zug nachzubauen.</numerusform>
            <numerusform>Du hast den Zug NICHT RICHTIG nachgebaut.<byte value="xd"/>
<byte value="xd"/>
%n Wagen stehen am richtigen Platz.<byte value="xd"/>
<byte value="xd"/>
Schau dir mal den richtigen Zug an !<byte value="xd"/>
<byte value="xd"/>
Probier mal, den nächsten Zug nachzubauen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het treintje JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</source>
        <translation>Du hast den Zug RICHTIG nachgebaut.<byte value="xd"/>
<byte value="xd"/>
Probier mal, den nächsten Zug nachzubauen.</translation>
    </message>
    <message>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <translation>Du hast vier Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <translation>Du hast sechs Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Als je denkt dat het treintje OK is,<byte value="xd"/>
klik dan op de knop &apos;Juist ?&apos;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Wenn du meinst, dass der Zug stimmt,<byte value="xd"/>
dann klick auf den Knopf „Richtig ?“.</translation>
    </message>
</context>
<context>
    <name>KlasModel</name>
    <message>
        <source>%1 wagens</source>
        <translation>%1 Wagen</translation>
    </message>
    <message>
        <source>Wagens juist op de laatste %1 speeldagen</source>
        <translation>Richtige Wagen an den letzten %1 Spieltagen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Treinen</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Juist (7 dagen)</source>
        <translation>Richtig (7 Tage)</translation>
    </message>
    <message>
        <source>Juist (altijd)</source>
        <translation>Richtig (gesamt)</translation>
    </message>
    <message>
        <source>Meest gespeeld</source>
        <translation>Meist gespielt</translation>
    </message>
    <message>
        <source>Verloop</source>
        <translation>Entwicklung</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt.</source>
        <translation>Deine Wahl kann nicht gespeichert werden. Das Spiel merkt sie sich, bis du aufhörst.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation>Der Spielverlauf wird gerade benutzt; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation>Der Spielverlauf kann nicht gelesen werden, weil im Ordner %1 nicht geschrieben werden darf.</translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation>Der Spielverlauf im Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 mag alleen gelezen worden: er kan niets aan toegevoegd of veranderd worden.</source>
        <translation>Der Verlauf im Ordner %1 darf nur gelesen werden: Es kann nichts hinzugefügt oder geändert werden.</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ResultBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpelerNaam</name>
    <message>
        <source>vriendje</source>
        <translation>Freund</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Bedankt,</source>
        <translation>Danke,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Hat es dir Spaß gemacht ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Schön !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Danke fürs Mitmachen und ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>bis zum nächsten Mal !</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <translation>   DUKAVO - Ihr Partner für Lernsoftware</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-Mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>NUTZUNGSVEREINBARUNG</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Ich habe alles gelesen und bin &amp;einverstanden</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>De helptekst is niet gevonden.</source>
        <translation>Die Erklärung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <translation>   ERKLÄRUNG  ZU    WAGONELLA</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <source>Versie %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DUKAVO&quot; VOOR MEER UITLEG.</source>
        <translation>KLICK IM NÄCHSTEN BILD IM MENÜ AUF DEN KNOPF „INFO DUKAVO“, UM MEHR ZU ERFAHREN.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Mit Dank an : All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation>Schreib bitte deinen Namen. (höchstens 15 Buchstaben)<byte value="xd"/>
<byte value="xd"/>
Drück hier auf den Knopf „HILFE“,<byte value="xd"/>
dann erfährst du mehr über das Spiel.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>DEIN NAME IST ...</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <translation>  WAGONELLA  -  DIE  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Spieler :</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>N = Niveau</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the column of the scores: the first letter of &quot;S = Score&quot;</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the column of the levels: the first letter of &quot;N = Niveau&quot;</comment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <source>Er is nog niet gespeeld.

Zodra een kind een treintje heeft nagemaakt, zie je hier per dag hoeveel wagens het juist had en hoeveel oefeningen het maakte.</source>
        <translation>Es wurde noch nicht gespielt.

Sobald ein Kind einen Zug nachgebaut hat, sehen Sie hier für jeden Tag, wie viele Wagen es richtig hatte und wie viele Übungen es gemacht hat.</translation>
    </message>
    <message>
        <source>Geschiedenis bewaren</source>
        <translation>Spielverlauf speichern</translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation>CSV-Dateien, Felder durch Semikolon getrennt (*.csv)</translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation>CSV-Dateien, Felder durch Komma getrennt (*.csv)</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Hele klas</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation>Alle Kinder auf einen Blick, zum Vergleichen</translation>
    </message>
    <message>
        <source>Kind :</source>
        <translation>Kind :</translation>
    </message>
    <message>
        <source>kies een kind</source>
        <translation>Kind auswählen</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Als CSV speichern ...</translation>
    </message>
    <message>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation>Den ganzen Spielverlauf dieses Kindes speichern, zum Öffnen in einer Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Laatste spelletjes</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <source>Begonnen</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Wagens</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Juist</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Naam wijzigen ...</source>
        <translation>Namen ändern ...</translation>
    </message>
    <message>
        <source>Dit kind een andere naam geven</source>
        <translation>Diesem Kind einen anderen Namen geben</translation>
    </message>
    <message>
        <source>Samenvoegen ...</source>
        <translation>Zusammenführen ...</translation>
    </message>
    <message>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation>Dieses Kind ist dasselbe wie ein anderes Kind (ein Name, der anders getippt wurde)</translation>
    </message>
    <message>
        <source>Verwijderen ...</source>
        <translation>Entfernen ...</translation>
    </message>
    <message>
        <source>Dit kind uit de voortgang halen</source>
        <translation>Dieses Kind aus dem Fortschritt entfernen</translation>
    </message>
    <message>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation>Klicken Sie auf ein Kind, um seinen Fortschritt zu sehen; klicken Sie auf eine Spaltenüberschrift, um zu sortieren</translation>
    </message>
    <message>
        <source>De klas</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>Alle controles als CSV ...</source>
        <translation>Alle Versuche als CSV ...</translation>
    </message>
    <message>
        <source>Elke controle van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation>Jeder Versuch jedes Kindes, einer pro Zeile, zum Öffnen in einer Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Overzicht als CSV ...</source>
        <translation>Übersicht als CSV ...</translation>
    </message>
    <message>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation>Diese Tabelle, zum Öffnen in einer Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Een beschadigde geschiedenis werd opzij gezet; ze staat nog in %1.</source>
        <translation>Ein beschädigter Spielverlauf wurde beiseitegelegt; er liegt noch in %1.</translation>
    </message>
    <message>
        <source>Sinds de beschadigde geschiedenis opzij gezet werd, is er nog niet gespeeld.</source>
        <translation>Seit der beschädigte Spielverlauf beiseitegelegt wurde, wurde noch nicht gespielt.</translation>
    </message>
    <message>
        <source>Wagens juist per dag</source>
        <translation>Richtige Wagen pro Tag</translation>
    </message>
    <message>
        <source>%1 wagens</source>
        <translation>%1 Wagen</translation>
    </message>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Übungen pro Tag</translation>
    </message>
    <message>
        <source> en </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 van %2  (%3 %)</source>
        <translation>%1 von %2  (%3 %)</translation>
    </message>
    <message>
        <source>%1 staat in %2.</source>
        <translation>%1 wurde in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation>Speichern hat nicht geklappt (%1). Wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Wagonella - %1.csv</source>
        <translation>Wagonella - %1.csv</translation>
    </message>
    <message>
        <source>De geschiedenis van %1</source>
        <translation>Der Spielverlauf von %1</translation>
    </message>
    <message>
        <source>Wagonella - klas.csv</source>
        <translation>Wagonella - Klasse.csv</translation>
    </message>
    <message>
        <source>Elke controle van de klas</source>
        <translation>Jeder Versuch der Klasse</translation>
    </message>
    <message>
        <source>Wagonella - overzicht.csv</source>
        <translation>Wagonella - Übersicht.csv</translation>
    </message>
    <message>
        <source>Het overzicht van de klas</source>
        <translation>Die Übersicht der Klasse</translation>
    </message>
    <message>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <translation>
Die Top 10 bleibt, wie sie ist.

Fortfahren?</translation>
    </message>
    <message>
        <source>Dat is niet gelukt. %1</source>
        <translation>Das hat nicht geklappt. %1</translation>
    </message>
    <message>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation>Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Welke naam krijgt %1?</source>
        <translation>Welchen Namen bekommt %1?</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Namen ändern</translation>
    </message>
    <message numerus="yes">
        <source>%1 heet voortaan %2: alle %n controles van %1 krijgen die naam.</source>
        <translation>
            <numerusform>%1 heißt ab jetzt %2: %n Versuch von %1 bekommt diesen Namen.</numerusform>
            <numerusform>%1 heißt ab jetzt %2: alle %n Versuche von %1 bekommen diesen Namen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heet nu %2.</source>
        <translation>%1 heißt jetzt %2.</translation>
    </message>
    <message>
        <source>%1 is hetzelfde kind als ...

(typ de naam van het andere kind; het houdt zijn naam)</source>
        <translation>%1 ist dasselbe Kind wie ...

(tippen Sie den Namen des anderen Kindes ein; es behält seinen Namen)</translation>
    </message>
    <message>
        <source>Samenvoegen</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation>Es gibt kein anderes Kind mit dem Namen %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 en %2 worden één kind, %2: alle %n controles van %1 komen bij die van %2, in volgorde van tijd.</source>
        <translation>
            <numerusform>%1 und %2 werden ein Kind, %2: %n Versuch von %1 kommt zu denen von %2, zeitlich geordnet.</numerusform>
            <numerusform>%1 und %2 werden ein Kind, %2: alle %n Versuche von %1 kommen zu denen von %2, zeitlich geordnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation>%1 und %2 sind jetzt ein Kind, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 verdwijnt uit de voortgang: alle %n controles van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 verschwindet aus dem Fortschritt: %n Versuch von %1 wird endgültig gelöscht.</numerusform>
            <numerusform>%1 verschwindet aus dem Fortschritt: alle %n Versuche von %1 werden endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 is verwijderd.</source>
        <translation>%1 wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <source>even dansen ?</source>
        <translation>tanzen wir ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irisches Lied 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>kleine Sinfonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irisches Lied 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>Klaviermusik</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>Regentanz</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irisches Lied 3</translation>
    </message>
    <message>
        <source>Je punten kunnen op deze computer niet bewaard worden.<byte value="xd"/>
Geen nood: je kunt gewoon verder spelen!</source>
        <translation>Deine Punkte können auf diesem Computer nicht gespeichert werden.<byte value="xd"/>
Keine Sorge: Du kannst einfach weiterspielen!</translation>
    </message>
    <message>
        <source>Zo zag het gevraagde treintje uit :</source>
        <translation>So sah der richtige Zug aus :</translation>
    </message>
    <message>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <translation>Zieh diese Wagen mit der Maus, um den Zug nachzubauen :</translation>
    </message>
    <message>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <translation>Schau dir diesen Zug gut an und merk dir die Wagen der Reihe nach :</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Richtig ?</translation>
    </message>
    <message>
        <source>INFO DUKAVO</source>
        <translation>INFO DUKAVO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIK : an / aus</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>HINTERGRUNDMUSIK : such sie dir aus</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HILFE : Erklärung</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>deine Punkte :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>Übung :</translation>
    </message>
    <message>
        <source>hoeveel ?</source>
        <translation>wie viele ?</translation>
    </message>
    <message>
        <source>4 wagens</source>
        <translation>4 Wagen</translation>
    </message>
    <message>
        <source>6 wagens</source>
        <translation>6 Wagen</translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>Geräusche ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>an / aus</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>vorlesen ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>Sprache ?</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Wähl die Musik :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>Op deze computer is geen Nederlandse stem.</source>
        <translation>Auf diesem Computer gibt es keine deutsche Stimme.</translation>
    </message>
    <message>
        <source>HET TREINTJE IS AF.</source>
        <translation>DER ZUG IST FERTIG.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>SUPER !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>HOPPLA !</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Willst du die 10 besten Punktzahlen sehen ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation>ENDE VON „WAGONELLA“.</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Verder spelen</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
</context>
</TS>
