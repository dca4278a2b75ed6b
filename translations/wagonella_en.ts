<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <source>File %1 not found</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>This file is not a *.gif file</source>
        <translation>This file is not a *.gif file</translation>
    </message>
    <message>
        <source>Error No. %1 when reading file</source>
        <translation>Error No. %1 when reading file</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation>Wagonella: a memory game with little trains for young children.</translation>
    </message>
    <message>
        <source>Toont deze hulp en stopt.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Toont de naam en de versie en stopt.</source>
        <translation>Shows the name and the version and exits.</translation>
    </message>
    <message>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation>Shows only the children&apos;s progress, for parents and teachers.</translation>
    </message>
    <message>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation>The language of the game: nl, fr, de or en (otherwise the computer&apos;s).</translation>
    </message>
    <message>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <translation>%1: %2
See &apos;%1 --help&apos; for the options.
</translation>
    </message>
    <message>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation>unknown language &apos;%1&apos;: choose nl, fr, de or en.</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>language</translation>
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
            <numerusform>You did NOT get the train RIGHT.<byte value="xd"/>
<byte value="xd"/>
You only got %n carriage right.<byte value="xd"/>
<byte value="xd"/>
Have a look at the right train !<byte value="xd"/>
<byte value="xd"/>
Now have a go at the next train.</numerusform>
            <numerusform>You did NOT get the train RIGHT.<byte value="xd"/>
<byte value="xd"/>
You only got %n carriages right.<byte value="xd"/>
<byte value="xd"/>
Have a look at the right train !<byte value="xd"/>
<byte value="xd"/>
Now have a go at the next train.</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het treintje JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</source>
        <translation>You got the train RIGHT.<byte value="xd"/>
<byte value="xd"/>
Now have a go at the next train.</translation>
    </message>
    <message>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <translation>You have put four carriages on the train.</translation>
    </message>
    <message>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <translation>You have put six carriages on the train.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Als je denkt dat het treintje OK is,<byte value="xd"/>
klik dan op de knop &apos;Juist ?&apos;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
If you think the train is OK,<byte value="xd"/>
then click on the &apos;Right ?&apos; button.</translation>
    </message>
</context>
<context>
    <name>KlasModel</name>
    <message>
        <source>%1 wagens</source>
        <translation>%1 carriages</translation>
    </message>
    <message>
        <source>Wagens juist op de laatste %1 speeldagen</source>
        <translation>Carriages right on the last %1 days of play</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Treinen</source>
        <translation>Trains</translation>
    </message>
    <message>
        <source>Juist (7 dagen)</source>
        <translation>Right (7 days)</translation>
    </message>
    <message>
        <source>Juist (altijd)</source>
        <translation>Right (all time)</translation>
    </message>
    <message>
        <source>Meest gespeeld</source>
        <translation>Played most</translation>
    </message>
    <message>
        <source>Verloop</source>
        <translation>Trend</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt.</source>
        <translation>Your choice cannot be saved. The game remembers it until you stop.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation>The history is in use right now; please try again in a moment.</translation>
    </message>
    <message>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation>The history cannot be read, because writing in the folder %1 is not allowed.</translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation>The history in the folder %1 cannot be read.</translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 mag alleen gelezen worden: er kan niets aan toegevoegd of veranderd worden.</source>
        <translation>The history in the folder %1 may only be read: nothing can be added to it or changed.</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>friend</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Bedankt,</source>
        <translation>Thanks,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Did you enjoy it ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Great !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Thanks for playing and ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>see you next time !</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <translation>   DUKAVO - Your partner in educational software</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>USAGE AGREEMENT</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>I have read the agreement and &amp;agree</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>De helptekst is niet gevonden.</source>
        <translation>The help text could not be found.</translation>
    </message>
    <message>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <translation>   HELP  FOR    WAGONELLA</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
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
        <translation>ON THE NEXT SCREEN, CLICK THE &quot;INFO DUKAVO&quot; BUTTON IN THE MENU TO FIND OUT MORE.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>With thanks to : All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation>Type in your name. (15 letters at most, please)<byte value="xd"/>
<byte value="xd"/>
On this screen, use the &apos;HELP&apos; button<byte value="xd"/>
to find out a bit more about this program.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>YOUR NAME IS ...</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <translation>  WAGONELLA  -  THE  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Players :</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>L = Level</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the column of the scores: the first letter of &quot;S = Score&quot;</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the column of the levels: the first letter of &quot;N = Niveau&quot;</comment>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <source>Er is nog niet gespeeld.

Zodra een kind een treintje heeft nagemaakt, zie je hier per dag hoeveel wagens het juist had en hoeveel oefeningen het maakte.</source>
        <translation>Nobody has played yet.

As soon as a child has built a train, you will see here, day by day, how many carriages they got right and how many rounds they played.</translation>
    </message>
    <message>
        <source>Geschiedenis bewaren</source>
        <translation>Save history</translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation>CSV files, fields separated by a semicolon (*.csv)</translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation>CSV files, fields separated by a comma (*.csv)</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Hele klas</source>
        <translation>Whole class</translation>
    </message>
    <message>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation>All the children side by side, to compare them</translation>
    </message>
    <message>
        <source>Kind :</source>
        <translation>Child :</translation>
    </message>
    <message>
        <source>kies een kind</source>
        <translation>choose a child</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Save as CSV ...</translation>
    </message>
    <message>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation>Save this child&apos;s whole history, to open in a spreadsheet</translation>
    </message>
    <message>
        <source>Laatste spelletjes</source>
        <translation>Latest games</translation>
    </message>
    <message>
        <source>Begonnen</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Wagens</source>
        <translation>Carriages</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Juist</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Naam wijzigen ...</source>
        <translation>Rename ...</translation>
    </message>
    <message>
        <source>Dit kind een andere naam geven</source>
        <translation>Give this child a different name</translation>
    </message>
    <message>
        <source>Samenvoegen ...</source>
        <translation>Merge ...</translation>
    </message>
    <message>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation>This child is the same as another child (a name that was typed differently)</translation>
    </message>
    <message>
        <source>Verwijderen ...</source>
        <translation>Remove ...</translation>
    </message>
    <message>
        <source>Dit kind uit de voortgang halen</source>
        <translation>Take this child out of the progress records</translation>
    </message>
    <message>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation>Click on a child to see their progress; click on a column heading to sort</translation>
    </message>
    <message>
        <source>De klas</source>
        <translation>The class</translation>
    </message>
    <message>
        <source>Alle controles als CSV ...</source>
        <translation>All results as CSV ...</translation>
    </message>
    <message>
        <source>Elke controle van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation>Every result of every child, one per line, to open in a spreadsheet</translation>
    </message>
    <message>
        <source>Overzicht als CSV ...</source>
        <translation>Overview as CSV ...</translation>
    </message>
    <message>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation>This table, to open in a spreadsheet</translation>
    </message>
    <message>
        <source>Een beschadigde geschiedenis werd opzij gezet; ze staat nog in %1.</source>
        <translation>A damaged history was put aside; it is still in %1.</translation>
    </message>
    <message>
        <source>Sinds de beschadigde geschiedenis opzij gezet werd, is er nog niet gespeeld.</source>
        <translation>Nobody has played since the damaged history was put aside.</translation>
    </message>
    <message>
        <source>Wagens juist per dag</source>
        <translation>Carriages right per day</translation>
    </message>
    <message>
        <source>%1 wagens</source>
        <translation>%1 carriages</translation>
    </message>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Rounds per day</translation>
    </message>
    <message>
        <source> en </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 van %2  (%3 %)</source>
        <translation>%1 of %2  (%3%)</translation>
    </message>
    <message>
        <source>%1 staat in %2.</source>
        <translation>%1 has been saved in %2.</translation>
    </message>
    <message>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation>Saving did not work (%1). Please choose another place.</translation>
    </message>
    <message>
        <source>Wagonella - %1.csv</source>
        <translation>Wagonella - %1.csv</translation>
    </message>
    <message>
        <source>De geschiedenis van %1</source>
        <translation>The history of %1</translation>
    </message>
    <message>
        <source>Wagonella - klas.csv</source>
        <translation>Wagonella - class.csv</translation>
    </message>
    <message>
        <source>Elke controle van de klas</source>
        <translation>Every result of the class</translation>
    </message>
    <message>
        <source>Wagonella - overzicht.csv</source>
        <translation>Wagonella - overview.csv</translation>
    </message>
    <message>
        <source>Het overzicht van de klas</source>
        <translation>The class overview</translation>
    </message>
    <message>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <translation>
The top ten stays as it is.

Continue?</translation>
    </message>
    <message>
        <source>Dat is niet gelukt. %1</source>
        <translation>That did not work. %1</translation>
    </message>
    <message>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation>Please try again in a moment.</translation>
    </message>
    <message>
        <source>Welke naam krijgt %1?</source>
        <translation>What should %1 be called?</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Rename</translation>
    </message>
    <message numerus="yes">
        <source>%1 heet voortaan %2: alle %n controles van %1 krijgen die naam.</source>
        <translation>
            <numerusform>From now on %1 is called %2: the %n result of %1 gets that name.</numerusform>
            <numerusform>From now on %1 is called %2: all %n results of %1 get that name.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heet nu %2.</source>
        <translation>%1 is now called %2.</translation>
    </message>
    <message>
        <source>%1 is hetzelfde kind als ...

(typ de naam van het andere kind; het houdt zijn naam)</source>
        <translation>%1 is the same child as ...

(type the name of the other child; that child keeps their name)</translation>
    </message>
    <message>
        <source>Samenvoegen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation>There is no other child called %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 en %2 worden één kind, %2: alle %n controles van %1 komen bij die van %2, in volgorde van tijd.</source>
        <translation>
            <numerusform>%1 and %2 become one child, %2: the %n result of %1 joins those of %2, in order of time.</numerusform>
            <numerusform>%1 and %2 become one child, %2: all %n results of %1 join those of %2, in order of time.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation>%1 and %2 are now one child, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 verdwijnt uit de voortgang: alle %n controles van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 disappears from the progress records: the %n result of %1 is deleted, for good.</numerusform>
            <numerusform>%1 disappears from the progress records: all %n results of %1 are deleted, for good.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>%1 is verwijderd.</source>
        <translation>%1 has been removed.</translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <source>even dansen ?</source>
        <translation>let&apos;s dance ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irish tune 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>little symphony</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irish tune 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano music</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>rain dance</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irish tune 3</translation>
    </message>
    <message>
        <source>Je punten kunnen op deze computer niet bewaard worden.<byte value="xd"/>
Geen nood: je kunt gewoon verder spelen!</source>
        <translation>Your points cannot be saved on this computer.<byte value="xd"/>
Don&apos;t worry: you can just keep playing!</translation>
    </message>
    <message>
        <source>Zo zag het gevraagde treintje uit :</source>
        <translation>This is what the train looked like :</translation>
    </message>
    <message>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <translation>Drag these carriages with the mouse to make the train again :</translation>
    </message>
    <message>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <translation>Look carefully at this train and remember the carriages in the right order :</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Right ?</translation>
    </message>
    <message>
        <source>INFO DUKAVO</source>
        <translation>INFO DUKAVO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIC : on / off</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>BACKGROUND MUSIC : make your choice</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HELP : How to play</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>score :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>round :</translation>
    </message>
    <message>
        <source>hoeveel ?</source>
        <translation>how many ?</translation>
    </message>
    <message>
        <source>4 wagens</source>
        <translation>4 carriages</translation>
    </message>
    <message>
        <source>6 wagens</source>
        <translation>6 carriages</translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>sounds ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>on / off</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>read aloud ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>language ?</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Choose a tune :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>Op deze computer is geen Nederlandse stem.</source>
        <translation>There is no English voice on this computer.</translation>
    </message>
    <message>
        <source>HET TREINTJE IS AF.</source>
        <translation>THE TRAIN IS READY.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>WELL DONE !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>OOPS !</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Do you want to see the 10 highest scores ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation>END OF &apos;WAGONELLA&apos;.</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Verder spelen</source>
        <translation>&amp;Keep playing</translation>
    </message>
</context>
</TS>
