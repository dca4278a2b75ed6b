<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>File %1 not found</source>
        <translation>Fichier %1 introuvable</translation>
    </message>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>This file is not a *.gif file</source>
        <translation>Ce fichier n&apos;est pas un fichier *.gif</translation>
    </message>
    <message>
        <location filename="../src/animgif/AnimGif.cpp"/>
        <source>Error No. %1 when reading file</source>
        <translation>Erreur n°&#xa0;%1 à la lecture du fichier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation>Wagonella&#x202f;: un jeu de mémoire avec des petits trains pour les jeunes enfants.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont deze hulp en stopt.</source>
        <translation>Affiche cette aide et s&apos;arrête.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont de naam en de versie en stopt.</source>
        <translation>Affiche le nom et la version et s&apos;arrête.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation>Affiche seulement le suivi des progrès des enfants, pour les parents et les enseignants.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation>La langue du jeu&#x202f;: nl, fr, de ou en (sinon celle de l&apos;ordinateur).</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>De klasmap die de computers van de klas delen: elke computer houdt er een kopie van zijn geschiedenis bij, en de voortgang toont de hele klas.</source>
        <translation>Le dossier de la classe que partagent les ordinateurs de la classe&#x202f;: chaque ordinateur y garde une copie de son historique, et le suivi des progrès montre toute la classe.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>map</source>
        <extracomment>The value of --klasmap as --help shows it: --klasmap &lt;map&gt;. One word, lower case.</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <extracomment>On the terminal after a wrong option: %1 the program, %2 what was wrong.</extracomment>
        <translation>%1&#x202f;: %2
Voir &apos;%1 --help&apos; pour les options.
</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation>argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation>langue inconnue &apos;%1&apos;&#x202f;: choisissez nl, fr, de ou en.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>--klasmap heeft een map nodig.</source>
        <translation>--klasmap a besoin d&apos;un dossier.</translation>
    </message>
    <message>
        <location filename="../src/shell/CommandLine.cpp"/>
        <source>taal</source>
        <extracomment>The value of --taal as --help shows it: --taal &lt;taal&gt;. One word, lower case.</extracomment>
        <translation>langue</translation>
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
            <numerusform>Tu n&apos;as PAS BIEN refait le petit train.

Tu as mis %n wagon à la bonne place.

Regarde bien le bon petit train&#x202f;!

Essaie de refaire le petit train suivant.</numerusform>
            <numerusform>Tu n&apos;as PAS BIEN refait le petit train.

Tu as mis %n wagons à la bonne place.

Regarde bien le bon petit train&#x202f;!

Essaie de refaire le petit train suivant.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt het treintje JUIST nagemaakt.

Probeer het volgende treintje eens na te maken.</source>
        <extracomment>Message box after a right train, also read aloud.</extracomment>
        <translation>Tu as BIEN refait le petit train.

Essaie de refaire le petit train suivant.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt twee wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for two wagons (a grow-along game).</extracomment>
        <translation>Tu as mis deux wagons derrière la locomotive.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt drie wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for three wagons (a grow-along game).</extracomment>
        <translation>Tu as mis trois wagons derrière la locomotive.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <extracomment>Message box when every place behind the engine is filled, also read aloud; the text &quot;Als je denkt ...&quot; follows it.</extracomment>
        <translation>Tu as mis quatre wagons derrière la locomotive.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt vijf wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for five wagons (a grow-along game).</extracomment>
        <translation>Tu as mis cinq wagons derrière la locomotive.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <extracomment>As &quot;Je hebt vier wagons ...&quot;, for six wagons.</extracomment>
        <translation>Tu as mis six wagons derrière la locomotive.</translation>
    </message>
    <message>
        <location filename="../src/game/Controle.cpp"/>
        <source>

Als je denkt dat het treintje OK is,
klik dan op de knop &apos;Juist ?&apos;.</source>
        <extracomment>Follows &quot;Je hebt vier/zes wagons ... geplaatst.&quot; in the same message box, read aloud. Name the answer button exactly as it is translated.</extracomment>
        <translation>

Si tu penses que le petit train est bon,
appuie sur le bouton «&#x202f;C&apos;est bon&#x202f;?&#x202f;».</translation>
    </message>
</context>
<context>
    <name>Gezegd</name>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoe heet jij? Typ je naam. Een grote mens mag helpen.</source>
        <extracomment>Said while the name question is open, to a child who may not read: short and natural; no limits, keys or button names.</extracomment>
        <translation>Comment tu t&apos;appelles&#x202f;? Tape ton prénom. Un adulte peut t&apos;aider.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoe heet jij? Tik op jouw plaatje. Ben je nieuw? Typ dan je naam.</source>
        <extracomment>Said while the name question is open and shows the children who played before, each by the picture it chose: a child taps its own picture, a new child types its name.</extracomment>
        <translation>Comment tu t&apos;appelles&#x202f;? Touche ton image. C&apos;est ta première fois&#x202f;? Alors tape ton prénom.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Druk op de gele knop, dan komt het treintje!</source>
        <extracomment>Said once the name is given: the child presses the big yellow button to start.</extracomment>
        <translation>Appuie sur le bouton jaune, et le petit train arrive&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Welk plaatje wil jij? Tik erop. Dat is dan jouw eigen plaatje.</source>
        <extracomment>Said when a child new to the game chooses its own picture from the grid of wagons.</extracomment>
        <translation>Quelle image veux-tu&#x202f;? Touche-la. Ce sera ton image à toi.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Zonder naam spelen? Tik op je plaatje of typ je naam.</source>
        <extracomment>Said when the name question was answered empty and opens once more: the child may still tap its own picture or type its name.</extracomment>
        <translation>Jouer sans nom&#x202f;? Touche ton image ou écris ton prénom.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Dat plaatje is van %1</source>
        <extracomment>Said and shown when a child taps a pale picture in the grid: another child, %1, chose it already.</extracomment>
        <translation>Cette image est à %1</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed gekozen! De %1 is jouw plaatje.</source>
        <extracomment>Said when a new child has chosen its own picture; %1 the wagon&apos;s name.</extracomment>
        <translation>Bien choisi&#x202f;! Ton image, c&apos;est %1.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Schuif met je vinger de wagentjes achter de trein. Maak het treintje na.</source>
        <extracomment>Said when the pool shows, to a child who plays by touch.</extracomment>
        <translation>Fais glisser les wagons avec ton doigt derrière la locomotive. Refais le petit train.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kies een wagentje met de pijltjes en druk op de spatiebalk. Maak zo het treintje na.</source>
        <extracomment>Said when the pool shows, to a child who plays with the arrow keys and the space bar.</extracomment>
        <translation>Choisis un wagon avec les flèches et appuie sur la barre d&apos;espace. Refais ainsi le petit train.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kijk naar de ring. Staat hij op het goede wagentje? Druk dan op je knop.</source>
        <extracomment>Said when the pool shows, to a child who plays with one switch (the ring moves by itself; the switch chooses).</extracomment>
        <translation>Regarde le cercle. Il est sur le bon wagon&#x202f;? Alors appuie sur ton bouton.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed zo! Er komt een wagen bij.</source>
        <extracomment>Said when a grow-along child made enough trains right: the next train is longer.</extracomment>
        <translation>Bravo&#x202f;! Il y a un wagon de plus.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Nu een wagen minder. Dat is wat makkelijker.</source>
        <extracomment>Said when a grow-along child&apos;s next train is shorter after some mistakes; kind, no blame.</extracomment>
        <translation>Maintenant, un wagon de moins. C&apos;est un peu plus facile.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hoera! %1 keer juist!</source>
        <extracomment>Said at the celebration after %1 right trains in a row.</extracomment>
        <translation>Hourra&#x202f;! %1 fois juste&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Je treintje is vol! Druk eerst op OK. Denk je dat het goed is? Druk dan op de gele knop.</source>
        <extracomment>Said when every place behind the engine is filled and a box with OK says so: the yellow button shows once OK is pressed, and checks the train.</extracomment>
        <translation>Ton petit train est plein&#x202f;! Appuie d&apos;abord sur OK. Tu penses que c&apos;est bon&#x202f;? Alors appuie sur le bouton jaune.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Je treintje is vol! Denk je dat het goed is? Druk dan op de gele knop.</source>
        <extracomment>Said when every place behind the engine is filled (no box); the yellow button checks the train.</extracomment>
        <translation>Ton petit train est plein&#x202f;! Tu penses que c&apos;est bon&#x202f;? Alors appuie sur le bouton jaune.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Goed zo! Je treintje is helemaal juist.</source>
        <extracomment>Said when the train is right; one short sentence.</extracomment>
        <translation>Bravo&#x202f;! Ton petit train est tout juste.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Oei, %n wagens goed.</source>
        <extracomment>Said when the train is wrong: %n wagons stood in the right place. Short: with the next sentence under six seconds of speech.</extracomment>
        <translation>
            <numerusform>Oups, %n wagon juste.</numerusform>
            <numerusform>Oups, %n wagons justes.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Nog eens met de ronde pijl, of verder met OK.</source>
        <extracomment>Said after a wrong train: the button with the round arrow shows the same train again, OK goes on to a new one.</extracomment>
        <translation>Encore avec la flèche ronde, ou continuer avec OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Kijk hoe het moest, en druk dan op OK.</source>
        <translation>Regarde le bon train, puis appuie sur OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Ben je klaar met spelen? Druk op de beker voor de beste spelers, op de deur om te stoppen, of op het treintje om verder te spelen.</source>
        <extracomment>Said while the quit question is open: what each of its three buttons does, each named by its picture (the ten best players, a door, the train).</extracomment>
        <translation>Tu as fini de jouer&#x202f;? Appuie sur la coupe pour voir les meilleurs joueurs, sur la porte pour arrêter, ou sur le petit train pour continuer.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Stoppen, en eerst de beste spelers zien.</source>
        <extracomment>Said when the child points at the quit question&apos;s first button (&quot;Ja&quot;): stop, and see the ten best players first.</extracomment>
        <translation>Arrêter, et d&apos;abord voir les meilleurs joueurs.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Stoppen.</source>
        <extracomment>Said when the child points at the quit question&apos;s second button (&quot;Nee&quot;).</extracomment>
        <translation>Arrêter.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Verder spelen.</source>
        <extracomment>Said when the child points at the quit question&apos;s third button (&quot;Verder spelen&quot;).</extracomment>
        <translation>Continuer à jouer.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>%1, je staat op plaats %2!</source>
        <extracomment>Said when the top ten opens and the child is on it: %1 the name, %2 the place (1 to 10).</extracomment>
        <translation>%1, tu es numéro %2&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Hier lezen grote mensen wie Wagonella maakte.</source>
        <extracomment>Said when the about screen opens: a screen for grown-ups.</extracomment>
        <translation>Ici, les adultes peuvent lire qui a fait Wagonella.</translation>
    </message>
    <message>
        <location filename="../src/shell/Gezegd.cpp"/>
        <source>Dag %1! Tot de volgende keer!</source>
        <extracomment>The farewell said aloud: a few words, said within three seconds. %1 the child&apos;s name.</extracomment>
        <translation>Au revoir, %1&#x202f;! À la prochaine&#x202f;!</translation>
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
        <translation>Enfant</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Laatst gespeeld</source>
        <extracomment>Column: the last day the child played.</extracomment>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juiste wagens op de laatste %1 speeldagen</source>
        <translation>Wagons bien placés sur les %1 derniers jours de jeu</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>%1, groeit mee</source>
        <extracomment>Column &quot;Nu&quot; of the class table, for a child whose count grows along: its count now.</extracomment>
        <translation>%1, il grandit</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Oefeningen</source>
        <extracomment>Column: the rounds played, one per checked train (as &quot;oefening :&quot; in the game).</extracomment>
        <translation>Exercices</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juist (7 dagen)</source>
        <extracomment>Column: the percentage of wagons placed right over the last 7 days.</extracomment>
        <translation>Réussite (7 jours)</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Juist (altijd)</source>
        <extracomment>Column: the percentage of wagons placed right over all days.</extracomment>
        <translation>Réussite (total)</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Meest gespeeld</source>
        <extracomment>Column: the kind of train played most (&quot;4 wagens&quot; or &quot;6 wagens&quot;).</extracomment>
        <translation>Le plus joué</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Nu</source>
        <extracomment>Column: the wagons of the child&apos;s next train (a count that grows along, or the fixed 4 or 6 played last).</extracomment>
        <translation>Maintenant</translation>
    </message>
    <message>
        <location filename="../src/history/KlasOverzicht.cpp"/>
        <source>Verloop</source>
        <extracomment>Column: a small line of the percentage right per day.</extracomment>
        <translation>Évolution</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../src/app/Program.cpp"/>
        <source>Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt.</source>
        <translation>Ton choix ne peut pas être enregistré. Le jeu s&apos;en souvient jusqu&apos;à ce que tu arrêtes.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen wachten om bewaard te worden: er is geen plaats op de schijf. Ze komen in de geschiedenis zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n exercice attend d&apos;être enregistré&#x202f;: il n&apos;y a plus de place sur le disque. Il entrera dans l&apos;historique dès qu&apos;il y aura de nouveau de la place.</numerusform>
            <numerusform>%n exercices attendent d&apos;être enregistrés&#x202f;: il n&apos;y a plus de place sur le disque. Ils entreront dans l&apos;historique dès qu&apos;il y aura de nouveau de la place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n oefeningen konden niet bewaard worden en gingen verloren: de schijf was vol.</source>
        <translation>
            <numerusform>%n exercice n&apos;a pas pu être enregistré et a été perdu&#x202f;: le disque était plein.</numerusform>
            <numerusform>%n exercices n&apos;ont pas pu être enregistrés et ont été perdus&#x202f;: le disque était plein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/Progress.cpp"/>
        <source>%n scores in de top tien zijn nog niet bewaard: er is geen plaats op de schijf. Ze worden bewaard zodra er weer plaats is.</source>
        <translation>
            <numerusform>%n score du top 10 n&apos;est pas encore enregistré&#x202f;: il n&apos;y a plus de place sur le disque. Il le sera dès qu&apos;il y aura de nouveau de la place.</numerusform>
            <numerusform>%n scores du top 10 ne sont pas encore enregistrés&#x202f;: il n&apos;y a plus de place sur le disque. Ils le seront dès qu&apos;il y aura de nouveau de la place.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation>L&apos;historique est utilisé en ce moment&#x202f;; réessayez dans un instant.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation>L&apos;historique ne peut pas être lu, car le dossier %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation>L&apos;historique du dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location filename="../src/history/Progress.cpp"/>
        <source>De geschiedenis in de map %1 mag alleen gelezen worden: er kan niets aan toegevoegd of veranderd worden.</source>
        <translation>L&apos;historique dans le dossier %1 peut seulement être lu&#x202f;: rien ne peut y être ajouté ni modifié.</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>&amp;Nee</source>
        <translation>&amp;Non</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>let op</source>
        <translation>attention</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>fout</source>
        <translation>erreur</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>weetje</source>
        <translation>information</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>knoppen</source>
        <translation>boutons</translation>
    </message>
    <message>
        <location filename="../src/shell/RealDialogs.cpp"/>
        <source>Help</source>
        <extracomment>Button of the name question; its prompt names it.</extracomment>
        <translation>Aide</translation>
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
        <translation>petit loup</translation>
    </message>
</context>
<context>
    <name>Wagennamen</name>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>reizigerswagen</source>
        <extracomment>Names of the 28 wagons by what they carry, read aloud when the ring points at one and given to screen readers. Short, as a young child says them.</extracomment>
        <translation>le wagon des voyageurs</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>oliewagen</source>
        <translation>le wagon de pétrole</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>kolenwagen</source>
        <translation>le wagon de charbon</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>koeienwagen</source>
        <translation>le wagon de la vache</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>houtwagen</source>
        <translation>le wagon de bois</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>autowagen</source>
        <translation>le wagon des voitures</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>postwagen</source>
        <translation>le wagon de la poste</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>leeuwenwagen</source>
        <translation>le wagon du lion</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>fruitwagen</source>
        <translation>le wagon des fruits</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>kraanwagen</source>
        <translation>le wagon-grue</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>conducteurswagen</source>
        <translation>le wagon du chef de train</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>containerwagen</source>
        <translation>le wagon-conteneur</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>melkwagen</source>
        <translation>le wagon de lait</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>zandwagen</source>
        <translation>le wagon de sable</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>ijsjeswagen</source>
        <translation>le wagon des glaces</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>slaapwagen</source>
        <translation>le wagon-lit</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>koffiewagen</source>
        <translation>le wagon du café</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>bootwagen</source>
        <translation>le wagon du bateau</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>tractorwagen</source>
        <translation>le wagon du tracteur</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>buizenwagen</source>
        <translation>le wagon des tuyaux</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>cadeautjeswagen</source>
        <translation>le wagon des cadeaux</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>brandweerwagen</source>
        <translation>le wagon des pompiers</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>blokkenwagen</source>
        <translation>le wagon des cubes</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>giraffenwagen</source>
        <translation>le wagon de la girafe</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>vissenwagen</source>
        <translation>le wagon des poissons</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>bloemenwagen</source>
        <translation>le wagon des fleurs</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>hooiwagen</source>
        <translation>le wagon de foin</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>ballonnenwagen</source>
        <translation>le wagon des ballons</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>plaats %1: %2</source>
        <extracomment>A place of the train for screen readers: its number (from 1) and what stands in it (a wagon&apos;s name, or the word for empty).</extracomment>
        <translation>place %1&#x202f;: %2</translation>
    </message>
    <message>
        <location filename="../src/game/Wagennamen.cpp"/>
        <source>leeg</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Bedankt,</source>
        <extracomment>Farewell screen: the child&apos;s name follows on the same line. Read aloud.</extracomment>
        <translation>Merci,</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Vond je het de moeite waard ?</source>
        <extracomment>The farewell screen&apos;s four lines, scrolling by and read aloud.</extracomment>
        <translation>Ça t&apos;a plu&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Fijn zo !</source>
        <translation>Tant mieux&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Merci pour tes efforts et…</translation>
    </message>
    <message>
        <location filename="../src/shell/frmEinde.cpp"/>
        <source>tot een volgende keer !</source>
        <translation>à une prochaine fois&#x202f;!</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <extracomment>Title of the about window; keep the three leading spaces.</extracomment>
        <translation>   DUKAVO - Votre partenaire en logiciels éducatifs</translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>E-mail : </source>
        <extracomment>Label before the maker&apos;s address (73 px); keep the space at the end.</extracomment>
        <translation>E-mail&#x202f;: </translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>Website : </source>
        <extracomment>Label before the maker&apos;s website (97 px); keep the space at the end.</extracomment>
        <translation>Site web&#x202f;: </translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>GEBRUIKSOVEREENKOMST</source>
        <extracomment>Heading above the terms of use (297 px). Use the name the terms&apos; own first line uses.</extracomment>
        <translation>CONTRAT D&apos;UTILISATION</translation>
    </message>
    <message>
        <location filename="../src/shell/frmGebruik.cpp"/>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <extracomment>The about window&apos;s only button (225 px, one line); &amp; marks the access key.</extracomment>
        <translation>J&apos;ai lu le contrat et je suis d&apos;&amp;accord</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>De helptekst is niet gevonden.</source>
        <translation>Le texte d&apos;aide est introuvable.</translation>
    </message>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <extracomment>Title of the help window; keep the spaces.</extracomment>
        <translation>   EXPLICATIONS  SUR    WAGONELLA</translation>
    </message>
    <message>
        <location filename="../src/help/frmHelp.cpp"/>
        <source>Sluiten</source>
        <extracomment>Button of the help window (81 px).</extracomment>
        <translation>Fermer</translation>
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
        <translation>À L&apos;ÉCRAN SUIVANT, CLIQUE DANS LE MENU SUR «&#x202f;INFO DUKAVO&#x202f;» POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Met dank aan : All Internet Community - ...</source>
        <extracomment>Splash window, one line of 281 px.</extracomment>
        <translation>Merci à&#x202f;: All Internet Community - ...</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)

Gebruik in dit scherm even de knop &apos;HELP&apos;
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name question&apos;s prompt, also read aloud. &apos;HELP&apos; is the name box&apos;s own help button (&quot;Help&quot; of RealDialogs), which opens the help. Keep the line breaks.</extracomment>
        <translation>Écris ton prénom. (15 lettres au maximum, s&apos;il te plaît)

Sur cet écran, appuie sur le bouton «&#x202f;Aide&#x202f;»
pour en savoir un peu plus sur ce jeu.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>JE NAAM IS ...</source>
        <extracomment>Title of the name question.</extracomment>
        <translation>COMMENT T&apos;APPELLES-TU&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>Kies je eigen plaatje.</source>
        <extracomment>The picture grid offered once to a child new to the game: it chooses its own picture, which stands beside its name from then on.</extracomment>
        <translation>Choisis ton image à toi.</translation>
    </message>
    <message>
        <location filename="../src/shell/frmIntro.cpp"/>
        <source>JOUW PLAATJE</source>
        <extracomment>Title of the picture grid.</extracomment>
        <translation>TON IMAGE</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <extracomment>Title of the top ten; keep the spaces.</extracomment>
        <translation>  WAGONELLA  -  LE  TOP  10</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>Gebruikers :</source>
        <extracomment>Heading of the names&apos; column of the top ten.</extracomment>
        <translation>Joueurs&#x202f;:</translation>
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
        <translation>N = Niveau</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>%1 = nog niet bewaard</source>
        <extracomment>Key of the top ten&apos;s mark on a score that is not saved yet (the disk is full); the mark is the text &quot;(wacht)&quot; after a name.</extracomment>
        <translation>%1 = pas encore enregistré</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/scores/frmScores1.cpp"/>
        <source>(wacht)</source>
        <extracomment>After the name of a score in the top ten that is not saved yet (a full disk). Short: the name and this fit 25 letters.</extracomment>
        <translation>(attente)</translation>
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
        <translation>N</translation>
    </message>
</context>
<context>
    <name>frmVoortgang</name>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Er is nog niet gespeeld.

Zodra een kind een treintje heeft nagemaakt, zie je hier per dag hoeveel wagens het juist had en hoeveel oefeningen het maakte.</source>
        <translation>Personne n&apos;a encore joué.

Dès qu&apos;un enfant aura refait un petit train, vous verrez ici, jour par jour, combien de wagons il a bien placés et combien d&apos;exercices il a faits.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Geschiedenis bewaren</source>
        <translation>Enregistrer l&apos;historique</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation>Fichiers CSV, champs séparés par un point-virgule (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation>Fichiers CSV, champs séparés par une virgule (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Voortgang</source>
        <extracomment>Title of the progress page, for parents and teachers; the desktop entry&apos;s action has the same name.</extracomment>
        <translation>Suivi des progrès</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Hele klas</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation>Tous les enfants côte à côte, pour les comparer</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Kind :</source>
        <translation>Enfant&#x202f;:</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>kies een kind</source>
        <extracomment>Shown in the list of children until one is chosen.</extracomment>
        <translation>quel enfant&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Bewaren als CSV ...</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation>Enregistrer tout l&apos;historique de cet enfant, à ouvrir dans un tableur</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Laatste spelletjes</source>
        <translation>Dernières parties</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Begonnen</source>
        <extracomment>Columns of a child&apos;s last games: when the game began, the wagons of its trains (4 or 6), the rounds played and the wagons placed right.</extracomment>
        <translation>Début</translation>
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
        <translation>Exercices</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Juist</source>
        <extracomment>Column of a child&apos;s last games: the wagons placed right.</extracomment>
        <translation>Bien placés</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naam wijzigen ...</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind een andere naam geven</source>
        <translation>Donner un autre nom à cet enfant</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Samenvoegen ...</source>
        <translation>Fusionner…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation>Cet enfant est le même qu&apos;un autre enfant (un nom tapé autrement)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Verwijderen ...</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dit kind uit de voortgang halen</source>
        <translation>Retirer cet enfant du suivi des progrès</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation>Cliquez sur un enfant pour voir ses progrès&#x202f;; cliquez sur un titre de colonne pour trier</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klas</source>
        <translation>La classe</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Alle oefeningen als CSV ...</source>
        <translation>Tous les exercices en CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Elke oefening van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation>Chaque exercice de chaque enfant, un par ligne, à ouvrir dans un tableur</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wanneer</source>
        <extracomment>Columns of the list of name changes on the class page: when it was made, what it did, the computer and account that made it, and whether it is applied.</extracomment>
        <translation>Quand</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naamswijziging</source>
        <translation>Changement de nom</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Toegepast</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wijziging terugzetten ...</source>
        <translation>Annuler le changement…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De gekozen naamswijziging niet meer toepassen, op geen enkele computer van de klas</source>
        <translation>Ne plus appliquer le changement de nom choisi, sur aucun ordinateur de la classe</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naamswijzigingen in de klasmap</source>
        <translation>Changements de nom dans le dossier de la classe</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet %2</source>
        <extracomment>A name change in the list: a rename.</extracomment>
        <translation>%1 s&apos;appelle %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 samengevoegd met %2</source>
        <extracomment>A name change in the list: a merge, %1 joined into %2.</extracomment>
        <translation>%1 fusionné avec %2</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verwijderd</source>
        <extracomment>A name change in the list: a removal.</extracomment>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>nee: gedateerd in de toekomst</source>
        <extracomment>A name change dated in the future is not applied.</extracomment>
        <translation>non&#x202f;: daté dans le futur</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>nee: teruggezet</source>
        <translation>non&#x202f;: annulé</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klasmap %1 is niet te vinden: alleen deze computer wordt getoond.</source>
        <extracomment>%1: the class folder</extracomment>
        <translation>Le dossier de la classe %1 est introuvable&#x202f;: seul cet ordinateur est affiché.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is beschadigd en wordt overgeslagen.</source>
        <translation>%1 dans le dossier de la classe est abîmé et n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is geen bestand van Wagonella en wordt overgeslagen.</source>
        <translation>%1 dans le dossier de la classe n&apos;est pas un fichier de Wagonella et n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap is te groot en wordt overgeslagen.</source>
        <translation>%1 dans le dossier de la classe est trop gros et n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 in de klasmap komt van een nieuwere versie van Wagonella en wordt overgeslagen.</source>
        <translation>%1 dans le dossier de la classe vient d&apos;une version plus récente de Wagonella et n&apos;est pas pris en compte.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%n naamswijzigingen in de klasmap dragen een datum in de toekomst en worden niet toegepast; ze staan in de lijst.</source>
        <translation>
            <numerusform>%n changement de nom du dossier de la classe porte une date future et n&apos;est pas appliqué&#x202f;; il figure dans la liste.</numerusform>
            <numerusform>%n changements de nom du dossier de la classe portent une date future et ne sont pas appliqués&#x202f;; ils figurent dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Nog aan het lezen: %1 (nog %n bestanden).</source>
        <extracomment>%1 the file being read, %n how many files are still to be read.</extracomment>
        <translation>
            <numerusform>Lecture en cours&#x202f;: %1 (encore %n fichier).</numerusform>
            <numerusform>Lecture en cours&#x202f;: %1 (encore %n fichiers).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Een beschadigde geschiedenis werd opzijgezet; ze staat nog in %1.</source>
        <translation>Un historique endommagé a été mis de côté&#x202f;; il se trouve toujours dans %1.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De klasmap wordt gelezen ...</source>
        <translation>Lecture du dossier de la classe…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Sinds de beschadigde geschiedenis opzijgezet werd, is er nog niet gespeeld.</source>
        <translation>Personne n&apos;a joué depuis que l&apos;historique endommagé a été mis de côté.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Juiste wagens per dag</source>
        <translation>Wagons bien placés par jour</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De naamswijziging &quot;%1&quot; van %2 wordt teruggezet: geen enkele computer van de klas past ze nog toe.</source>
        <extracomment>%1 the name change as listed (&quot;Ema heet Emma&quot;), %2 the computer and account that made it.</extracomment>
        <translation>Le changement de nom «&#x202f;%1&#x202f;» de %2 est annulé&#x202f;: plus aucun ordinateur de la classe ne l&apos;applique.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wijziging terugzetten</source>
        <translation>Annuler le changement</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>De naamswijziging is teruggezet.</source>
        <translation>Le changement de nom est annulé.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Elke oefening van de klas</source>
        <translation>La liste des exercices de la classe</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet voortaan %2: alle %n oefeningen van %1 krijgen die naam.</source>
        <translation>
            <numerusform>%1 s&apos;appellera désormais %2&#x202f;: l&apos;unique exercice de %1 prendra ce nom.</numerusform>
            <numerusform>%1 s&apos;appellera désormais %2&#x202f;: les %n exercices de %1 prendront tous ce nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 worden één kind, %2: alle %n oefeningen van %1 komen bij die van %2, in chronologische volgorde.</source>
        <translation>
            <numerusform>%1 et %2 deviendront un seul enfant, %2&#x202f;: l&apos;unique exercice de %1 rejoindra ceux de %2, par ordre chronologique.</numerusform>
            <numerusform>%1 et %2 deviendront un seul enfant, %2&#x202f;: les %n exercices de %1 rejoindront ceux de %2, par ordre chronologique.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 verdwijnt uit de voortgang: alle %n oefeningen van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 sera retiré du suivi des progrès&#x202f;: l&apos;unique exercice de %1 sera effacé, définitivement.</numerusform>
            <numerusform>%1 sera retiré du suivi des progrès&#x202f;: les %n exercices de %1 seront tous effacés, définitivement.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Overzicht als CSV ...</source>
        <translation>Résumé en CSV…</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation>Ce tableau, à ouvrir dans un tableur</translation>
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
        <translation>Exercices par jour</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source> en </source>
        <extracomment>Joins the last two kinds of train on the progress page (&quot;4 en 6 wagens&quot;).</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 van %2  (%3 %)</source>
        <extracomment>Progress page: %1 wagons right of %2 placed, %3 their percentage.</extracomment>
        <translation>%1 sur %2  (%3 %)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 staat in %2.</source>
        <extracomment>%1 what was saved (&quot;De geschiedenis van Anna&quot;), %2 the file.</extracomment>
        <translation>%1 se trouve dans %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation>L&apos;enregistrement a échoué (%1). Choisissez un autre endroit.</translation>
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
        <translation>L&apos;historique de %1</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - klas.csv</source>
        <translation>Wagonella - classe.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Wagonella - overzicht.csv</source>
        <translation>Wagonella - résumé.csv</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Het overzicht van de klas</source>
        <translation>Le résumé de la classe</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <extracomment>Ends each question before renaming, merging or removing a child.</extracomment>
        <translation>
Le top 10 ne change pas.

Continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Dat is niet gelukt. %1</source>
        <extracomment>%1: why, or &quot;Probeer het zo meteen opnieuw.&quot;</extracomment>
        <translation>L&apos;opération a échoué. %1</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation>Réessayez dans un instant.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Welke naam krijgt %1?</source>
        <translation>Quel nouveau nom pour %1&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Naam wijzigen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 heet nu %2.</source>
        <translation>%1 s&apos;appelle maintenant %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 is hetzelfde kind als ...

(kies het andere kind; het houdt zijn naam)</source>
        <translation>%1 est le même enfant que…

(choisissez l&apos;autre enfant&#x202f;; il garde son nom)</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Samenvoegen</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation>Il n&apos;y a pas d&apos;autre enfant nommé %1.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation>%1 et %2 sont maintenant un seul enfant, %2.</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>Verwijderen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/history/frmVoortgang.cpp"/>
        <source>%1 is verwijderd.</source>
        <translation>%1 a été retiré du suivi des progrès.</translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>even dansen ?</source>
        <extracomment>Names of the seven tunes in the music chooser, each one line beside its option (about 230 px at the smallest screen).</extracomment>
        <translation>on danse&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 1</source>
        <translation>Air irlandais 1</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>kleine symfonie</source>
        <translation>mini-symphonie</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 2</source>
        <translation>Air irlandais 2</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>piano-muziek</source>
        <translation>air de piano</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>regendansje</source>
        <translation>la pluie danse</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Iers deuntje 3</source>
        <translation>Air irlandais 3</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Je punten kunnen op deze computer niet bewaard worden.
Geen zorgen: je kan gewoon verder spelen!</source>
        <extracomment>Message box when the score table cannot be written; not read aloud.</extracomment>
        <translation>Tes points ne peuvent pas être gardés sur cet ordinateur.
Pas de souci&#x202f;: tu peux continuer à jouer&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Zo zag het gevraagde treintje uit :</source>
        <extracomment>Line above the right train after a wrong answer; read aloud. One line, at most about 60 characters.</extracomment>
        <translation>Voilà le bon petit train&#x202f;:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <extracomment>Line above the pool of wagons; read aloud. One line, at most about 65 characters.</extracomment>
        <translation>Fais glisser ces wagons avec la souris pour refaire le petit train&#x202f;:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <extracomment>Line above the train to remember; read aloud. One line, at most about 75 characters.</extracomment>
        <translation>Regarde bien ce petit train et retiens les wagons dans le bon ordre&#x202f;:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Starten</source>
        <extracomment>Button that starts the game (121 px). The help names it.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Juist ?</source>
        <extracomment>Button that checks the train (121 px). The help, the message that names it and the man page use the same words.</extracomment>
        <translation>C&apos;est bon&#x202f;?</translation>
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
        <translation>MUSIQUE&#x202f;: oui / non</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <extracomment>Tooltip of the toolbar&apos;s picture that opens the tune chooser.</extracomment>
        <translation>MUSIQUE DE FOND&#x202f;: fais ton choix</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>HELP : Uitleg</source>
        <extracomment>Tooltip of the toolbar&apos;s help picture.</extracomment>
        <translation>AIDE&#x202f;: Explications</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>INSTELLINGEN</source>
        <extracomment>Tooltip of the toolbar&apos;s settings picture.</extracomment>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>AFSLUITEN</source>
        <extracomment>Tooltip of the toolbar&apos;s quit picture. The help names it.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>je punten :</source>
        <extracomment>Label before the score (113 px). The help quotes it.</extracomment>
        <translation>tes points&#x202f;:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>oefening :</source>
        <extracomment>Label before the number of the round (113 px). The help quotes it; the progress page counts the same rounds.</extracomment>
        <translation>exercice&#x202f;:</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>hoeveel ?</source>
        <extracomment>Caption of a small frame of the settings panel, one short line. The help quotes the captions of the settings.</extracomment>
        <translation>combien&#x202f;?</translation>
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
        <translation>il grandit</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>geluiden ?</source>
        <extracomment>Caption of the settings frame that turns the sound effects on or off.</extracomment>
        <translation>les sons&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>aan / uit</source>
        <extracomment>Check box of the settings panel (105 px).</extracomment>
        <translation>oui/non</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>voorlezen ?</source>
        <extracomment>Caption of the settings frame that turns reading aloud on or off. The help quotes it.</extracomment>
        <translation>lire tout haut&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>taal ?</source>
        <extracomment>Caption of the settings frame with the language list. The help quotes it.</extracomment>
        <translation>langue&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Sluiten</source>
        <extracomment>Button that closes the settings panel.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source> Kies de muziek :</source>
        <extracomment>Caption of the tune chooser; keep the leading space.</extracomment>
        <translation> Choisis un air&#x202f;:</translation>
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
        <translation>tout seul&#x202f;?</translation>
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
        <translation>à propos du jeu</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>muziek aan of uit</source>
        <translation>musique oui ou non</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>muziek kiezen</source>
        <translation>choisir la musique</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>uitleg</source>
        <translation>explications</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>instellingen</source>
        <translation>réglages</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>afsluiten</source>
        <translation>quitter</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>ring</source>
        <extracomment>Names for screen readers of the marks the keys show: the ring on the wagon or place they are on, the place a held wagon goes to, the ring around &quot;Juist ?&quot;.</extracomment>
        <translation>cercle</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>hier komt de wagen</source>
        <translation>le wagon va ici</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>druk hier</source>
        <translation>appuie ici</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>geluid aan?</source>
        <extracomment>Names for screen readers of the check boxes of the settings, by their question.</extracomment>
        <translation>les sons&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>voorlezen aan?</source>
        <translation>lire tout haut&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>vanzelf kiezen aan?</source>
        <translation>choisir tout seul&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>seconden per stap</source>
        <extracomment>Name for screen readers of the scan&apos;s speed: seconds on each wagon.</extracomment>
        <translation>secondes par pas</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>taal</source>
        <extracomment>Name for screen readers of the language list.</extracomment>
        <translation>langue</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>station</source>
        <extracomment>Names for screen readers of the pictures of the game window.</extracomment>
        <translation>gare</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>locomotief</source>
        <translation>locomotive</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>treintje</source>
        <translation>petit train</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>wagentjes</source>
        <translation>wagons</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>het gevraagde treintje</source>
        <translation>le train demandé</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>werkbalk</source>
        <translation>barre d’outils</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>tijd om te onthouden</source>
        <translation>temps pour retenir</translation>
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
        <translation>Il n&apos;y a pas de voix française sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>leeg</source>
        <translation>vide</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>fout</source>
        <extracomment>Names for screen readers of the signs after the check: right or wrong.</extracomment>
        <translation>faux</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>goed</source>
        <translation>juste</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>HET TREINTJE IS AF.</source>
        <extracomment>Title of the message box when every place is filled; read aloud before its text.</extracomment>
        <translation>LE PETIT TRAIN EST COMPLET.</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>PRIMA !</source>
        <extracomment>Title of the message after a right train (and the next, after a wrong one); read aloud.</extracomment>
        <translation>BRAVO&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>OEPS !</source>
        <translation>OUPS&#x202f;!</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;nog eens</source>
        <extracomment>Second button of the result box after a wrong train, beside OK, with a round arrow: the same train is shown again. Short (about 10 characters); &amp; marks the access key.</extracomment>
        <translation>&amp;encore</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <extracomment>The quit question and its title, then its three buttons (&amp; marks the access key).</extracomment>
        <translation>Tu veux voir les 10 meilleurs scores&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation>FIN DE «&#x202f;WAGONELLA&#x202f;».</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Nee</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location filename="../src/game/frmWagonella.cpp"/>
        <source>&amp;Verder spelen</source>
        <translation>&amp;Continuer à jouer</translation>
    </message>
</context>
</TS>
