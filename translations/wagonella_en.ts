<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>File %1 not found</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>This file is not a *.gif file</source>
        <translation>This file is not a *.gif file</translation>
    </message>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>Error No. %1 when reading file</source>
        <translation>Error No. %1 when reading file</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation>Wagonella: a memory game with little trains for young children.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont deze hulp en stopt.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont de naam en de versie en stopt.</source>
        <translation>Shows the name and the version and exits.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation>Shows only the children&apos;s progress, for parents and teachers.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation>The language of the game: nl, fr, de or en (otherwise the computer&apos;s).</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>De klasmap die de computers van de klas delen: elke computer houdt er een kopie van zijn geschiedenis bij, en de voortgang toont de hele klas.</source>
        <translation>The class folder the class&apos;s computers share: each computer keeps a copy of its history there, and the progress page shows the whole class.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>map</source>
        <extracomment>The value of --klasmap as --help shows it: --klasmap &lt;map&gt;. One word, lower case.</extracomment>
        <translation>folder</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <extracomment>On the terminal after a wrong option: %1 the program, %2 what was wrong.</extracomment>
        <translation>%1: %2
See &apos;%1 --help&apos; for the options.
</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation>unknown language &apos;%1&apos;: choose nl, fr, de or en.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>--klasmap heeft een map nodig.</source>
        <translation>--klasmap needs a folder.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>taal</source>
        <extracomment>The value of --taal as --help shows it: --taal &lt;taal&gt;. One word, lower case.</extracomment>
        <translation>language</translation>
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
            <numerusform>You did NOT get the train RIGHT.

You only got one wagon right.

Have a look at the right train!

Now have a go at the next train.</numerusform>
            <numerusform>You did NOT get the train RIGHT.

You got %n wagons right.

Have a look at the right train!

Now have a go at the next train.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt het treintje JUIST nagemaakt.

Probeer het volgende treintje eens na te maken.</source>
        <extracomment>Message box after a right train, also read aloud.</extracomment>
        <translation>You got the train RIGHT.

Now have a go at the next train.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt twee wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for two wagons (a grow-along game).</extracomment>
        <translation>You have put two wagons on the train.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt drie wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for three wagons (a grow-along game).</extracomment>
        <translation>You have put three wagons on the train.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <extracomment>Message box when every place behind the engine is filled, also read aloud; the text &quot;Als je denkt ...&quot; follows it.</extracomment>
        <translation>You have put four wagons on the train.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt vijf wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for five wagons (a grow-along game).</extracomment>
        <translation>You have put five wagons on the train.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for six wagons.</extracomment>
        <translation>You have put six wagons on the train.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>

Als je denkt dat het treintje OK is,
klik dan op de knop &apos;Juist ?&apos;.</source>
        <extracomment>Follows &quot;Je hebt vier/zes wagons ... geplaatst.&quot; in the same message box, read aloud. Name the answer button exactly as it is translated.</extracomment>
        <translation>

If you think the train is OK,
then click on the &apos;Right?&apos; button.</translation>
    </message>
</context>
<context>
    <name>Gezegd</name>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoe heet jij? Typ je naam. Een grote mens mag helpen.</source>
        <extracomment>Said while the name question is open, to a child who may not read: short and natural; no limits, keys or button names.</extracomment>
        <translation>What&apos;s your name? Type your name. A grown-up can help.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoe heet jij? Tik op jouw plaatje. Ben je nieuw? Typ dan je naam.</source>
        <extracomment>Said while the name question is open and shows the children who played before, each by the picture it chose: a child taps its own picture, a new child types its name.</extracomment>
        <translation>What&apos;s your name? Tap your picture. Are you new? Then type your name.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Druk op de gele knop, dan komt het treintje!</source>
        <extracomment>Said once the name is given: the child presses the big yellow button to start.</extracomment>
        <translation>Press the yellow button and the train will come!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Welk plaatje wil jij? Tik erop. Dat is dan jouw eigen plaatje.</source>
        <extracomment>Said when a child new to the game chooses its own picture from the grid of wagons.</extracomment>
        <translation>Which picture do you want? Tap it. Then it&apos;s your very own picture.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Zonder naam spelen? Tik op je plaatje of typ je naam.</source>
        <extracomment>Said when the name question was answered empty and opens once more: the child may still tap its own picture or type its name.</extracomment>
        <translation>Play without a name? Tap your picture or type your name.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Dat plaatje is van %1</source>
        <extracomment>Said and shown when a child taps a pale picture in the grid: another child, %1, chose it already.</extracomment>
        <translation>That picture is %1&apos;s</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed gekozen! De %1 is jouw plaatje.</source>
        <extracomment>Said when a new child has chosen its own picture; %1 the wagon&apos;s name.</extracomment>
        <translation>Good choice! The %1 is your picture.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Schuif met je vinger de wagentjes achter de trein. Maak het treintje na.</source>
        <extracomment>Said when the pool shows, to a child who plays by touch.</extracomment>
        <translation>Slide the wagons behind the engine with your finger. Make the same train.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kies een wagentje met de pijltjes en druk op de spatiebalk. Maak zo het treintje na.</source>
        <extracomment>Said when the pool shows, to a child who plays with the arrow keys and the space bar.</extracomment>
        <translation>Pick a wagon with the arrow keys and press the space bar. That way you make the same train.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kijk naar de ring. Staat hij op het goede wagentje? Druk dan op je knop.</source>
        <extracomment>Said when the pool shows, to a child who plays with one switch (the ring moves by itself; the switch chooses).</extracomment>
        <translation>Watch the ring. Is it on the right wagon? Then press your button.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed zo! Er komt een wagen bij.</source>
        <extracomment>Said when a grow-along child made enough trains right: the next train is longer.</extracomment>
        <translation>Well done! Here comes one more wagon.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Nu een wagen minder. Dat is wat makkelijker.</source>
        <extracomment>Said when a grow-along child&apos;s next train is shorter after some mistakes; kind, no blame.</extracomment>
        <translation>Now one wagon less. That is a bit easier.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoera! %1 keer juist!</source>
        <extracomment>Said at the celebration after %1 right trains in a row.</extracomment>
        <translation>Hooray! %1 right in a row!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Je treintje is vol! Druk eerst op OK. Denk je dat het goed is? Druk dan op de gele knop.</source>
        <extracomment>Said when every place behind the engine is filled and a box with OK says so: the yellow button shows once OK is pressed, and checks the train.</extracomment>
        <translation>Your train is full! Press OK first. Do you think it&apos;s right? Then press the yellow button.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Je treintje is vol! Denk je dat het goed is? Druk dan op de gele knop.</source>
        <extracomment>Said when every place behind the engine is filled (no box); the yellow button checks the train.</extracomment>
        <translation>Your train is full! Do you think it&apos;s right? Then press the yellow button.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed zo! Je treintje is helemaal juist.</source>
        <extracomment>Said when the train is right; one short sentence.</extracomment>
        <translation>Well done! Your train is just right.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Oei, %n wagens goed.</source>
        <extracomment>Said when the train is wrong: %n wagons stood in the right place. Short: with the next sentence under six seconds of speech.</extracomment>
        <translation>
            <numerusform>Oops, %n wagon right.</numerusform>
            <numerusform>Oops, %n wagons right.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Nog eens met de ronde pijl, of verder met OK.</source>
        <extracomment>Said after a wrong train: the button with the round arrow shows the same train again, OK goes on to a new one.</extracomment>
        <translation>Again with the round arrow, or go on with OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kijk hoe het moest, en druk dan op OK.</source>
        <translation>Look how it was, then press OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Ben je klaar met spelen? Druk op de beker voor de beste spelers, op de deur om te stoppen, of op het treintje om verder te spelen.</source>
        <extracomment>Said while the quit question is open: what each of its three buttons does, each named by its picture (the ten best players, a door, the train).</extracomment>
        <translation>Have you finished playing? Press the cup to see the best players, the door to stop, or the train to keep playing.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Stoppen, en eerst de beste spelers zien.</source>
        <extracomment>Said when the child points at the quit question&apos;s first button (&quot;Ja&quot;): stop, and see the ten best players first.</extracomment>
        <translation>Stop, and first see the best players.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Stoppen.</source>
        <extracomment>Said when the child points at the quit question&apos;s second button (&quot;Nee&quot;).</extracomment>
        <translation>Stop.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Verder spelen.</source>
        <extracomment>Said when the child points at the quit question&apos;s third button (&quot;Verder spelen&quot;).</extracomment>
        <translation>Keep playing.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>%1, je staat op plaats %2!</source>
        <extracomment>Said when the top ten opens and the child is on it: %1 the name, %2 the place (1 to 10).</extracomment>
        <translation>%1, you&apos;re number %2!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hier lezen grote mensen wie Wagonella maakte.</source>
        <extracomment>Said when the about screen opens: a screen for grown-ups.</extracomment>
        <translation>Here grown-ups can read who made Wagonella.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Dag %1! Tot de volgende keer!</source>
        <extracomment>The farewell said aloud: a few words, said within three seconds. %1 the child&apos;s name.</extracomment>
        <translation>Bye, %1! See you next time!</translation>
    </message>
</context>
<context>
    <name>KlasModel</name>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>%1 wagens</source>
        <extracomment>Column &quot;Meest gespeeld&quot; of the class table: the trains of 4 or of 6 wagons.</extracomment>
        <translation>%1 wagons</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Laatst gespeeld</source>
        <extracomment>Column: the last day the child played.</extracomment>
        <translation>Last played</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juiste wagens op de laatste %1 speeldagen</source>
        <translation>Wagons placed right on the last %1 days of play</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>%1, groeit mee</source>
        <extracomment>Column &quot;Nu&quot; of the class table, for a child whose count grows along: its count now.</extracomment>
        <translation>%1, growing</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Oefeningen</source>
        <extracomment>Column: the rounds played, one per checked train (as &quot;oefening :&quot; in the game).</extracomment>
        <translation>Rounds</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juist (7 dagen)</source>
        <extracomment>Column: the percentage of wagons placed right over the last 7 days.</extracomment>
        <translation>Right (7 days)</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juist (altijd)</source>
        <extracomment>Column: the percentage of wagons placed right over all days.</extracomment>
        <translation>Right (all time)</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Meest gespeeld</source>
        <extracomment>Column: the kind of train played most (&quot;4 wagens&quot; or &quot;6 wagens&quot;).</extracomment>
        <translation>Most played</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Nu</source>
        <extracomment>Column: the wagons of the child&apos;s next train (a count that grows along, or the fixed 4 or 6 played last).</extracomment>
        <translation>Now</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Verloop</source>
        <extracomment>Column: a small line of the percentage right per day.</extracomment>
        <translation>Trend</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../src/app/Program.cpp"/>
        <source>Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt.</source>
        <translation>Your choice cannot be saved. The game remembers it until you stop.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen wachten om bewaard te worden: er is geen plaats op de schijf. Ze komen in de geschiedenis zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n round is waiting to be saved: there is no room left on the disk. It will go into the history as soon as there is room again.</numerusform>
            <numerusform>%n rounds are waiting to be saved: there is no room left on the disk. They will go into the history as soon as there is room again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen konden niet bewaard worden en gingen verloren: de schijf was vol.</source>
        <translation>
            <numerusform>%n round could not be saved and was lost: the disk was full.</numerusform>
            <numerusform>%n rounds could not be saved and were lost: the disk was full.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n scores in de top tien zijn nog niet bewaard: er is geen plaats op de schijf. Ze worden bewaard zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n score in the top ten is not saved yet: there is no room left on the disk. It will be saved as soon as there is room again.</numerusform>
            <numerusform>%n scores in the top ten are not saved yet: there is no room left on the disk. They will be saved as soon as there is room again.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation>The history is in use right now; please try again in a moment.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation>The history cannot be read, because writing in the folder %1 is not allowed.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation>The history in the folder %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis in de map %1 mag alleen gelezen worden: er kan niets aan toegevoegd of veranderd worden.</source>
        <translation>The history in the folder %1 may only be read: nothing can be added to it or changed.</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>let op</source>
        <translation>warning</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>fout</source>
        <translation>error</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>weetje</source>
        <translation>information</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>knoppen</source>
        <translation>buttons</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>Help</source>
        <extracomment>Button of the name question; its prompt names it.</extracomment>
        <translation>Help</translation>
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
        <translation>friend</translation>
    </message>
</context>
<context>
    <name>Wagennamen</name>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>reizigerswagen</source>
        <extracomment>Names of the 28 wagons by what they carry, read aloud when the ring points at one and given to screen readers. Short, as a young child says them.</extracomment>
        <translation>passenger wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>oliewagen</source>
        <translation>oil wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>kolenwagen</source>
        <translation>coal wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>koeienwagen</source>
        <translation>cow wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>houtwagen</source>
        <translation>log wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>autowagen</source>
        <translation>car wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>postwagen</source>
        <translation>mail wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>leeuwenwagen</source>
        <translation>lion wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>fruitwagen</source>
        <translation>fruit wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>kraanwagen</source>
        <translation>crane wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>conducteurswagen</source>
        <translation>guard&apos;s van</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>containerwagen</source>
        <translation>container wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>melkwagen</source>
        <translation>milk wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>zandwagen</source>
        <translation>sand wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>ijsjeswagen</source>
        <translation>ice cream wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>slaapwagen</source>
        <translation>sleeper wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>koffiewagen</source>
        <translation>coffee wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>bootwagen</source>
        <translation>boat wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>tractorwagen</source>
        <translation>tractor wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>buizenwagen</source>
        <translation>pipe wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>cadeautjeswagen</source>
        <translation>presents wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>brandweerwagen</source>
        <translation>fire engine wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>blokkenwagen</source>
        <translation>toy block wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>giraffenwagen</source>
        <translation>giraffe wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>vissenwagen</source>
        <translation>fish wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>bloemenwagen</source>
        <translation>flower wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>hooiwagen</source>
        <translation>hay wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>ballonnenwagen</source>
        <translation>balloon wagon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>plaats %1: %2</source>
        <extracomment>A place of the train for screen readers: its number (from 1) and what stands in it (a wagon&apos;s name, or the word for empty).</extracomment>
        <translation>place %1: %2</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>leeg</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Bedankt,</source>
        <extracomment>Farewell screen: the child&apos;s name follows on the same line. Read aloud.</extracomment>
        <translation>Thanks,</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Vond je het de moeite waard ?</source>
        <extracomment>The farewell screen&apos;s four lines, scrolling by and read aloud.</extracomment>
        <translation>Did you enjoy it?</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Fijn zo !</source>
        <translation>Great!</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Thanks for playing and…</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>tot een volgende keer !</source>
        <translation>see you next time!</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <extracomment>Title of the about window; keep the three leading spaces.</extracomment>
        <translation>   DUKAVO - Your partner in educational software</translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>E-mail : </source>
        <extracomment>Label before the maker&apos;s address (73 px); keep the space at the end.</extracomment>
        <translation>E-mail: </translation>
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
        <translation>TERMS OF USE</translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The about window&apos;s only button (225 px, one line); &amp; marks the access key.</extracomment>
        <translation>I have read the terms and &amp;agree</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>De helptekst is niet gevonden.</source>
        <translation>The help text could not be found.</translation>
    </message>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <extracomment>Title of the help window; keep the spaces.</extracomment>
        <translation>   HELP  FOR    WAGONELLA</translation>
    </message>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>Sluiten</source>
        <extracomment>Button of the help window (81 px).</extracomment>
        <translation>Close</translation>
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
        <translation>ON THE NEXT SCREEN, CLICK THE &quot;INFO DUKAVO&quot; BUTTON IN THE MENU TO FIND OUT MORE.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Met dank aan : All Internet Community - ...</source>
        <extracomment>Splash window, one line of 281 px.</extracomment>
        <translation>With thanks to: All Internet Community - ...</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)

Gebruik in dit scherm even de knop &apos;HELP&apos;
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question&apos;s prompt, also read aloud. &apos;HELP&apos; is the name box&apos;s own help button (&quot;Help&quot; of RealDialogs), which opens the help. Keep the line breaks.</extracomment>
        <translation>Type in your name. (15 letters at most, please)

On this screen, use the &apos;Help&apos; button
to find out a bit more about this program.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>JE NAAM IS ...</source>
        <extracomment>Title of the name question.</extracomment>
        <translation>WHAT&apos;S YOUR NAME?</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Kies je eigen plaatje.</source>
        <extracomment>The picture grid offered once to a child new to the game: it chooses its own picture, which stands beside its name from then on.</extracomment>
        <translation>Choose your own picture.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>JOUW PLAATJE</source>
        <extracomment>Title of the picture grid.</extracomment>
        <translation>YOUR PICTURE</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <extracomment>Title of the top ten; keep the spaces.</extracomment>
        <translation>  WAGONELLA  -  THE  TOP  10</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>Gebruikers :</source>
        <extracomment>Heading of the names&apos; column of the top ten.</extracomment>
        <translation>Players:</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>S = Score</source>
        <extracomment>Key under the top ten: the column letter, then what it stands for. Start with the letter given to the column.</extracomment>
        <translation>S = Score</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>N = Niveau</source>
        <extracomment>Key under the top ten: the column letter, then what it stands for (the help calls it the same).</extracomment>
        <translation>L = Level</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>%1 = nog niet bewaard</source>
        <extracomment>Key of the top ten&apos;s mark on a score that is not saved yet (the disk is full); the mark is the text &quot;(wacht)&quot; after a name.</extracomment>
        <translation>%1 = not saved yet</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>(wacht)</source>
        <extracomment>After the name of a score in the top ten that is not saved yet (a full disk). Short: the name and this fit 25 letters.</extracomment>
        <translation>(waiting)</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>S</source>
        <comment>the column of the scores: the first letter of &quot;S = Score&quot;</comment>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>N</source>
        <comment>the column of the levels: the first letter of &quot;N = Niveau&quot;</comment>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Er is nog niet gespeeld.

Zodra een kind een treintje heeft nagemaakt, zie je hier per dag hoeveel wagens het juist had en hoeveel oefeningen het maakte.</source>
        <translation>Nobody has played yet.

As soon as a child has built a train, you will see here, day by day, how many wagons they got right and how many rounds they played.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Geschiedenis bewaren</source>
        <translation>Save history</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation>CSV files, fields separated by a semicolon (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation>CSV files, fields separated by a comma (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Voortgang</source>
        <extracomment>Title of the progress page, for parents and teachers; the desktop entry&apos;s action has the same name.</extracomment>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Hele klas</source>
        <translation>Whole class</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation>All the children side by side, to compare them</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Kind :</source>
        <translation>Child:</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>kies een kind</source>
        <extracomment>Shown in the list of children until one is chosen.</extracomment>
        <translation>choose a child</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Bewaren als CSV ...</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation>Save this child&apos;s whole history, to open in a spreadsheet</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Laatste spelletjes</source>
        <translation>Latest games</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Begonnen</source>
        <extracomment>Columns of a child&apos;s last games: when the game began, the wagons of its trains (4 or 6), the rounds played and the wagons placed right.</extracomment>
        <translation>Started</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagens</source>
        <translation>Wagons</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Oefeningen</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Juist</source>
        <extracomment>Column of a child&apos;s last games: the wagons placed right.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naam wijzigen ...</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind een andere naam geven</source>
        <translation>Give this child a different name</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Samenvoegen ...</source>
        <translation>Merge…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation>This child is the same as another child (a name that was typed differently)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Verwijderen ...</source>
        <translation>Remove…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind uit de voortgang halen</source>
        <translation>Take this child out of the progress records</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation>Click on a child to see their progress; click on a column heading to sort</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klas</source>
        <translation>The class</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Alle oefeningen als CSV ...</source>
        <translation>All rounds as CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Elke oefening van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation>Every round of every child, one per line, to open in a spreadsheet</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wanneer</source>
        <extracomment>Columns of the list of name changes on the class page: when it was made, what it did, the computer and account that made it, and whether it is applied.</extracomment>
        <translation>When</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naamswijziging</source>
        <translation>Name change</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Toegepast</source>
        <translation>Applied</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wijziging terugzetten ...</source>
        <translation>Set change aside…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De gekozen naamswijziging niet meer toepassen, op geen enkele computer van de klas</source>
        <translation>Stop applying the chosen name change on every computer of the class</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naamswijzigingen in de klasmap</source>
        <translation>Name changes in the class folder</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet %2</source>
        <extracomment>A name change in the list: a rename.</extracomment>
        <translation>%1 is called %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 samengevoegd met %2</source>
        <extracomment>A name change in the list: a merge, %1 joined into %2.</extracomment>
        <translation>%1 merged with %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verwijderd</source>
        <extracomment>A name change in the list: a removal.</extracomment>
        <translation>%1 removed</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>nee: gedateerd in de toekomst</source>
        <extracomment>A name change dated in the future is not applied.</extracomment>
        <translation>no: dated in the future</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>nee: teruggezet</source>
        <translation>no: set aside</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klasmap %1 is niet te vinden: alleen deze computer wordt getoond.</source>
        <extracomment>%1: the class folder</extracomment>
        <translation>The class folder %1 cannot be found: only this computer is shown.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is beschadigd en wordt overgeslagen.</source>
        <translation>%1 in the class folder is damaged and is left out.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is geen bestand van Wagonella en wordt overgeslagen.</source>
        <translation>%1 in the class folder is not a Wagonella file and is left out.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is te groot en wordt overgeslagen.</source>
        <translation>%1 in the class folder is too big and is left out.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap komt van een nieuwere versie van Wagonella en wordt overgeslagen.</source>
        <translation>%1 in the class folder comes from a newer version of Wagonella and is left out.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet toegepast; ze staan in de lijst.</source>
        <translation>
            <numerusform>%n name change in the class folder is dated in the future and is not applied; it is in the list.</numerusform>
            <numerusform>%n name changes in the class folder are dated in the future and are not applied; they are in the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Nog aan het lezen: %1 (nog %n bestanden).</source>
        <extracomment>%1 the file being read, %n how many files are still to be read.</extracomment>
        <translation>
            <numerusform>Still reading: %1 (%n file to go).</numerusform>
            <numerusform>Still reading: %1 (%n files to go).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Een beschadigde geschiedenis werd opzijgezet; ze staat nog in %1.</source>
        <translation>A damaged history was put aside; it is still in %1.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klasmap wordt gelezen ...</source>
        <translation>Reading the class folder…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Sinds de beschadigde geschiedenis opzijgezet werd, is er nog niet gespeeld.</source>
        <translation>Nobody has played since the damaged history was put aside.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Juiste wagens per dag</source>
        <translation>Wagons placed right per day</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De naamswijziging &quot;%1&quot; van %2 wordt teruggezet: geen enkele computer van de klas past ze nog toe.</source>
        <extracomment>%1 the name change as listed (&quot;Ema heet Emma&quot;), %2 the computer and account that made it.</extracomment>
        <translation>The name change &quot;%1&quot; by %2 is set aside: no computer of the class applies it any more.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wijziging terugzetten</source>
        <translation>Set change aside</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De naamswijziging is teruggezet.</source>
        <translation>The name change is set aside.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Elke oefening van de klas</source>
        <translation>Every round of the class</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet voortaan %2: alle %n oefeningen van %1 krijgen die naam.</source>
        <translation>
            <numerusform>From now on %1 will be called %2: the only round of %1 will get that name.</numerusform>
            <numerusform>From now on %1 will be called %2: all %n rounds of %1 will get that name.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 worden één kind, %2: alle %n oefeningen van %1 komen bij die van %2, in chronologische volgorde.</source>
        <translation>
            <numerusform>%1 and %2 will become one child, %2: the only round of %1 will join those of %2, in date order.</numerusform>
            <numerusform>%1 and %2 will become one child, %2: all %n rounds of %1 will join those of %2, in date order.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verdwijnt uit de voortgang: alle %n oefeningen van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 will disappear from the progress records: the only round of %1 will be deleted, for good.</numerusform>
            <numerusform>%1 will disappear from the progress records: all %n rounds of %1 will be deleted, for good.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Overzicht als CSV ...</source>
        <translation>Overview as CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation>This table, to open in a spreadsheet</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 wagens</source>
        <extracomment>A line of the chart of wagons right: the trains of %1 wagons (4 or 6).</extracomment>
        <translation>%1 wagons</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Oefeningen per dag</source>
        <translation>Rounds per day</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source> en </source>
        <extracomment>Joins the last two kinds of train on the progress page (&quot;4 en 6 wagens&quot;).</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 van %2  (%3 %)</source>
        <extracomment>Progress page: %1 wagons right of %2 placed, %3 their percentage.</extracomment>
        <translation>%1 of %2  (%3%)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 staat in %2.</source>
        <extracomment>%1 what was saved (&quot;De geschiedenis van Anna&quot;), %2 the file.</extracomment>
        <translation>%1 has been saved in %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation>Saving did not work (%1). Please choose another place.</translation>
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
        <translation>The history of %1</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - klas.csv</source>
        <translation>Wagonella - class.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - overzicht.csv</source>
        <translation>Wagonella - overview.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Het overzicht van de klas</source>
        <translation>The class overview</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <extracomment>Ends each question before renaming, merging or removing a child.</extracomment>
        <translation>
The top ten stays as it is.

Continue?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dat is niet gelukt. %1</source>
        <extracomment>%1: why, or &quot;Probeer het zo meteen opnieuw.&quot;</extracomment>
        <translation>That did not work. %1</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation>Please try again in a moment.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Welke naam krijgt %1?</source>
        <translation>What should %1 be called?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naam wijzigen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet nu %2.</source>
        <translation>%1 is now called %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 is hetzelfde kind als ...

(kies het andere kind; het houdt zijn naam)</source>
        <translation>%1 is the same child as…

(choose the other child; that child keeps their name)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Samenvoegen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation>There is no other child called %1.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation>%1 and %2 are now one child, %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Verwijderen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 is verwijderd.</source>
        <translation>%1 has been removed.</translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>even dansen ?</source>
        <extracomment>Names of the seven tunes in the music chooser, each one line beside its option (about 230 px at the smallest screen).</extracomment>
        <translation>want to dance?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 1</source>
        <translation>Irish tune 1</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>kleine symfonie</source>
        <translation>little symphony</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 2</source>
        <translation>Irish tune 2</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>piano-muziek</source>
        <translation>piano music</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>regendansje</source>
        <translation>rain dance</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 3</source>
        <translation>Irish tune 3</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Je punten kunnen op deze computer niet bewaard worden.
Geen zorgen: je kan gewoon verder spelen!</source>
        <extracomment>Message box when the score table cannot be written; not read aloud.</extracomment>
        <translation>Your points cannot be saved on this computer.
Don&apos;t worry: you can just keep playing!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Zo zag het gevraagde treintje uit :</source>
        <extracomment>Line above the right train after a wrong answer; read aloud. One line, at most about 60 characters.</extracomment>
        <translation>This is what the train looked like:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <extracomment>Line above the pool of wagons; read aloud. One line, at most about 65 characters.</extracomment>
        <translation>Drag these wagons with the mouse to make the train again:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <extracomment>Line above the train to remember; read aloud. One line, at most about 75 characters.</extracomment>
        <translation>Look carefully at this train and remember the wagons in the right order:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Starten</source>
        <extracomment>Button that starts the game (121 px). The help names it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Juist ?</source>
        <extracomment>Button that checks the train (121 px). The help, the message that names it and the man page use the same words.</extracomment>
        <translation>Right?</translation>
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
        <translation>MUSIC: on / off</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <extracomment>Tooltip of the toolbar&apos;s picture that opens the tune chooser.</extracomment>
        <translation>BACKGROUND MUSIC: make your choice</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>HELP : Uitleg</source>
        <extracomment>Tooltip of the toolbar&apos;s help picture.</extracomment>
        <translation>HELP: How to play</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>INSTELLINGEN</source>
        <extracomment>Tooltip of the toolbar&apos;s settings picture.</extracomment>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>AFSLUITEN</source>
        <extracomment>Tooltip of the toolbar&apos;s quit picture. The help names it.</extracomment>
        <translation>QUIT</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>je punten :</source>
        <extracomment>Label before the score (113 px). The help quotes it.</extracomment>
        <translation>score:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>oefening :</source>
        <extracomment>Label before the number of the round (113 px). The help quotes it; the progress page counts the same rounds.</extracomment>
        <translation>round:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>hoeveel ?</source>
        <extracomment>Caption of a small frame of the settings panel, one short line. The help quotes the captions of the settings.</extracomment>
        <translation>how many?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>4 wagens</source>
        <extracomment>Option of the settings panel (133 px).</extracomment>
        <translation>4 wagons</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>6 wagens</source>
        <translation>6 wagons</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>groeit mee</source>
        <extracomment>Option of the settings panel (133 px) beside &quot;4 wagens&quot; and &quot;6 wagens&quot;: the number of wagons grows (and shrinks) with how well the child plays.</extracomment>
        <translation>growing</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>geluiden ?</source>
        <extracomment>Caption of the settings frame that turns the sound effects on or off.</extracomment>
        <translation>sounds?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>aan / uit</source>
        <extracomment>Check box of the settings panel (105 px).</extracomment>
        <translation>on / off</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>voorlezen ?</source>
        <extracomment>Caption of the settings frame that turns reading aloud on or off. The help quotes it.</extracomment>
        <translation>read aloud?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>taal ?</source>
        <extracomment>Caption of the settings frame with the language list. The help quotes it.</extracomment>
        <translation>language?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Sluiten</source>
        <extracomment>Button that closes the settings panel.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source> Kies de muziek :</source>
        <extracomment>Caption of the tune chooser; keep the leading space.</extracomment>
        <translation> Choose a tune:</translation>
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
        <translation>by itself?</translation>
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
        <translation>about this game</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>muziek aan of uit</source>
        <translation>music on or off</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>muziek kiezen</source>
        <translation>choose the music</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>uitleg</source>
        <translation>help</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>instellingen</source>
        <translation>settings</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>afsluiten</source>
        <translation>quit</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>ring</source>
        <extracomment>Names for screen readers of the marks the keys show: the ring on the wagon or place they are on, the place a held wagon goes to, the ring around &quot;Juist ?&quot;.</extracomment>
        <translation>ring</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>hier komt de wagen</source>
        <translation>the wagon goes here</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>druk hier</source>
        <translation>press here</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>geluid aan?</source>
        <extracomment>Names for screen readers of the check boxes of the settings, by their question.</extracomment>
        <translation>sound on?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>voorlezen aan?</source>
        <translation>read aloud on?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>vanzelf kiezen aan?</source>
        <translation>choose by itself on?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>seconden per stap</source>
        <extracomment>Name for screen readers of the scan&apos;s speed: seconds on each wagon.</extracomment>
        <translation>seconds per step</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>taal</source>
        <extracomment>Name for screen readers of the language list.</extracomment>
        <translation>language</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>station</source>
        <extracomment>Names for screen readers of the pictures of the game window.</extracomment>
        <translation>station</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>locomotief</source>
        <translation>locomotive</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>treintje</source>
        <translation>little train</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>wagentjes</source>
        <translation>wagons</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>het gevraagde treintje</source>
        <translation>the train asked for</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>werkbalk</source>
        <translation>toolbar</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>tijd om te onthouden</source>
        <translation>time to remember</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>wagentje</source>
        <translation>wagon</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Op deze computer is geen Nederlandse stem.</source>
        <extracomment>Tooltip of &quot;voorlezen&quot; when no voice speaks this language: name the language.</extracomment>
        <translation>There is no English voice on this computer.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>leeg</source>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>fout</source>
        <extracomment>Names for screen readers of the signs after the check: right or wrong.</extracomment>
        <translation>wrong</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>goed</source>
        <translation>right</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>HET TREINTJE IS AF.</source>
        <extracomment>Title of the message box when every place is filled; read aloud before its text.</extracomment>
        <translation>THE TRAIN IS FINISHED.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right train (and the next, after a wrong one); read aloud.</extracomment>
        <translation>WELL DONE!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>OEPS !</source>
        <translation>OOPS!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;nog eens</source>
        <extracomment>Second button of the result box after a wrong train, beside OK, with a round arrow: the same train is shown again. Short (about 10 characters); &amp; marks the access key.</extracomment>
        <translation>&amp;again</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <extracomment>The quit question and its title, then its three buttons (&amp; marks the access key).</extracomment>
        <translation>Do you want to see the 10 highest scores?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation>END OF &apos;WAGONELLA&apos;.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Verder spelen</source>
        <translation>&amp;Keep playing</translation>
    </message>
</context>
</TS>
