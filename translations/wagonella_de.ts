<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <source>File %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a *.gif file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error No. %1 when reading file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toont deze hulp en stopt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toont de naam en de versie en stopt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taal</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het treintje JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Als je denkt dat het treintje OK is,<byte value="xd"/>
klik dan op de knop &apos;Juist ?&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KlasModel</name>
    <message>
        <source>%1 wagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagens juist op de laatste %1 speeldagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juist (7 dagen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juist (altijd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meest gespeeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verloop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpelerNaam</name>
    <message>
        <source>vriendje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Bedankt,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>De helptekst is niet gevonden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmIntro</name>
    <message>
        <source>Versie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DUKAVO&quot; VOOR MEER UITLEG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <source>Er is nog niet gespeeld.

Zodra een kind een treintje heeft nagemaakt, zie je hier per dag hoeveel wagens het juist had en hoeveel oefeningen het maakte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschiedenis bewaren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hele klas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kies een kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laatste spelletjes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begonnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam wijzigen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dit kind een andere naam geven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samenvoegen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwijderen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dit kind uit de voortgang halen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De klas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle controles als CSV ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elke controle van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overzicht als CSV ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een beschadigde geschiedenis werd opzij gezet; ze staat nog in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinds de beschadigde geschiedenis opzij gezet werd, is er nog niet gespeeld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagens juist per dag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oefeningen per dag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> en </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 van %2  (%3 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 staat in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagonella - %1.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De geschiedenis van %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagonella - klas.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elke controle van de klas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagonella - overzicht.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het overzicht van de klas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dat is niet gelukt. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welke naam krijgt %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 heet voortaan %2: alle %n controles van %1 krijgen die naam.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heet nu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is hetzelfde kind als ...

(typ de naam van het andere kind; het houdt zijn naam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samenvoegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 en %2 worden één kind, %2: alle %n controles van %1 komen bij die van %2, in volgorde van tijd.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 verdwijnt uit de voortgang: alle %n controles van %1 worden gewist, voorgoed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is verwijderd.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <source>even dansen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je punten kunnen op deze computer niet bewaard worden.<byte value="xd"/>
Geen nood: je kunt gewoon verder spelen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zo zag het gevraagde treintje uit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFO DUKAVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoeveel ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 wagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 wagens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op deze computer is geen Nederlandse stem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HET TREINTJE IS AF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verder spelen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
