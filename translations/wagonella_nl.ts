<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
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
            <numerusform>Je hebt het treintje NIET JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Je hebt maar %n wagen juist nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Kijk maar eens naar het juiste treintje !<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</numerusform>
            <numerusform>Je hebt het treintje NIET JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Je hebt maar %n wagens juist nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Kijk maar eens naar het juiste treintje !<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message numerus="yes">
        <source>%1 heet voortaan %2: alle %n controles van %1 krijgen die naam.</source>
        <translation>
            <numerusform>%1 heet voortaan %2: de enige controle van %1 krijgt die naam.</numerusform>
            <numerusform>%1 heet voortaan %2: alle %n controles van %1 krijgen die naam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 en %2 worden één kind, %2: alle %n controles van %1 komen bij die van %2, in volgorde van tijd.</source>
        <translation>
            <numerusform>%1 en %2 worden één kind, %2: de enige controle van %1 komt bij die van %2, in volgorde van tijd.</numerusform>
            <numerusform>%1 en %2 worden één kind, %2: alle %n controles van %1 komen bij die van %2, in volgorde van tijd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 verdwijnt uit de voortgang: alle %n controles van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 verdwijnt uit de voortgang: de enige controle van %1 wordt gewist, voorgoed.</numerusform>
            <numerusform>%1 verdwijnt uit de voortgang: alle %n controles van %1 worden gewist, voorgoed.</numerusform>
        </translation>
    </message>
</context>
</TS>
