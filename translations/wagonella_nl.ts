<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
<context>
    <name>Controle</name>
    <message numerus="yes">
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt het treintje NIET JUIST nagemaakt.

Je hebt maar %n wagen(s) juist nagemaakt.

Kijk maar eens naar het juiste treintje !

Probeer het volgende treintje eens na te maken.</source>
        <extracomment>Message box after a wrong train, also read aloud. %n: the wagons in the right place (0 to 5). Words in capitals are stressed on screen; the voice says them as words.</extracomment>
        <translation>
            <numerusform>Je hebt het treintje NIET JUIST nagemaakt.

Je hebt maar %n wagen juist nagemaakt.

Kijk maar eens naar het juiste treintje !

Probeer het volgende treintje eens na te maken.</numerusform>
            <numerusform>Je hebt het treintje NIET JUIST nagemaakt.

Je hebt maar %n wagens juist nagemaakt.

Kijk maar eens naar het juiste treintje !

Probeer het volgende treintje eens na te maken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gezegd</name>
    <message numerus="yes">
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Oei, %n wagens goed.</source>
        <extracomment>Said when the train is wrong: %n wagons stood in the right place. Short: with the next sentence under six seconds of speech.</extracomment>
        <translation>
            <numerusform>Oei, %n wagen goed.</numerusform>
            <numerusform>Oei, %n wagens goed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen wachten om bewaard te worden: er is geen plaats op de schijf. Ze komen in de geschiedenis zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n oefening wacht om bewaard te worden: er is geen plaats op de schijf. Ze komt in de geschiedenis zodra er weer plaats is.</numerusform>
            <numerusform>%n oefeningen wachten om bewaard te worden: er is geen plaats op de schijf. Ze komen in de geschiedenis zodra er weer plaats is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen konden niet bewaard worden en gingen verloren: de schijf was vol.</source>
        <translation>
            <numerusform>%n oefening kon niet bewaard worden en ging verloren: de schijf was vol.</numerusform>
            <numerusform>%n oefeningen konden niet bewaard worden en gingen verloren: de schijf was vol.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n scores in de top tien zijn nog niet bewaard: er is geen plaats op de schijf. Ze worden bewaard zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n score in de top tien is nog niet bewaard: er is geen plaats op de schijf. Hij wordt bewaard zodra er weer plaats is.</numerusform>
            <numerusform>%n scores in de top tien zijn nog niet bewaard: er is geen plaats op de schijf. Ze worden bewaard zodra er weer plaats is.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet toegepast; ze staan in de lijst.</source>
        <translation>
            <numerusform>%n naamswijziging in de klasmap draagt een datum in de toekomst en wordt niet toegepast; ze staat in de lijst.</numerusform>
            <numerusform>%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet toegepast; ze staan in de lijst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Nog aan het lezen: %1 (nog %n bestanden).</source>
        <extracomment>%1 the file being read, %n how many files are still to be read.</extracomment>
        <translation>
            <numerusform>Nog aan het lezen: %1 (nog %n bestand).</numerusform>
            <numerusform>Nog aan het lezen: %1 (nog %n bestanden).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet voortaan %2: alle %n oefeningen van %1 krijgen die naam.</source>
        <translation>
            <numerusform>%1 heet voortaan %2: de enige oefening van %1 krijgt die naam.</numerusform>
            <numerusform>%1 heet voortaan %2: alle %n oefeningen van %1 krijgen die naam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 worden één kind, %2: alle %n oefeningen van %1 komen bij die van %2, in chronologische volgorde.</source>
        <translation>
            <numerusform>%1 en %2 worden één kind, %2: de enige oefening van %1 komt bij die van %2, in chronologische volgorde.</numerusform>
            <numerusform>%1 en %2 worden één kind, %2: alle %n oefeningen van %1 komen bij die van %2, in chronologische volgorde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verdwijnt uit de voortgang: alle %n oefeningen van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 verdwijnt uit de voortgang: de enige oefening van %1 wordt gewist, voorgoed.</numerusform>
            <numerusform>%1 verdwijnt uit de voortgang: alle %n oefeningen van %1 worden gewist, voorgoed.</numerusform>
        </translation>
    </message>
</context>
</TS>
