<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>AnimGif</name>
    <message>
        <source>File %1 not found</source>
        <translation>Fichier %1 introuvable</translation>
    </message>
    <message>
        <source>This file is not a *.gif file</source>
        <translation>Ce fichier n&apos;est pas un fichier *.gif</translation>
    </message>
    <message>
        <source>Error No. %1 when reading file</source>
        <translation>Erreur n° %1 à la lecture du fichier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wagonella: een geheugenspel met treintjes voor kleine kinderen.</source>
        <translation>Wagonella : un jeu de mémoire avec des petits trains pour les jeunes enfants.</translation>
    </message>
    <message>
        <source>Toont deze hulp en stopt.</source>
        <translation>Affiche cette aide et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Toont de naam en de versie en stopt.</source>
        <translation>Affiche le nom et la version et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Toont alleen de voortgang van de kinderen, voor ouders en leerkrachten.</source>
        <translation>Affiche seulement les progrès des enfants, pour les parents et les enseignants.</translation>
    </message>
    <message>
        <source>De taal van het spel: nl, fr, de of en (anders die van de computer).</source>
        <translation>La langue du jeu : nl, fr, de ou en (sinon celle de l&apos;ordinateur).</translation>
    </message>
    <message>
        <source>%1: %2
Zie &apos;%1 --help&apos; voor de opties.
</source>
        <translation>%1 : %2
Voir &apos;%1 --help&apos; pour les options.
</translation>
    </message>
    <message>
        <source>onverwacht argument &apos;%1&apos;.</source>
        <translation>argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>onbekende taal &apos;%1&apos;: kies nl, fr, de of en.</source>
        <translation>langue inconnue &apos;%1&apos; : choisissez nl, fr, de ou en.</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>langue</translation>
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
            <numerusform>Tu n&apos;as PAS BIEN refait le petit train.<byte value="xd"/>
<byte value="xd"/>
Tu as mis %n wagon à la bonne place.<byte value="xd"/>
<byte value="xd"/>
Regarde bien le bon petit train !<byte value="xd"/>
<byte value="xd"/>
Essaie de refaire le petit train suivant.</numerusform>
            <numerusform>Tu n&apos;as PAS BIEN refait le petit train.<byte value="xd"/>
<byte value="xd"/>
Tu as mis seulement %n wagons à la bonne place.<byte value="xd"/>
<byte value="xd"/>
Regarde bien le bon petit train !<byte value="xd"/>
<byte value="xd"/>
Essaie de refaire le petit train suivant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het treintje JUIST nagemaakt.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende treintje eens na te maken.</source>
        <translation>Tu as BIEN refait le petit train.<byte value="xd"/>
<byte value="xd"/>
Essaie de refaire le petit train suivant.</translation>
    </message>
    <message>
        <source>Je hebt vier wagons achter het treintje geplaatst.</source>
        <translation>Tu as mis quatre wagons derrière la locomotive.</translation>
    </message>
    <message>
        <source>Je hebt zes wagons achter het treintje geplaatst.</source>
        <translation>Tu as mis six wagons derrière la locomotive.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Als je denkt dat het treintje OK is,<byte value="xd"/>
klik dan op de knop &apos;Juist ?&apos;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Si tu penses que le petit train est bon,<byte value="xd"/>
appuie sur le bouton « C&apos;est bon ? ».</translation>
    </message>
</context>
<context>
    <name>KlasModel</name>
    <message>
        <source>%1 wagens</source>
        <translation>%1 wagons</translation>
    </message>
    <message>
        <source>Wagens juist op de laatste %1 speeldagen</source>
        <translation>Wagons bien placés sur les %1 derniers jours de jeu</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Treinen</source>
        <translation>Trains</translation>
    </message>
    <message>
        <source>Juist (7 dagen)</source>
        <translation>Justes (7 jours)</translation>
    </message>
    <message>
        <source>Juist (altijd)</source>
        <translation>Justes (total)</translation>
    </message>
    <message>
        <source>Meest gespeeld</source>
        <translation>Le plus joué</translation>
    </message>
    <message>
        <source>Verloop</source>
        <translation>Évolution</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt.</source>
        <translation>Ton choix ne peut pas être enregistré. Le jeu s&apos;en souvient jusqu&apos;à ce que tu arrêtes.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>De geschiedenis is nu in gebruik; probeer het zo meteen opnieuw.</source>
        <translation>L&apos;historique est utilisé en ce moment ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>De geschiedenis kan niet gelezen worden, omdat er in de map %1 niet geschreven mag worden.</source>
        <translation>L&apos;historique ne peut pas être lu, car il est interdit d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 kan niet gelezen worden.</source>
        <translation>L&apos;historique du dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>De geschiedenis in de map %1 mag alleen gelezen worden: er kan niets aan toegevoegd of veranderd worden.</source>
        <translation>L&apos;historique dans le dossier %1 peut seulement être lu : rien ne peut y être ajouté ni modifié.</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>copain</translation>
    </message>
</context>
<context>
    <name>frmEinde</name>
    <message>
        <source>Bedankt,</source>
        <translation>Merci,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Ça t&apos;a plu ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Tant mieux !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Merci pour tes efforts et ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>à une prochaine fois !</translation>
    </message>
</context>
<context>
    <name>frmGebruik</name>
    <message>
        <source>   DUKAVO - Uw partner in educatieve software</source>
        <translation>   DUKAVO - Votre partenaire en logiciels éducatifs</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>CONTRAT D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>J&apos;ai lu le contrat et je suis d&apos;&amp;accord</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>De helptekst is niet gevonden.</source>
        <translation>Le texte d&apos;aide est introuvable.</translation>
    </message>
    <message>
        <source>   UITLEG  BIJ    WAGONELLA</source>
        <translation>   EXPLICATIONS  SUR    WAGONELLA</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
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
        <translation>DANS L&apos;ÉCRAN SUIVANT, CLIQUE DANS LE MENU SUR «&#xa0;INFO DUKAVO&#xa0;» POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Merci à : All Internet Community - ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <translation>Écris ton prénom. (15 lettres au maximum, s&apos;il te plaît)<byte value="xd"/>
<byte value="xd"/>
Dans cet écran, appuie sur le bouton « AIDE »<byte value="xd"/>
pour en savoir un peu plus sur ce jeu.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>TU T&apos;APPELLES ...</translation>
    </message>
</context>
<context>
    <name>frmScores1</name>
    <message>
        <source>  WAGONELLA  -  DE  TOP  10</source>
        <translation>  WAGONELLA  -  LE  TOP  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Joueurs :</translation>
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
        <translation>Fermer</translation>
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
        <translation>Personne n&apos;a encore joué.

Dès qu&apos;un enfant aura refait un petit train, vous verrez ici, jour par jour, combien de wagons il a bien placés et combien d&apos;exercices il a faits.</translation>
    </message>
    <message>
        <source>Geschiedenis bewaren</source>
        <translation>Enregistrer l&apos;historique</translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een puntkomma (*.csv)</source>
        <translation>Fichiers CSV, champs séparés par un point-virgule (*.csv)</translation>
    </message>
    <message>
        <source>CSV-bestanden, velden gescheiden door een komma (*.csv)</source>
        <translation>Fichiers CSV, champs séparés par une virgule (*.csv)</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Hele klas</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Alle kinderen op een rij, om te vergelijken</source>
        <translation>Tous les enfants côte à côte, pour les comparer</translation>
    </message>
    <message>
        <source>Kind :</source>
        <translation>Enfant :</translation>
    </message>
    <message>
        <source>kies een kind</source>
        <translation>quel enfant ?</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Enregistrer en CSV ...</translation>
    </message>
    <message>
        <source>De hele geschiedenis van dit kind bewaren, om te openen in een rekenblad</source>
        <translation>Enregistrer tout l&apos;historique de cet enfant, à ouvrir dans un tableur</translation>
    </message>
    <message>
        <source>Laatste spelletjes</source>
        <translation>Dernières parties</translation>
    </message>
    <message>
        <source>Begonnen</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Wagens</source>
        <translation>Wagons</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Juist</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Naam wijzigen ...</source>
        <translation>Renommer ...</translation>
    </message>
    <message>
        <source>Dit kind een andere naam geven</source>
        <translation>Donner un autre nom à cet enfant</translation>
    </message>
    <message>
        <source>Samenvoegen ...</source>
        <translation>Fusionner ...</translation>
    </message>
    <message>
        <source>Dit kind is hetzelfde als een ander kind (een naam die anders getypt werd)</source>
        <translation>Cet enfant est le même qu&apos;un autre enfant (un nom tapé autrement)</translation>
    </message>
    <message>
        <source>Verwijderen ...</source>
        <translation>Supprimer ...</translation>
    </message>
    <message>
        <source>Dit kind uit de voortgang halen</source>
        <translation>Retirer cet enfant des progrès</translation>
    </message>
    <message>
        <source>Klik op een kind om zijn voortgang te zien; klik op een kolomtitel om te sorteren</source>
        <translation>Cliquez sur un enfant pour voir ses progrès ; cliquez sur un titre de colonne pour trier</translation>
    </message>
    <message>
        <source>De klas</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Alle controles als CSV ...</source>
        <translation>Tous les essais en CSV ...</translation>
    </message>
    <message>
        <source>Elke controle van elk kind, één per regel, om te openen in een rekenblad</source>
        <translation>Chaque essai de chaque enfant, un par ligne, à ouvrir dans un tableur</translation>
    </message>
    <message>
        <source>Overzicht als CSV ...</source>
        <translation>Résumé en CSV ...</translation>
    </message>
    <message>
        <source>Deze tabel, om te openen in een rekenblad</source>
        <translation>Ce tableau, à ouvrir dans un tableur</translation>
    </message>
    <message>
        <source>Een beschadigde geschiedenis werd opzij gezet; ze staat nog in %1.</source>
        <translation>Un historique endommagé a été mis de côté ; il se trouve toujours dans %1.</translation>
    </message>
    <message>
        <source>Sinds de beschadigde geschiedenis opzij gezet werd, is er nog niet gespeeld.</source>
        <translation>Personne n&apos;a joué depuis que l&apos;historique endommagé a été mis de côté.</translation>
    </message>
    <message>
        <source>Wagens juist per dag</source>
        <translation>Wagons bien placés par jour</translation>
    </message>
    <message>
        <source>%1 wagens</source>
        <translation>%1 wagons</translation>
    </message>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Exercices par jour</translation>
    </message>
    <message>
        <source> en </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 van %2  (%3 %)</source>
        <translation>%1 sur %2  (%3 %)</translation>
    </message>
    <message>
        <source>%1 staat in %2.</source>
        <translation>%1 se trouve dans %2.</translation>
    </message>
    <message>
        <source>Bewaren is niet gelukt (%1). Kies een andere plaats.</source>
        <translation>L&apos;enregistrement a échoué (%1). Choisissez un autre endroit.</translation>
    </message>
    <message>
        <source>Wagonella - %1.csv</source>
        <translation>Wagonella - %1.csv</translation>
    </message>
    <message>
        <source>De geschiedenis van %1</source>
        <translation>L&apos;historique de %1</translation>
    </message>
    <message>
        <source>Wagonella - klas.csv</source>
        <translation>Wagonella - classe.csv</translation>
    </message>
    <message>
        <source>Elke controle van de klas</source>
        <translation>La liste des essais de la classe</translation>
    </message>
    <message>
        <source>Wagonella - overzicht.csv</source>
        <translation>Wagonella - résumé.csv</translation>
    </message>
    <message>
        <source>Het overzicht van de klas</source>
        <translation>Le résumé de la classe</translation>
    </message>
    <message>
        <source>
De top tien blijft zoals hij is.

Doorgaan?</source>
        <translation>
Le top 10 ne change pas.

Continuer ?</translation>
    </message>
    <message>
        <source>Dat is niet gelukt. %1</source>
        <translation>L&apos;opération a échoué. %1</translation>
    </message>
    <message>
        <source>Probeer het zo meteen opnieuw.</source>
        <translation>Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Welke naam krijgt %1?</source>
        <translation>Quel nouveau nom pour %1 ?</translation>
    </message>
    <message>
        <source>Naam wijzigen</source>
        <translation>Renommer</translation>
    </message>
    <message numerus="yes">
        <source>%1 heet voortaan %2: alle %n controles van %1 krijgen die naam.</source>
        <translation>
            <numerusform>%1 s&apos;appellera désormais %2 : %n essai de %1 prend ce nom.</numerusform>
            <numerusform>%1 s&apos;appellera désormais %2 : les %n essais de %1 prennent tous ce nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heet nu %2.</source>
        <translation>%1 s&apos;appelle maintenant %2.</translation>
    </message>
    <message>
        <source>%1 is hetzelfde kind als ...

(typ de naam van het andere kind; het houdt zijn naam)</source>
        <translation>%1 est le même enfant que ...

(tapez le nom de l&apos;autre enfant ; il garde son nom)</translation>
    </message>
    <message>
        <source>Samenvoegen</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Er is geen ander kind met de naam %1.</source>
        <translation>Il n&apos;y a pas d&apos;autre enfant nommé %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 en %2 worden één kind, %2: alle %n controles van %1 komen bij die van %2, in volgorde van tijd.</source>
        <translation>
            <numerusform>%1 et %2 deviennent un seul enfant, %2 : %n essai de %1 rejoint ceux de %2, par ordre chronologique.</numerusform>
            <numerusform>%1 et %2 deviennent un seul enfant, %2 : les %n essais de %1 rejoignent ceux de %2, par ordre chronologique.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 en %2 zijn nu één kind, %2.</source>
        <translation>%1 et %2 sont maintenant un seul enfant, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 verdwijnt uit de voortgang: alle %n controles van %1 worden gewist, voorgoed.</source>
        <translation>
            <numerusform>%1 disparaît des progrès : %n essai de %1 sera effacé, définitivement.</numerusform>
            <numerusform>%1 disparaît des progrès : les %n essais de %1 seront tous effacés, définitivement.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verwijderen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 is verwijderd.</source>
        <translation>Les progrès de %1 ont été supprimés.</translation>
    </message>
</context>
<context>
    <name>frmWagonella</name>
    <message>
        <source>even dansen ?</source>
        <translation>on danse ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Air irlandais 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>mini-symphonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Air irlandais 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>air de piano</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>la pluie danse</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Air irlandais 3</translation>
    </message>
    <message>
        <source>Je punten kunnen op deze computer niet bewaard worden.<byte value="xd"/>
Geen nood: je kunt gewoon verder spelen!</source>
        <translation>Tes points ne peuvent pas être gardés sur cet ordinateur.<byte value="xd"/>
Pas de souci : tu peux continuer à jouer !</translation>
    </message>
    <message>
        <source>Zo zag het gevraagde treintje uit :</source>
        <translation>Voilà le bon petit train :</translation>
    </message>
    <message>
        <source>Sleep deze wagentjes met de muis om het treintje na te maken :</source>
        <translation>Fais glisser ces wagons avec la souris pour refaire le petit train :</translation>
    </message>
    <message>
        <source>Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :</source>
        <translation>Regarde bien ce petit train et retiens les wagons dans le bon ordre :</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>C&apos;est bon ?</translation>
    </message>
    <message>
        <source>INFO DUKAVO</source>
        <translation>INFO DUKAVO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIQUE : oui / non</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUSIQUE DE FOND : fais ton choix</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>AIDE : Explications</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>tes points :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>exercice :</translation>
    </message>
    <message>
        <source>hoeveel ?</source>
        <translation>combien ?</translation>
    </message>
    <message>
        <source>4 wagens</source>
        <translation>4 wagons</translation>
    </message>
    <message>
        <source>6 wagens</source>
        <translation>6 wagons</translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>des sons ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>oui/non</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>à voix haute ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>langue ?</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Choisis un air :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>Op deze computer is geen Nederlandse stem.</source>
        <translation>Il n&apos;y a pas de voix française sur cet ordinateur.</translation>
    </message>
    <message>
        <source>HET TREINTJE IS AF.</source>
        <translation>LE PETIT TRAIN EST COMPLET.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>OUPS !</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Tu veux voir les 10 meilleurs scores ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;WAGONELLA&apos;.</source>
        <translation>FIN DE « WAGONELLA ».</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Verder spelen</source>
        <translation>&amp;Continuer à jouer</translation>
    </message>
</context>
</TS>
