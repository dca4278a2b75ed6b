<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>File %1 not found</source>
        <translation>Datei %1 nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>This file is not a *.gif file</source>
        <translation>Diese Datei ist keine *.gif-Datei</translation>
    </message>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>Error No. %1 when reading file</source>
        <translation>Fehler Nr. %1 beim Lesen der Datei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation>Wagonella: ein Gedächtnisspiel mit Zügen für kleine Kinder.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont deze hulp en stopt.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont de naam en de versie en stopt.</source>
        <translation>Zeigt den Namen und die Version und beendet das Programm.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation>Zeigt nur den Fortschritt der Kinder, für Eltern und Lehrkräfte.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation>Die Sprache des Spiels: nl, fr, de oder en (sonst die des Computers).</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>De klasmap die de computers van de klas delen: elke computer houdt er een kopie van zijn geschiedenis bij, en de voortgang toont de hele klas.</source>
        <translation>Der Klassenordner, den die Computer der Klasse teilen: Jeder Computer legt dort eine Kopie seines Verlaufs ab, und die Seite „Fortschritt“ zeigt die ganze Klasse.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>map</source>
        <extracomment>The value of --klasmap as --help shows it: --klasmap &lt;map&gt;. One word, lower case.</extracomment>
        <translation>ordner</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <extracomment>On the terminal after a wrong option: %1 the program, %2 what was wrong.</extracomment>
        <translation>%1: %2
Mehr dazu: &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation>unbekannte Sprache &apos;%1&apos;: möglich sind nl, fr, de oder en.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>--klasmap heeft een map nodig.</source>
        <translation>--klasmap braucht einen Ordner.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>taal</source>
        <extracomment>The value of --taal as --help shows it: --taal &lt;taal&gt;. One word, lower case.</extracomment>
        <translation>sprache</translation>
    </message>
</context>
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
            <numerusform>Du hast den Zug NICHT RICHTIG nachgebaut.

Nur ein Wagen steht am richtigen Platz.

Schau dir mal den richtigen Zug an!

Probier mal, den nächsten Zug nachzubauen.</numerusform>
            <numerusform>Du hast den Zug NICHT RICHTIG nachgebaut.

%n Wagen stehen am richtigen Platz.

Schau dir mal den richtigen Zug an!

Probier mal, den nächsten Zug nachzubauen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt het treintje JUIST nagemaakt.

Probeer het volgende treintje eens na te maken.</source>
        <extracomment>Message box after a right train, also read aloud.</extracomment>
        <translation>Du hast den Zug RICHTIG nachgebaut.

Probier mal, den nächsten Zug nachzubauen.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt twee wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for two wagons (a grow-along game).</extracomment>
        <translation>Du hast zwei Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt drie wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for three wagons (a grow-along game).</extracomment>
        <translation>Du hast drei Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <extracomment>Message box when every place behind the engine is filled, also read aloud; the text &quot;Als je denkt ...&quot; follows it.</extracomment>
        <translation>Du hast vier Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt vijf wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for five wagons (a grow-along game).</extracomment>
        <translation>Du hast fünf Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for six wagons.</extracomment>
        <translation>Du hast sechs Wagen an den Zug gehängt.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>

Als je denkt dat het treintje OK is,
klik dan op de knop &apos;Juist ?&apos;.</source>
        <extracomment>Follows &quot;Je hebt vier/zes wagons ... geplaatst.&quot; in the same message box, read aloud. Name the answer button exactly as it is translated.</extracomment>
        <translation>

Wenn du meinst, dass der Zug stimmt,
dann klick auf den Knopf „Richtig?“.</translation>
    </message>
</context>
<context>
    <name>Gezegd</name>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoe heet jij? Typ je naam. Een grote mens mag helpen.</source>
        <extracomment>Said while the name question is open, to a child who may not read: short and natural; no limits, keys or button names.</extracomment>
        <translation>Wie heißt du? Schreib deinen Namen. Ein Erwachsener kann dir helfen.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoe heet jij? Tik op jouw plaatje. Ben je nieuw? Typ dan je naam.</source>
        <extracomment>Said while the name question is open and shows the children who played before, each by the picture it chose: a child taps its own picture, a new child types its name.</extracomment>
        <translation>Wie heißt du? Tipp auf dein Bild. Bist du neu? Dann schreib deinen Namen.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Druk op de gele knop, dan komt het treintje!</source>
        <extracomment>Said once the name is given: the child presses the big yellow button to start.</extracomment>
        <translation>Drück auf den gelben Knopf, dann kommt der Zug!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Welk plaatje wil jij? Tik erop. Dat is dan jouw eigen plaatje.</source>
        <extracomment>Said when a child new to the game chooses its own picture from the grid of wagons.</extracomment>
        <translation>Welches Bild möchtest du? Tipp darauf. Das ist dann dein eigenes Bild.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Zonder naam spelen? Tik op je plaatje of typ je naam.</source>
        <extracomment>Said when the name question was answered empty and opens once more: the child may still tap its own picture or type its name.</extracomment>
        <translation>Ohne Namen spielen? Tippe auf dein Bild oder schreib deinen Namen.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Dat plaatje is van %1</source>
        <extracomment>Said and shown when a child taps a pale picture in the grid: another child, %1, chose it already.</extracomment>
        <translation>Das Bild gehört %1</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed gekozen! De %1 is jouw plaatje.</source>
        <extracomment>Said when a new child has chosen its own picture; %1 the wagon&apos;s name.</extracomment>
        <translation>Gut gewählt! Der %1 ist dein Bild.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Schuif met je vinger de wagentjes achter de trein. Maak het treintje na.</source>
        <extracomment>Said when the pool shows, to a child who plays by touch.</extracomment>
        <translation>Schieb die Wagen mit dem Finger hinter die Lok. Bau den Zug nach.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kies een wagentje met de pijltjes en druk op de spatiebalk. Maak zo het treintje na.</source>
        <extracomment>Said when the pool shows, to a child who plays with the arrow keys and the space bar.</extracomment>
        <translation>Such einen Wagen mit den Pfeiltasten aus und drück die Leertaste. So baust du den Zug nach.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kijk naar de ring. Staat hij op het goede wagentje? Druk dan op je knop.</source>
        <extracomment>Said when the pool shows, to a child who plays with one switch (the ring moves by itself; the switch chooses).</extracomment>
        <translation>Schau auf den Ring. Ist er auf dem richtigen Wagen? Dann drück deinen Knopf.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed zo! Er komt een wagen bij.</source>
        <extracomment>Said when a grow-along child made enough trains right: the next train is longer.</extracomment>
        <translation>Gut gemacht! Jetzt kommt ein Wagen dazu.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Nu een wagen minder. Dat is wat makkelijker.</source>
        <extracomment>Said when a grow-along child&apos;s next train is shorter after some mistakes; kind, no blame.</extracomment>
        <translation>Jetzt ein Wagen weniger. Das ist etwas leichter.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoera! %1 keer juist!</source>
        <extracomment>Said at the celebration after %1 right trains in a row.</extracomment>
        <translation>Hurra! %1-mal richtig!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Je treintje is vol! Druk eerst op OK. Denk je dat het goed is? Druk dan op de gele knop.</source>
        <extracomment>Said when every place behind the engine is filled and a box with OK says so: the yellow button shows once OK is pressed, and checks the train.</extracomment>
        <translation>Dein Zug ist voll! Drück zuerst auf OK. Glaubst du, er stimmt? Dann drück auf den gelben Knopf.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Je treintje is vol! Denk je dat het goed is? Druk dan op de gele knop.</source>
        <extracomment>Said when every place behind the engine is filled (no box); the yellow button checks the train.</extracomment>
        <translation>Dein Zug ist voll! Glaubst du, er stimmt? Dann drück auf den gelben Knopf.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed zo! Je treintje is helemaal juist.</source>
        <extracomment>Said when the train is right; one short sentence.</extracomment>
        <translation>Super! Dein Zug stimmt ganz genau.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Oei, %n wagens goed.</source>
        <extracomment>Said when the train is wrong: %n wagons stood in the right place. Short: with the next sentence under six seconds of speech.</extracomment>
        <translation>
            <numerusform>Oje, %n Wagen richtig.</numerusform>
            <numerusform>Oje, %n Wagen richtig.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Nog eens met de ronde pijl, of verder met OK.</source>
        <extracomment>Said after a wrong train: the button with the round arrow shows the same train again, OK goes on to a new one.</extracomment>
        <translation>Nochmal mit dem runden Pfeil, oder weiter mit OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kijk hoe het moest, en druk dan op OK.</source>
        <translation>Schau, wie es war, und drück dann auf OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Ben je klaar met spelen? Druk op de beker voor de beste spelers, op de deur om te stoppen, of op het treintje om verder te spelen.</source>
        <extracomment>Said while the quit question is open: what each of its three buttons does, each named by its picture (the ten best players, a door, the train).</extracomment>
        <translation>Bist du fertig mit Spielen? Drück auf den Pokal für die besten Spieler, auf die Tür zum Aufhören, oder auf den Zug zum Weiterspielen.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Stoppen, en eerst de beste spelers zien.</source>
        <extracomment>Said when the child points at the quit question&apos;s first button (&quot;Ja&quot;): stop, and see the ten best players first.</extracomment>
        <translation>Aufhören und vorher die besten Spieler sehen.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Stoppen.</source>
        <extracomment>Said when the child points at the quit question&apos;s second button (&quot;Nee&quot;).</extracomment>
        <translation>Aufhören.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Verder spelen.</source>
        <extracomment>Said when the child points at the quit question&apos;s third button (&quot;Verder spelen&quot;).</extracomment>
        <translation>Weiterspielen.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>%1, je staat op plaats %2!</source>
        <extracomment>Said when the top ten opens and the child is on it: %1 the name, %2 the place (1 to 10).</extracomment>
        <translation>%1, du bist auf Platz %2!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hier lezen grote mensen wie Wagonella maakte.</source>
        <extracomment>Said when the about screen opens: a screen for grown-ups.</extracomment>
        <translation>Hier lesen Erwachsene, wer Wagonella gemacht hat.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Dag %1! Tot de volgende keer!</source>
        <extracomment>The farewell said aloud: a few words, said within three seconds. %1 the child&apos;s name.</extracomment>
        <translation>Tschüss, %1! Bis zum nächsten Mal!</translation>
    </message>
</context>
<context>
    <name>KlasModel</name>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>%1 wagens</source>
        <extracomment>Column &quot;Meest gespeeld&quot; of the class table: the trains of 4 or of 6 wagons.</extracomment>
        <translation>%1 Wagen</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Laatst gespeeld</source>
        <extracomment>Column: the last day the child played.</extracomment>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juiste wagens op de laatste %1 speeldagen</source>
        <translation>Richtige Wagen an den letzten %1 Spieltagen</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>%1, groeit mee</source>
        <extracomment>Column &quot;Nu&quot; of the class table, for a child whose count grows along: its count now.</extracomment>
        <translation>%1, wächst mit</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Oefeningen</source>
        <extracomment>Column: the rounds played, one per checked train (as &quot;oefening :&quot; in the game).</extracomment>
        <translation>Übungen</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juist (7 dagen)</source>
        <extracomment>Column: the percentage of wagons placed right over the last 7 days.</extracomment>
        <translation>Richtig (7 Tage)</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juist (altijd)</source>
        <extracomment>Column: the percentage of wagons placed right over all days.</extracomment>
        <translation>Richtig (gesamt)</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Meest gespeeld</source>
        <extracomment>Column: the kind of train played most (&quot;4 wagens&quot; or &quot;6 wagens&quot;).</extracomment>
        <translation>Am häufigsten gespielt</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Nu</source>
        <extracomment>Column: the wagons of the child&apos;s next train (a count that grows along, or the fixed 4 or 6 played last).</extracomment>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Verloop</source>
        <extracomment>Column: a small line of the percentage right per day.</extracomment>
        <translation>Entwicklung</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../src/app/Program.cpp"/>
        <source>Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt.</source>
        <translation>Deine Wahl kann nicht gespeichert werden. Das Spiel merkt sie sich, bis du aufhörst.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen wachten om bewaard te worden: er is geen plaats op de schijf. Ze komen in de geschiedenis zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n Übung wartet darauf, gespeichert zu werden: Auf dem Datenträger ist kein Platz mehr. Sie kommt in den Spielverlauf, sobald wieder Platz ist.</numerusform>
            <numerusform>%n Übungen warten darauf, gespeichert zu werden: Auf dem Datenträger ist kein Platz mehr. Sie kommen in den Spielverlauf, sobald wieder Platz ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen konden niet bewaard worden en gingen verloren: de schijf was vol.</source>
        <translation>
            <numerusform>%n Übung konnte nicht gespeichert werden und ist verloren: Der Datenträger war voll.</numerusform>
            <numerusform>%n Übungen konnten nicht gespeichert werden und sind verloren: Der Datenträger war voll.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n scores in de top tien zijn nog niet bewaard: er is geen plaats op de schijf. Ze worden bewaard zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n Punktzahl in den Top 10 ist noch nicht gespeichert: Auf dem Datenträger ist kein Platz mehr. Sie wird gespeichert, sobald wieder Platz ist.</numerusform>
            <numerusform>%n Punktzahlen in den Top 10 sind noch nicht gespeichert: Auf dem Datenträger ist kein Platz mehr. Sie werden gespeichert, sobald wieder Platz ist.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation>Der Spielverlauf wird gerade benutzt; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation>Der Spielverlauf kann nicht gelesen werden, weil im Ordner %1 nicht geschrieben werden darf.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation>Der Spielverlauf im Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis in de map %1 mag alleen gelezen worden: er kan niets aan toegevoegd of veranderd worden.</source>
        <translation>Der Verlauf im Ordner %1 darf nur gelesen werden: Es kann nichts hinzugefügt oder geändert werden.</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>&amp;Nee</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location filename="../src/shell/NaamBox.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/NaamBox.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>let op</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>fout</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>weetje</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>knoppen</source>
        <translation>Knöpfe</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>Help</source>
        <extracomment>Button of the name question; its prompt names it.</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ResultBox</name>
    <message>
        <location filename="../src/shell/ResultBox.cpp"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpelerNaam</name>
    <message>
        <location filename="../src/shell/SpelerNaam.cpp"/>
        <source>vriendje</source>
        <extracomment>The name of a child who typed none: in the farewell (&quot;Bedankt, vriendje.&quot;) and the top ten. A word for girls and boys alike, at most 15 characters.</extracomment>
        <translation>Kumpel</translation>
    </message>
</context>
<context>
    <name>Wagennamen</name>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>reizigerswagen</source>
        <extracomment>Names of the 28 wagons by what they carry, read aloud when the ring points at one and given to screen readers. Short, as a young child says them.</extracomment>
        <translation>Personenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>oliewagen</source>
        <translation>Ölwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>kolenwagen</source>
        <translation>Kohlenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>koeienwagen</source>
        <translation>Kuhwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>houtwagen</source>
        <translation>Holzwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>autowagen</source>
        <translation>Autowagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>postwagen</source>
        <translation>Postwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>leeuwenwagen</source>
        <translation>Löwenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>fruitwagen</source>
        <translation>Obstwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>kraanwagen</source>
        <translation>Kranwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>conducteurswagen</source>
        <translation>Schaffnerwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>containerwagen</source>
        <translation>Containerwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>melkwagen</source>
        <translation>Milchwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>zandwagen</source>
        <translation>Sandwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>ijsjeswagen</source>
        <translation>Eiswagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>slaapwagen</source>
        <translation>Schlafwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>koffiewagen</source>
        <translation>Kaffeewagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>bootwagen</source>
        <translation>Bootwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>tractorwagen</source>
        <translation>Traktorwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>buizenwagen</source>
        <translation>Röhrenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>cadeautjeswagen</source>
        <translation>Geschenkwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>brandweerwagen</source>
        <translation>Feuerwehrwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>blokkenwagen</source>
        <translation>Klötzchenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>giraffenwagen</source>
        <translation>Giraffenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>vissenwagen</source>
        <translation>Fischwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>bloemenwagen</source>
        <translation>Blumenwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>hooiwagen</source>
        <translation>Heuwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>ballonnenwagen</source>
        <translation>Luftballonwagen</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>plaats %1: %2</source>
        <extracomment>A place of the train for screen readers: its number (from 1) and what stands in it (a wagon&apos;s name, or the word for empty).</extracomment>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>leeg</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Bedankt,</source>
        <extracomment>Farewell screen: the child&apos;s name follows on the same line. Read aloud.</extracomment>
        <translation>Danke,</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Vond je het de moeite waard ?</source>
        <extracomment>The farewell screen&apos;s four lines, scrolling by and read aloud.</extracomment>
        <translation>Hat es dir Spaß gemacht?</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Fijn zo !</source>
        <translation>Schön!</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Danke fürs Mitmachen und…</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>tot een volgende keer !</source>
        <translation>bis zum nächsten Mal!</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <extracomment>Title of the about window; keep the three leading spaces.</extracomment>
        <translation>   DUKAVO - Ihr Partner für Lernsoftware</translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>E-mail : </source>
        <extracomment>Label before the maker&apos;s address (73 px); keep the space at the end.</extracomment>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>Website : </source>
        <extracomment>Label before the maker&apos;s website (97 px); keep the space at the end.</extracomment>
        <translation>Website: </translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>GEBRUIKSOVEREENKOMST</source>
        <extracomment>Heading above the terms of use (297 px). Use the name the terms&apos; own first line uses.</extracomment>
        <translation>NUTZUNGSVEREINBARUNG</translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The about window&apos;s only button (225 px, one line); &amp; marks the access key.</extracomment>
        <translation>Ich habe alles gelesen und bin &amp;einverstanden</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>De helptekst is niet gevonden.</source>
        <translation>Die Erklärung wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <extracomment>Title of the help window; keep the spaces.</extracomment>
        <translation>   ERKLÄRUNG  ZU    WAGONELLA</translation>
    </message>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>Sluiten</source>
        <extracomment>Button of the help window (81 px).</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Versie %1</source>
        <extracomment>Splash window; %1 is the version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DUKAVO&quot; VOOR MEER UITLEG.</source>
        <extracomment>Splash window hint, at most three lines of 337 px. &quot;INFO DUKAVO&quot; is the tooltip of the info picture of the game window.</extracomment>
        <translation>KLICK IM NÄCHSTEN BILD IM MENÜ AUF DEN KNOPF „INFO DUKAVO“, UM MEHR ZU ERFAHREN.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Met dank aan : All Internet Community - ...</source>
        <extracomment>Splash window, one line of 281 px.</extracomment>
        <translation>Mit Dank an: All Internet Community - ...</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)

Gebruik in dit scherm even de knop &apos;HELP&apos;
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question&apos;s prompt, also read aloud. &apos;HELP&apos; is the name box&apos;s own help button (&quot;Help&quot; of RealDialogs), which opens the help. Keep the line breaks.</extracomment>
        <translation>Schreib bitte deinen Namen. (höchstens 15 Buchstaben)

Drück hier auf den Knopf „Hilfe“,
dann erfährst du mehr über das Spiel.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>JE NAAM IS ...</source>
        <extracomment>Title of the name question.</extracomment>
        <translation>WIE HEISST DU?</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Kies je eigen plaatje.</source>
        <extracomment>The picture grid offered once to a child new to the game: it chooses its own picture, which stands beside its name from then on.</extracomment>
        <translation>Such dir dein eigenes Bild aus.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>JOUW PLAATJE</source>
        <extracomment>Title of the picture grid.</extracomment>
        <translation>DEIN BILD</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <extracomment>Title of the top ten; keep the spaces.</extracomment>
        <translation>  WAGONELLA  -  DIE  TOP  10</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>Gebruikers :</source>
        <extracomment>Heading of the names&apos; column of the top ten.</extracomment>
        <translation>Spieler:</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>S = Score</source>
        <extracomment>Key under the top ten: the column letter, then what it stands for. Start with the letter given to the column.</extracomment>
        <translation>P = Punkte</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>N = Niveau</source>
        <extracomment>Key under the top ten: the column letter, then what it stands for (the help calls it the same).</extracomment>
        <translation>S = Stufe</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>%1 = nog niet bewaard</source>
        <extracomment>Key of the top ten&apos;s mark on a score that is not saved yet (the disk is full); the mark is the text &quot;(wacht)&quot; after a name.</extracomment>
        <translation>%1 = noch nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>(wacht)</source>
        <extracomment>After the name of a score in the top ten that is not saved yet (a full disk). Short: the name and this fit 25 letters.</extracomment>
        <translation>(wartet)</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>S</source>
        <comment>the column of the scores: the first letter of &quot;S = Score&quot;</comment>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>N</source>
        <comment>the column of the levels: the first letter of &quot;N = Niveau&quot;</comment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Er is nog niet gespeeld.

Zodra een kind een treintje heeft nagemaakt, zie je hier per dag hoeveel wagens het juist had en hoeveel oefeningen het maakte.</source>
        <translation>Es wurde noch nicht gespielt.

Sobald ein Kind einen Zug nachgebaut hat, sehen Sie hier für jeden Tag, wie viele Wagen es richtig hatte und wie viele Übungen es gemacht hat.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Geschiedenis bewaren</source>
        <translation>Spielverlauf speichern</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation>CSV-Dateien, Felder durch Semikolon getrennt (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation>CSV-Dateien, Felder durch Komma getrennt (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Voortgang</source>
        <extracomment>Title of the progress page, for parents and teachers; the desktop entry&apos;s action has the same name.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Hele klas</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation>Alle Kinder auf einen Blick, zum Vergleichen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Kind :</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>kies een kind</source>
        <extracomment>Shown in the list of children until one is chosen.</extracomment>
        <translation>Kind auswählen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Bewaren als CSV ...</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation>Den ganzen Spielverlauf dieses Kindes speichern, zum Öffnen in einer Tabellenkalkulation</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Laatste spelletjes</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Begonnen</source>
        <extracomment>Columns of a child&apos;s last games: when the game began, the wagons of its trains (4 or 6), the rounds played and the wagons placed right.</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagens</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Oefeningen</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Juist</source>
        <extracomment>Column of a child&apos;s last games: the wagons placed right.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naam wijzigen ...</source>
        <translation>Namen ändern…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind een andere naam geven</source>
        <translation>Diesem Kind einen anderen Namen geben</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Samenvoegen ...</source>
        <translation>Zusammenführen…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation>Dieses Kind ist dasselbe wie ein anderes Kind (ein Name, der anders getippt wurde)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Verwijderen ...</source>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind uit de voortgang halen</source>
        <translation>Dieses Kind aus der Übersicht entfernen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation>Klicken Sie auf ein Kind, um seinen Fortschritt zu sehen; klicken Sie auf eine Spaltenüberschrift, um zu sortieren</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klas</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Alle oefeningen als CSV ...</source>
        <translation>Alle Übungen als CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Elke oefening van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation>Jede Übung jedes Kindes, eine pro Zeile, zum Öffnen in einer Tabellenkalkulation</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wanneer</source>
        <extracomment>Columns of the list of name changes on the class page: when it was made, what it did, the computer and account that made it, and whether it is applied.</extracomment>
        <translation>Wann</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naamswijziging</source>
        <translation>Namensänderung</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Toegepast</source>
        <translation>Angewendet</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wijziging terugzetten ...</source>
        <translation>Änderung zurücknehmen…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De gekozen naamswijziging niet meer toepassen, op geen enkele computer van de klas</source>
        <translation>Die gewählte Namensänderung auf keinem Computer der Klasse mehr anwenden</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naamswijzigingen in de klasmap</source>
        <translation>Namensänderungen im Klassenordner</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet %2</source>
        <extracomment>A name change in the list: a rename.</extracomment>
        <translation>%1 heißt %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 samengevoegd met %2</source>
        <extracomment>A name change in the list: a merge, %1 joined into %2.</extracomment>
        <translation>%1 mit %2 zusammengeführt</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verwijderd</source>
        <extracomment>A name change in the list: a removal.</extracomment>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>nee: gedateerd in de toekomst</source>
        <extracomment>A name change dated in the future is not applied.</extracomment>
        <translation>nein: in der Zukunft datiert</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>nee: teruggezet</source>
        <translation>nein: zurückgenommen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klasmap %1 is niet te vinden: alleen deze computer wordt getoond.</source>
        <extracomment>%1: the class folder</extracomment>
        <translation>Der Klassenordner %1 ist nicht zu finden: Nur dieser Computer wird angezeigt.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is beschadigd en wordt overgeslagen.</source>
        <translation>%1 im Klassenordner ist beschädigt und wird übersprungen.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is geen bestand van Wagonella en wordt overgeslagen.</source>
        <translation>%1 im Klassenordner ist keine Datei von Wagonella und wird übersprungen.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is te groot en wordt overgeslagen.</source>
        <translation>%1 im Klassenordner ist zu groß und wird übersprungen.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap komt van een nieuwere versie van Wagonella en wordt overgeslagen.</source>
        <translation>%1 im Klassenordner stammt aus einer neueren Version von Wagonella und wird übersprungen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet toegepast; ze staan in de lijst.</source>
        <translation>
            <numerusform>%n Namensänderung im Klassenordner trägt ein Datum in der Zukunft und wird nicht angewendet; sie steht in der Liste.</numerusform>
            <numerusform>%n Namensänderungen im Klassenordner tragen ein Datum in der Zukunft und werden nicht angewendet; sie stehen in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Nog aan het lezen: %1 (nog %n bestanden).</source>
        <extracomment>%1 the file being read, %n how many files are still to be read.</extracomment>
        <translation>
            <numerusform>Wird noch gelesen: %1 (noch %n Datei).</numerusform>
            <numerusform>Wird noch gelesen: %1 (noch %n Dateien).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Een beschadigde geschiedenis werd opzijgezet; ze staat nog in %1.</source>
        <translation>Ein beschädigter Spielverlauf wurde beiseitegelegt; er liegt noch in %1.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klasmap wordt gelezen ...</source>
        <translation>Der Klassenordner wird gelesen…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Sinds de beschadigde geschiedenis opzijgezet werd, is er nog niet gespeeld.</source>
        <translation>Seit der beschädigte Spielverlauf beiseitegelegt wurde, wurde noch nicht gespielt.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Juiste wagens per dag</source>
        <translation>Richtige Wagen pro Tag</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De naamswijziging &quot;%1&quot; van %2 wordt teruggezet: geen enkele computer van de klas past ze nog toe.</source>
        <extracomment>%1 the name change as listed (&quot;Ema heet Emma&quot;), %2 the computer and account that made it.</extracomment>
        <translation>Die Namensänderung „%1“ von %2 wird zurückgenommen: kein Computer der Klasse wendet sie mehr an.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wijziging terugzetten</source>
        <translation>Änderung zurücknehmen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De naamswijziging is teruggezet.</source>
        <translation>Die Namensänderung ist zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Elke oefening van de klas</source>
        <translation>Jede Übung der Klasse</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet voortaan %2: alle %n oefeningen van %1 krijgen die naam.</source>
        <translation>
            <numerusform>%1 heißt ab jetzt %2: Die einzige Übung von %1 bekommt diesen Namen.</numerusform>
            <numerusform>%1 heißt ab jetzt %2: Alle %n Übungen von %1 bekommen diesen Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 worden één kind, %2: alle %n oefeningen van %1 komen bij die van %2, in chronologische volgorde.</source>
        <translation>
            <numerusform>%1 und %2 werden zu einem Kind zusammengeführt, %2: Die einzige Übung von %1 kommt zu denen von %2, zeitlich geordnet.</numerusform>
            <numerusform>%1 und %2 werden zu einem Kind zusammengeführt, %2: Alle %n Übungen von %1 kommen zu denen von %2, zeitlich geordnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verdwijnt uit de voortgang: alle %n oefeningen van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 wird aus der Übersicht entfernt: Die einzige Übung von %1 wird endgültig gelöscht.</numerusform>
            <numerusform>%1 wird aus der Übersicht entfernt: Alle %n Übungen von %1 werden endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Overzicht als CSV ...</source>
        <translation>Übersicht als CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation>Diese Tabelle, zum Öffnen in einer Tabellenkalkulation</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 wagens</source>
        <extracomment>A line of the chart of wagons right: the trains of %1 wagons (4 or 6).</extracomment>
        <translation>%1 Wagen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Oefeningen per dag</source>
        <translation>Übungen pro Tag</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source> en </source>
        <extracomment>Joins the last two kinds of train on the progress page (&quot;4 en 6 wagens&quot;).</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 van %2  (%3 %)</source>
        <extracomment>Progress page: %1 wagons right of %2 placed, %3 their percentage.</extracomment>
        <translation>%1 von %2  (%3 %)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 staat in %2.</source>
        <extracomment>%1 what was saved (&quot;De geschiedenis van Anna&quot;), %2 the file.</extracomment>
        <translation>%1 wurde in %2 gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation>Das Speichern ist fehlgeschlagen (%1). Wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - %1.csv</source>
        <extracomment>File name offered when saving; %1 the child&apos;s name.</extracomment>
        <translation>Wagonella - %1.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De geschiedenis van %1</source>
        <extracomment>What was saved, in &quot;%1 staat in %2.&quot;; %1 the child&apos;s name.</extracomment>
        <translation>Der Spielverlauf von %1</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - klas.csv</source>
        <translation>Wagonella - Klasse.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - overzicht.csv</source>
        <translation>Wagonella - Übersicht.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Het overzicht van de klas</source>
        <translation>Die Übersicht der Klasse</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <extracomment>Ends each question before renaming, merging or removing a child.</extracomment>
        <translation>
Die Top 10 bleibt, wie sie ist.

Fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dat is niet gelukt. %1</source>
        <extracomment>%1: why, or &quot;Probeer het zo meteen opnieuw.&quot;</extracomment>
        <translation>Das ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation>Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Welke naam krijgt %1?</source>
        <translation>Welchen Namen bekommt %1?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naam wijzigen</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet nu %2.</source>
        <translation>%1 heißt jetzt %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 is hetzelfde kind als ...

(kies het andere kind; het houdt zijn naam)</source>
        <translation>%1 ist dasselbe Kind wie…

(wählen Sie das andere Kind; es behält seinen Namen)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Samenvoegen</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation>Es gibt kein anderes Kind mit dem Namen %1.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation>%1 und %2 sind jetzt ein Kind, %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Verwijderen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 is verwijderd.</source>
        <translation>%1 wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>even dansen ?</source>
        <extracomment>Names of the seven tunes in the music chooser, each one line beside its option (about 230 px at the smallest screen).</extracomment>
        <translation>tanzen wir?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 1</source>
        <translation>Irisches Lied 1</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>kleine symfonie</source>
        <translation>kleine Sinfonie</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 2</source>
        <translation>Irisches Lied 2</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>piano-muziek</source>
        <translation>Klaviermusik</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>regendansje</source>
        <translation>Regentanz</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 3</source>
        <translation>Irisches Lied 3</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Je punten kunnen op deze computer niet bewaard worden.
Geen zorgen: je kan gewoon verder spelen!</source>
        <extracomment>Message box when the score table cannot be written; not read aloud.</extracomment>
        <translation>Deine Punkte können auf diesem Computer nicht gespeichert werden.
Keine Sorge: Du kannst einfach weiterspielen!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Zo zag het gevraagde treintje uit :</source>
        <extracomment>Line above the right train after a wrong answer; read aloud. One line, at most about 60 characters.</extracomment>
        <translation>So sah der richtige Zug aus:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <extracomment>Line above the pool of wagons; read aloud. One line, at most about 65 characters.</extracomment>
        <translation>Zieh diese Wagen mit der Maus, um den Zug nachzubauen:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <extracomment>Line above the train to remember; read aloud. One line, at most about 75 characters.</extracomment>
        <translation>Schau dir diesen Zug gut an und merk dir die Wagen in der richtigen Reihenfolge:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Starten</source>
        <extracomment>Button that starts the game (121 px). The help names it.</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Juist ?</source>
        <extracomment>Button that checks the train (121 px). The help, the message that names it and the man page use the same words.</extracomment>
        <translation>Richtig?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>INFO DUKAVO</source>
        <extracomment>Tooltip of the info picture, not read aloud. The splash window names it.</extracomment>
        <translation>INFO DUKAVO</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>MUZIEK : aan / uit</source>
        <extracomment>Tooltip of the toolbar&apos;s music picture, which turns the music on or off.</extracomment>
        <translation>MUSIK: an / aus</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <extracomment>Tooltip of the toolbar&apos;s picture that opens the tune chooser.</extracomment>
        <translation>HINTERGRUNDMUSIK: Such dir ein Lied aus</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>HELP : Uitleg</source>
        <extracomment>Tooltip of the toolbar&apos;s help picture.</extracomment>
        <translation>HILFE: Erklärung</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>INSTELLINGEN</source>
        <extracomment>Tooltip of the toolbar&apos;s settings picture.</extracomment>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>AFSLUITEN</source>
        <extracomment>Tooltip of the toolbar&apos;s quit picture. The help names it.</extracomment>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>je punten :</source>
        <extracomment>Label before the score (113 px). The help quotes it.</extracomment>
        <translation>deine Punkte:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>oefening :</source>
        <extracomment>Label before the number of the round (113 px). The help quotes it; the progress page counts the same rounds.</extracomment>
        <translation>Übung:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>hoeveel ?</source>
        <extracomment>Caption of a small frame of the settings panel, one short line. The help quotes the captions of the settings.</extracomment>
        <translation>wie viele?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>4 wagens</source>
        <extracomment>Option of the settings panel (133 px).</extracomment>
        <translation>4 Wagen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>6 wagens</source>
        <translation>6 Wagen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>groeit mee</source>
        <extracomment>Option of the settings panel (133 px) beside &quot;4 wagens&quot; and &quot;6 wagens&quot;: the number of wagons grows (and shrinks) with how well the child plays.</extracomment>
        <translation>wächst mit</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>geluiden ?</source>
        <extracomment>Caption of the settings frame that turns the sound effects on or off.</extracomment>
        <translation>Töne?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>aan / uit</source>
        <extracomment>Check box of the settings panel (105 px).</extracomment>
        <translation>an / aus</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>voorlezen ?</source>
        <extracomment>Caption of the settings frame that turns reading aloud on or off. The help quotes it.</extracomment>
        <translation>vorlesen?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>taal ?</source>
        <extracomment>Caption of the settings frame with the language list. The help quotes it.</extracomment>
        <translation>Sprache?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Sluiten</source>
        <extracomment>Button that closes the settings panel.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source> Kies de muziek :</source>
        <extracomment>Caption of the tune chooser; keep the leading space.</extracomment>
        <translation> Wähl die Musik:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>O.K.</source>
        <extracomment>Button of the tune chooser. The help quotes it.</extracomment>
        <translation>O.K.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>vanzelf ?</source>
        <extracomment>Caption of the settings frame that turns scanning on: a ring goes by itself over the wagons and places and one big button (Space) chooses. One short line (about 130 px).</extracomment>
        <translation>von selbst?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source> s</source>
        <extracomment>After the seconds the scan waits on each wagon, in the settings (&quot;1,5 s&quot;).</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>over dit spel</source>
        <extracomment>Names for screen readers of the toolbar pictures, by what they do.</extracomment>
        <translation>über dieses Spiel</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>muziek aan of uit</source>
        <translation>Musik an oder aus</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>muziek kiezen</source>
        <translation>Musik aussuchen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>uitleg</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>instellingen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>afsluiten</source>
        <translation>beenden</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>ring</source>
        <extracomment>Names for screen readers of the marks the keys show: the ring on the wagon or place they are on, the place a held wagon goes to, the ring around &quot;Juist ?&quot;.</extracomment>
        <translation>Ring</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>hier komt de wagen</source>
        <translation>hier kommt der Wagen hin</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>druk hier</source>
        <translation>hier drücken</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>geluid aan?</source>
        <extracomment>Names for screen readers of the check boxes of the settings, by their question.</extracomment>
        <translation>Geräusche an?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>voorlezen aan?</source>
        <translation>vorlesen an?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>vanzelf kiezen aan?</source>
        <translation>von selbst wählen an?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>seconden per stap</source>
        <extracomment>Name for screen readers of the scan&apos;s speed: seconds on each wagon.</extracomment>
        <translation>Sekunden pro Schritt</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>taal</source>
        <extracomment>Name for screen readers of the language list.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>station</source>
        <extracomment>Names for screen readers of the pictures of the game window.</extracomment>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>locomotief</source>
        <translation>Lokomotive</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>treintje</source>
        <translation>Zug</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>wagentjes</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>het gevraagde treintje</source>
        <translation>der gesuchte Zug</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>werkbalk</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>tijd om te onthouden</source>
        <translation>Zeit zum Merken</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>wagentje</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Op deze computer is geen Nederlandse stem.</source>
        <extracomment>Tooltip of &quot;voorlezen&quot; when no voice speaks this language: name the language.</extracomment>
        <translation>Auf diesem Computer gibt es keine deutsche Stimme.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>leeg</source>
        <translation>leer</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>fout</source>
        <extracomment>Names for screen readers of the signs after the check: right or wrong.</extracomment>
        <translation>falsch</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>goed</source>
        <translation>richtig</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>HET TREINTJE IS AF.</source>
        <extracomment>Title of the message box when every place is filled; read aloud before its text.</extracomment>
        <translation>DER ZUG IST FERTIG.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right train (and the next, after a wrong one); read aloud.</extracomment>
        <translation>SUPER!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>OEPS !</source>
        <translation>HOPPLA!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;nog eens</source>
        <extracomment>Second button of the result box after a wrong train, beside OK, with a round arrow: the same train is shown again. Short (about 10 characters); &amp; marks the access key.</extracomment>
        <translation>&amp;nochmal</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <extracomment>The quit question and its title, then its three buttons (&amp; marks the access key).</extracomment>
        <translation>Willst du die 10 besten Punktzahlen sehen?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation>ENDE VON „WAGONELLA“.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Nee</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Verder spelen</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
</context>
</TS>
