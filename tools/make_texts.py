#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes Wagonella's text files: help text, usage agreement, empty score
table, about-screen settings and the packaging metadata.

Edit the strings below and run:  /usr/bin/python3 tools/make_texts.py
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

APP_ID = "be.dukavo.wagonella"

# ---------------------------------------------------------------------------
# Help text: scrolls centred, line by line, in a ~560 px window (Arial 12pt
# bold), so every line stays short.
HELP_MAX_LINE = 40

HELP = """\
Wagonella

Een geheugenspel met treintjes
voor kinderen vanaf 4 jaar.

Eerst typ je je naam.
De eerste keer kies je ook
een eigen plaatje. Daarna tik je
gewoon op jouw plaatje.
Druk dan op "Starten".
Er komt een locomotief aangereden
met 4 wagens erachter.
Kijk goed! Je krijgt 9 seconden
om de wagens te onthouden.

Dan zijn de wagens weg.
Stippellijntjes tonen de lege plaatsen.
Zoek de juiste wagens bij de andere
en sleep ze naar de lege plaatsen.
Dat kan met de muis, met je vinger
of met de pijltjes en de spatiebalk.
Zijn alle plaatsen vol?
Druk dan op "Juist ?".
Met de toetsen ga je er vanzelf heen:
druk dan op de spatiebalk.

Voor elke wagen op de goede plaats
krijg je een punt.
Was het niet helemaal goed?
Dan zie je hoe de trein er echt uitzag.
Druk op OK voor een nieuwe trein,
of op "nog eens" met de ronde pijl:
dan zie je dezelfde trein nog eens.
Dat kan één keer per trein.
Die tweede keer is om te oefenen:
hij geeft geen punten.
Bij "je punten :" staan je punten,
bij "oefening :" de hoeveelste trein.

Onderaan links staan zes knoppen,
van links naar rechts:
1. Info: wie heeft dit spel gemaakt?
2. Muziek aan of uit.
3. Kies de muziek.
4. Help: deze uitleg.
5. Instellingen.
6. Afsluiten: stoppen met spelen.

Bij de instellingen kies je
4 wagens of 6 wagens.
Met 6 wagens is het moeilijker!
Bij "groeit mee" begin je met 3 wagens.
Na 3 goede treinen na elkaar
komt er een wagen bij,
na 2 foute gaat er een af.
Je kan er ook de geluiden
aan- of uitzetten.
Bij "voorlezen ?" leest het spel
zijn teksten voor.
Bij "vanzelf ?" loopt de ring zelf
over de wagens. Druk op de grote knop
(de spatiebalk) als de juiste wagen
oplicht.
Bij "taal ?" kies je de taal.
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
niveau 1 is 4 wagens of minder,
niveau 2 is 5 of 6 wagens.

Wil je stoppen?
Druk op de laatste knop, Afsluiten.
Druk op de beker: dan zie je
de 10 hoogste scores
(Escape sluit ze),
op de deur om meteen te stoppen,
of op het treintje om verder te spelen.

Klik naast deze uitleg op het spel
en de uitleg gaat dicht.

Veel plezier met Wagonella!
Tuut tuut !
"""

# The same help in French, German and English. Every word the help quotes
# from the screen is the one the game shows in that language (HELP_WORDS).
HELP_FR = """\
Wagonella

Un jeu de mémoire avec des petits trains
pour les enfants à partir de 4 ans.

D'abord, tu écris ton prénom.
La première fois, tu choisis aussi
ton image à toi. Ensuite, tu
touches simplement ton image.
Puis tu appuies sur « Démarrer ».
Une locomotive arrive
avec 4 wagons derrière elle.
Regarde bien ! Tu as 9 secondes
pour retenir les wagons.

Puis les wagons disparaissent.
Des pointillés montrent
les places vides.
Cherche les bons wagons parmi les autres
et fais-les glisser
jusqu'aux places vides.
Tu peux le faire avec la souris,
avec ton doigt
ou avec les flèches et l'espace.
Toutes les places sont remplies ?
Alors appuie sur « C'est bon ? ».
Avec les touches, tu y vas tout seul :
appuie alors sur l'espace.

Pour chaque wagon à la bonne place,
tu gagnes un point.
Ce n'était pas tout à fait juste ?
Alors tu vois à quoi ressemblait
vraiment le petit train.
Appuie sur OK pour un nouveau train,
ou sur « encore », la flèche ronde :
tu revois le même petit train.
Une seule fois par train :
c'est pour t'exercer,
ça ne donne pas de points.
À côté de « tes points : »,
tu vois tes points,
à côté de « exercice : »,
le numéro du petit train.

En bas à gauche, il y a six boutons,
de gauche à droite :
1. Info : qui a fait ce jeu ?
2. La musique : oui ou non.
3. Choisis la musique.
4. Aide : ces explications.
5. Réglages.
6. Quitter : arrêter de jouer.

Dans les réglages, tu choisis
4 wagons ou 6 wagons.
Avec 6 wagons, c'est plus difficile !
Avec « il grandit », tu commences
avec 3 wagons.
Après 3 trains justes de suite,
un wagon s'ajoute ;
après 2 trains faux, un wagon part.
Tu peux aussi y activer
ou couper les sons.
Avec « lire tout haut ? »,
le jeu lit ses textes.
Avec « tout seul ? », un cercle passe
tout seul sur les wagons. Appuie sur
le gros bouton (la barre d'espace)
quand le bon wagon s'allume.
Avec « langue ? », tu choisis
la langue du jeu.
Puis appuie sur « Fermer » :
le jeu recommence à 0 point.

Avec le deuxième bouton, tu mets
la musique ou tu la coupes.
Avec le troisième bouton, tu choisis
une des sept musiques joyeuses.
Puis appuie sur « O.K. ».

Les dix meilleurs joueurs entrent
dans le top 10,
avec leur nom, leurs points
et leur niveau :
le niveau 1, c'est 4 wagons ou moins,
le niveau 2, c'est 5 ou 6 wagons.

Tu veux arrêter ?
Appuie sur le dernier bouton, Quitter.
Appuie sur la coupe pour voir
les 10 meilleurs scores
(Échap les ferme),
sur la porte pour arrêter,
ou sur le petit train pour continuer.

Clique sur le jeu, à côté de l'aide,
et elle se ferme.

Amuse-toi bien avec Wagonella !
Tchou tchou !
"""

HELP_DE = """\
Wagonella

Ein Gedächtnisspiel mit kleinen Zügen
für Kinder ab 4 Jahren.

Zuerst schreibst du deinen Namen.
Beim ersten Mal suchst du dir
auch ein eigenes Bild aus.
Danach tippst du einfach
auf dein Bild.
Dann drückst du auf „Starten“.
Eine Lok kommt angefahren,
mit 4 Wagen hinten dran.
Schau genau hin!
Du hast 9 Sekunden Zeit,
dir die Wagen zu merken.

Dann sind die Wagen weg.
Gestrichelte Linien zeigen
die leeren Plätze.
Such die richtigen Wagen
zwischen den anderen heraus
und zieh sie auf die leeren Plätze.
Das geht mit der Maus,
mit dem Finger
oder mit Pfeiltasten und Leertaste.
Sind alle Plätze voll?
Dann drück auf „Richtig?“.
Mit den Tasten kommst du von selbst
dorthin: Drück dann die Leertaste.

Für jeden Wagen am richtigen Platz
bekommst du einen Punkt.
War es nicht ganz richtig?
Dann siehst du,
wie der Zug wirklich aussah.
Drück auf OK für einen neuen Zug
oder auf „nochmal“ mit dem Pfeil:
Dann siehst du denselben Zug nochmal.
Das geht einmal pro Zug.
Das zweite Mal ist zum Üben
und gibt keine Punkte.
Bei „deine Punkte:“
stehen deine Punkte,
bei „Übung:“ steht,
der wievielte Zug es ist.

Unten links sind sechs Knöpfe,
von links nach rechts:
1. Info: Wer hat das Spiel gemacht?
2. Musik an oder aus.
3. Such dir die Musik aus.
4. Hilfe: diese Erklärung.
5. Einstellungen.
6. Beenden: aufhören zu spielen.

In den Einstellungen wählst du
4 Wagen oder 6 Wagen.
Mit 6 Wagen ist es schwieriger!
Bei „wächst mit“ fängst du
mit 3 Wagen an.
Nach 3 richtigen Zügen hintereinander
kommt ein Wagen dazu,
nach 2 falschen fällt einer weg.
Du kannst dort auch die Geräusche
an- oder ausschalten.
Bei „vorlesen?“ liest das Spiel
dir seine Texte vor.
Bei „von selbst?“ läuft ein Ring
von selbst über die Wagen. Drück
den großen Knopf (die Leertaste),
wenn der richtige Wagen leuchtet.
Bei „Sprache?“ wählst du die Sprache.
Drück danach auf „Schließen“:
Das Spiel fängt neu an, mit 0 Punkten.

Mit dem zweiten Knopf schaltest du
die Musik an oder aus.
Mit dem dritten Knopf suchst du dir
eins von sieben fröhlichen Liedern aus.
Drück danach auf „O.K.“.

Die zehn besten Spieler kommen
in die Top 10,
mit ihrem Namen, ihren Punkten
und der Stufe:
Stufe 1 heißt 4 Wagen oder weniger,
Stufe 2 heißt 5 oder 6 Wagen.

Willst du aufhören?
Drück auf den letzten Knopf, Beenden.
Drück auf den Pokal, dann siehst du
die 10 besten Punktzahlen
(Escape schließt sie),
auf die Tür, um gleich aufzuhören,
oder auf den Zug, um weiterzuspielen.

Klick neben dieser Erklärung
auf das Spiel,
dann geht die Erklärung zu.

Viel Spaß mit Wagonella!
Tschu tschu!
"""

HELP_EN = """\
Wagonella

A memory game with little trains
for children aged 4 and up.

First you type your name.
The first time, you also choose
a picture of your own. After that,
just tap your picture.
Then press "Start".
An engine comes puffing in
with 4 wagons behind it.
Look carefully! You have 9 seconds
to remember the wagons.

Then the wagons are gone.
Dotted lines show the empty places.
Find the right wagons
among the others
and drag them to the empty places.
Use the mouse, your finger,
or the arrow keys and the space bar.
Are all the places full?
Then press "Right?".
With the keys you get there by itself:
then press the space bar.

For each wagon in the right place
you get a point.
Not quite right?
Then you see what the train
really looked like.
Press OK for a new train,
or "again" with the round arrow
to see the same train once more.
You can do that once per train.
That second go is for practice:
it gives no points.
Next to "score:"
you see your points,
next to "round:"
which train you are on.

At the bottom left there are
six buttons, from left to right:
1. Info: who made this game?
2. Music on or off.
3. Choose the music.
4. Help: what you are reading now.
5. Settings.
6. Quit: stop playing.

In the settings you choose
4 wagons or 6 wagons.
With 6 wagons it's harder!
With "growing" you start
with 3 wagons.
After 3 right trains in a row
you get one wagon more,
after 2 wrong ones, one less.
You can also turn the sounds
on or off there.
With "read aloud?" the game
reads its texts to you.
With "by itself?" a ring goes over
the wagons by itself. Press the big
button (the space bar) when
the right wagon lights up.
With "language?" you choose
the language of the game.
Then press "Close":
the game starts again with 0 points.

With the second button you turn
the music on or off.
With the third button you choose
one of the seven happy tunes.
Then press "O.K.".

The ten best players go
into the top ten,
with their name, their points
and their level:
level 1 is 4 wagons or fewer,
level 2 is 5 or 6 wagons.

Do you want to stop?
Press the last button, Quit.
Press the cup to see
the 10 highest scores
(Escape closes them),
the door to stop right away,
or the train to keep playing.

Click on the game, next to this help,
and the help closes.

Have fun with Wagonella!
Choo choo!
"""

# The words of the screen each help quotes, per language ("" is Dutch): the
# buttons, the counters and the settings' close button.
HELP_WORDS = {
    "": ['"Starten"', '"Juist ?"', '"je punten :"', '"oefening :"', '"voorlezen ?"',
         '"taal ?"', '"Sluiten"', '"O.K."', "Afsluiten", '"groeit mee"', '"nog eens"'],
    "fr": ["« Démarrer »", "« C'est bon ? »", "« tes points : »", "« exercice : »",
           "« lire tout haut ? »", "« langue ? »", "« Fermer »", "« O.K. »", "Quitter",
           "« il grandit »", "« encore »"],
    "de": ["„Starten“", "„Richtig?“", "„deine Punkte:“", "„Übung:“", "„vorlesen?“",
           "„Sprache?“", "„Schließen“", "„O.K.“", "Beenden", "„wächst mit“", "„nochmal“"],
    "en": ['"Start"', '"Right?"', '"score:"', '"round:"', '"read aloud?"', '"language?"',
           '"Close"', '"O.K."', "Quit", '"growing"', '"again"'],
}

# ---------------------------------------------------------------------------
# Usage agreement: one paragraph or heading per line, shown in a word-wrapping
# text box. Exactly 50 lines and about 5,200 characters. It tells parents and
# teachers in plain words what the licences allow; keep it in step with them
# (code GPL-3.0-or-later; pictures, sounds, tunes and texts CC-BY-SA-4.0).
AGREEMENT_LINES = 50
AGREEMENT_CHARS = (5150, 5250)   # whole file, CRLF line ends included

AGREEMENT = """\
GEBRUIKSOVEREENKOMST VOOR DE SOFTWARE VAN DUKAVO
Vrije software - in gewone woorden uitgelegd voor ouders en leerkrachten.

1. Waarover gaat deze overeenkomst ?
Deze tekst zegt wat je mag doen met de software van DUKAVO, of je ze nu van de websites van DUKAVO haalt of installeert vanuit je Linux-distributie, en hoe je de e-mailadressen van DUKAVO gebruikt.
DUKAVO maakt educatieve software: kleine programma's waarmee kinderen spelenderwijs leren, thuis of op school. In deze tekst noemen we DUKAVO "de maker". Wie de software downloadt, installeert of gebruikt, noemen we "de gebruiker".
Deze overeenkomst geldt voor dit programma en ook voor latere versies ervan.

2. Vrij gebruiken
Je mag de software gratis gebruiken, zo vaak en zo lang als je wil en voor elk doel: alleen of samen met anderen, thuis, in de klas, in een speel-o-theek of elders. Je hoeft niemand iets te vragen of te betalen, en er zit geen reclame of verborgen kost in. Dat geldt ook voor scholen, verenigingen en bedrijven.

3. Wie is de eigenaar, en wat mag je kopiëren ?
De maker heeft de software gemaakt en houdt het auteursrecht. Maar hij geeft iedereen vrije licenties. Het programma valt onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later). De tekeningen, de geluiden, de muziek en de teksten vallen onder Creative Commons Naamsvermelding-GelijkDelen 4.0 Internationaal (CC BY-SA 4.0).
Daardoor mag je de software vrij kopiëren en doorgeven: aan familie, aan vrienden, aan andere ouders of aan de hele school. Geef de licenties mee en laat de naam van de maker staan.
Je mag ook een tekening van een wagen op een werkblad zetten of een liedje in de klas laten horen, als je erbij zegt dat het van DUKAVO komt en onder CC BY-SA 4.0 valt.

4. Doorgeven en verspreiden
Je mag de software verspreiden, bijvoorbeeld op een website, op een USB-stick of in een verzameling van programma's, en je mag er zelfs geld voor vragen, bijvoorbeeld voor de USB-stick of voor je werk.
Wie de software van jou krijgt, krijgt dezelfde vrijheden als jij. Je mag er geen extra voorwaarden aan verbinden, en je geeft de broncode mee of zegt waar die te vinden is. Zo blijft de software vrij voor iedereen.

5. Geen aansprakelijkheid en geen waarborg
De maker werkt met veel zorg, maar geeft op de software geen enkele waarborg. Hij belooft niet dat ze zonder fouten werkt of dat ze geschikt is voor een bepaald doel. De software, met haar tekeningen, geluiden en muziek, wordt geleverd zoals ze is.
De maker is niet aansprakelijk voor schade door het downloaden, installeren of gebruiken van de software, of doordat ze niet gebruikt kan worden, zoals verlies van gegevens, verloren werktijd of schade aan een computer.
Je gebruikt de software dus op eigen risico.

6. Aanpassen en vertalen
Je mag de software aanpassen of vertalen: eigen tekeningen in de map Beeld zetten, de helptekst in een andere taal schrijven of het programma zelf veranderen.
Een tekening, geluid of liedje vervang je door een ander bestand met dezelfde naam in de map Beeld of Geluid. Zo kan een leerkracht het spel laten aansluiten bij een thema in de klas.
Geef je een aangepaste versie door, dan valt ze onder dezelfde licenties, zeg je wat je veranderd hebt en geef je de broncode mee. Stel ze niet voor als een versie die door de maker gemaakt of nagekeken is: geef ze liever een eigen naam.

7. De computers waarop de software werkt
Je mag de software op zoveel computers installeren als je wil: thuis, op een laptop of op alle computers van een school.
De software is gemaakt voor gewone computers met een scherm en een muis of een aanraakscherm, en voor kinderen vanaf ongeveer vier jaar.
De maker garandeert niet dat ze op elke computer, met elk besturingssysteem of op elk scherm goed werkt. Probeer ze gerust eerst uit voor je ze op veel computers zet.

8. De e-mailadressen van de maker
De e-mailadressen van de maker zijn er voor persoonlijke berichten: een vraag, een idee of het melden van een fout. We lezen ze graag en antwoorden zo snel als we kunnen.
Gebruik ze niet voor reclame, kettingbrieven of spam, en zet ze niet op lijsten. Stuur geen bestanden met virussen of andere schadelijke inhoud.
De maker mag berichten die deze regels niet volgen zonder antwoord verwijderen.

9. Moet je iets aanvaarden ?
Om de software te gebruiken hoef je niets te ondertekenen of te aanvaarden. Wie ze aan anderen doorgeeft, al dan niet aangepast, aanvaardt daarmee de licenties: alleen zij geven je dat recht.
Wie de licenties niet wil volgen, mag de software nog altijd gebruiken en voor zichzelf aanpassen, maar niet aan anderen doorgeven.

10. Welke tekst geldt er ?
Deze overeenkomst is een samenvatting. Wat echt geldt, zijn de licenties zelf. Hun volledige teksten zitten bij de broncode, in de map LICENSES, en staan op www.gnu.org/licenses/gpl-3.0.html en op creativecommons.org/licenses/by-sa/4.0/deed.nl. Zeggen deze samenvatting en de licenties iets anders, dan gelden de licenties.
Vragen over deze overeenkomst of over de licenties ? Stuur gerust een bericht naar de maker.

Bedankt dat je onze software gebruikt. Veel leerplezier !
DUKAVO - educatieve software - www.dukavo.be
"""

# The same agreement in French, German and English: the same paragraphs and
# headings, line for line, in each language's own legal register.
AGREEMENT_FR = """\
CONTRAT D'UTILISATION DES LOGICIELS DE DUKAVO
Logiciel libre - expliqué simplement pour les parents et les enseignants.

1. Sur quoi porte ce contrat ?
Ce texte indique ce que vous pouvez faire avec les logiciels de DUKAVO, que vous les téléchargiez sur les sites web de DUKAVO ou que vous les installiez depuis votre distribution Linux, et comment utiliser les adresses électroniques de DUKAVO.
DUKAVO crée des logiciels éducatifs : de petits programmes grâce auxquels les enfants apprennent en jouant, à la maison ou à l'école. Dans ce texte, DUKAVO est appelé « l'auteur ». Toute personne qui télécharge, installe ou utilise les logiciels est appelée « l'utilisateur ».
Ce contrat s'applique à ce programme ainsi qu'à ses versions ultérieures.

2. Libre utilisation
Vous pouvez utiliser le logiciel gratuitement, aussi souvent et aussi longtemps que vous le souhaitez et à toutes fins : seul ou avec d'autres, à la maison, en classe, dans une ludothèque ou ailleurs. Vous n'avez rien à demander ni à payer à personne, et le logiciel ne contient ni publicité ni frais cachés. Il en va de même pour les écoles, les associations et les entreprises.

3. À qui appartient le logiciel, et que pouvez-vous copier ?
L'auteur a créé le logiciel et en conserve le droit d'auteur. Mais il accorde à chacun des licences libres. Le programme est distribué sous la licence publique générale GNU (GNU General Public License), version 3 ou ultérieure (GPL-3.0-or-later). Les dessins, les sons, la musique et les textes sont distribués sous la licence Creative Commons Attribution - Partage dans les Mêmes Conditions 4.0 International (CC BY-SA 4.0).
Vous pouvez donc copier et transmettre librement le logiciel : à votre famille, à vos amis, à d'autres parents ou à toute l'école. Joignez-y les licences et laissez le nom de l'auteur.
Vous pouvez aussi reproduire le dessin d'un wagon sur une fiche d'exercices ou faire écouter un air en classe, à condition d'indiquer qu'il provient de DUKAVO et qu'il est distribué sous CC BY-SA 4.0.

4. Transmission et distribution
Vous pouvez distribuer le logiciel, par exemple sur un site web, sur une clé USB ou dans une collection de programmes, et vous pouvez même le faire payer, par exemple pour la clé USB ou pour votre travail.
Quiconque reçoit le logiciel de votre part reçoit les mêmes libertés que vous. Vous ne pouvez y ajouter aucune condition supplémentaire, et vous fournissez le code source ou indiquez où le trouver. Ainsi, le logiciel reste libre pour tous.

5. Absence de responsabilité et de garantie
L'auteur travaille avec le plus grand soin, mais ne donne aucune garantie sur le logiciel. Il ne promet pas que le logiciel fonctionne sans erreur ni qu'il convienne à un usage particulier. Le logiciel, avec ses dessins, ses sons et sa musique, est fourni tel quel.
L'auteur n'est pas responsable des dommages causés par le téléchargement, l'installation ou l'utilisation du logiciel, ou par l'impossibilité de l'utiliser, tels qu'une perte de données, une perte de temps de travail ou des dommages à un ordinateur.
Vous utilisez donc le logiciel à vos propres risques.

6. Adaptation et traduction
Vous pouvez adapter ou traduire le logiciel : placer vos propres dessins dans le dossier Beeld (images), écrire le texte d'aide dans une autre langue ou modifier le programme lui-même.
Pour remplacer un dessin, un son ou un air, il suffit de placer un autre fichier portant le même nom dans le dossier Beeld (images) ou Geluid (sons). Un enseignant peut ainsi adapter le jeu à un thème abordé en classe.
Si vous transmettez une version adaptée, elle est soumise aux mêmes licences, vous indiquez ce que vous avez modifié et vous fournissez le code source. Ne la présentez pas comme une version réalisée ou vérifiée par l'auteur : donnez-lui plutôt un nom qui lui est propre.

7. Les ordinateurs sur lesquels le logiciel fonctionne
Vous pouvez installer le logiciel sur autant d'ordinateurs que vous le souhaitez : à la maison, sur un ordinateur portable ou sur tous les ordinateurs d'une école.
Le logiciel est conçu pour des ordinateurs ordinaires équipés d'un écran et d'une souris ou d'un écran tactile, et pour des enfants à partir de quatre ans environ.
L'auteur ne garantit pas qu'il fonctionne bien sur tout ordinateur, avec tout système d'exploitation ou sur tout écran. N'hésitez pas à l'essayer d'abord avant de l'installer sur de nombreux ordinateurs.

8. Les adresses électroniques de l'auteur
Les adresses électroniques de l'auteur sont destinées aux messages personnels : une question, une idée ou le signalement d'une erreur. Nous les lisons avec plaisir et répondons aussi vite que possible.
Ne les utilisez pas pour de la publicité, des lettres en chaîne ou du spam, et ne les inscrivez sur aucune liste. N'envoyez pas de fichiers contenant des virus ou tout autre contenu nuisible.
L'auteur peut supprimer sans y répondre les messages qui ne respectent pas ces règles.

9. Devez-vous accepter quelque chose ?
Pour utiliser le logiciel, vous n'avez rien à signer ni à accepter. Quiconque le transmet à d'autres, modifié ou non, accepte par là même les licences : elles seules vous en donnent le droit.
Quiconque ne souhaite pas respecter les licences peut toujours utiliser le logiciel et l'adapter pour son propre usage, mais pas le transmettre à d'autres.

10. Quel texte fait foi ?
Ce contrat est un résumé. Seules les licences elles-mêmes font foi. Leurs textes complets accompagnent le code source, dans le dossier LICENSES, et figurent sur www.gnu.org/licenses/gpl-3.0.html et sur creativecommons.org/licenses/by-sa/4.0/deed.fr. En cas de différence entre ce résumé et les licences, ce sont les licences qui s'appliquent.
Des questions sur ce contrat ou sur les licences ? N'hésitez pas à écrire à l'auteur.

Merci d'utiliser nos logiciels. Bon apprentissage !
DUKAVO - logiciels éducatifs - www.dukavo.be
"""

AGREEMENT_DE = """\
NUTZUNGSVEREINBARUNG FÜR DIE SOFTWARE VON DUKAVO
Freie Software - in einfachen Worten erklärt für Eltern und Lehrkräfte.

1. Worum geht es in dieser Vereinbarung?
Dieser Text sagt, was Sie mit der Software von DUKAVO tun dürfen, ob Sie sie von den Websites von DUKAVO herunterladen oder aus Ihrer Linux-Distribution installieren, und wie Sie die E-Mail-Adressen von DUKAVO verwenden.
DUKAVO entwickelt Lernsoftware: kleine Programme, mit denen Kinder spielerisch lernen, zu Hause oder in der Schule. In diesem Text nennen wir DUKAVO „den Urheber“. Wer die Software herunterlädt, installiert oder benutzt, nennen wir „den Benutzer“.
Diese Vereinbarung gilt für dieses Programm und auch für seine späteren Versionen.

2. Freie Nutzung
Sie dürfen die Software kostenlos benutzen, so oft und so lange Sie wollen und für jeden Zweck: allein oder mit anderen, zu Hause, im Unterricht, in einer Spielothek oder anderswo. Sie müssen niemanden fragen und niemandem etwas bezahlen, und es gibt weder Werbung noch versteckte Kosten. Das gilt auch für Schulen, Vereine und Unternehmen.

3. Wem gehört die Software, und was dürfen Sie kopieren?
Der Urheber hat die Software geschaffen und behält das Urheberrecht. Er gibt aber allen freie Lizenzen. Das Programm steht unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Die Zeichnungen, die Geräusche, die Musik und die Texte stehen unter Creative Commons Namensnennung - Weitergabe unter gleichen Bedingungen 4.0 International (CC BY-SA 4.0).
Deshalb dürfen Sie die Software frei kopieren und weitergeben: an die Familie, an Freunde, an andere Eltern oder an die ganze Schule. Geben Sie die Lizenzen mit und lassen Sie den Namen des Urhebers stehen.
Sie dürfen auch die Zeichnung eines Wagens auf ein Arbeitsblatt setzen oder ein Lied im Unterricht vorspielen, wenn Sie dazu angeben, dass es von DUKAVO stammt und unter CC BY-SA 4.0 steht.

4. Weitergeben und verbreiten
Sie dürfen die Software verbreiten, zum Beispiel auf einer Website, auf einem USB-Stick oder in einer Programmsammlung, und Sie dürfen dafür sogar Geld verlangen, zum Beispiel für den USB-Stick oder für Ihre Arbeit.
Wer die Software von Ihnen erhält, bekommt dieselben Freiheiten wie Sie. Sie dürfen keine zusätzlichen Bedingungen daran knüpfen, und Sie geben den Quellcode mit oder sagen, wo er zu finden ist. So bleibt die Software für alle frei.

5. Keine Haftung und keine Gewährleistung
Der Urheber arbeitet mit großer Sorgfalt, übernimmt für die Software aber keinerlei Gewährleistung. Er verspricht nicht, dass sie fehlerfrei funktioniert oder für einen bestimmten Zweck geeignet ist. Die Software wird mit ihren Zeichnungen, Geräuschen und ihrer Musik so geliefert, wie sie ist.
Der Urheber haftet nicht für Schäden, die durch das Herunterladen, Installieren oder Benutzen der Software entstehen oder dadurch, dass sie nicht benutzt werden kann, etwa Datenverlust, verlorene Arbeitszeit oder Schäden an einem Computer.
Sie benutzen die Software also auf eigenes Risiko.

6. Anpassen und übersetzen
Sie dürfen die Software anpassen oder übersetzen: eigene Zeichnungen in den Ordner Beeld (Bilder) legen, den Hilfetext in einer anderen Sprache schreiben oder das Programm selbst ändern.
Eine Zeichnung, ein Geräusch oder ein Lied ersetzen Sie durch eine andere Datei mit demselben Namen im Ordner Beeld (Bilder) oder Geluid (Töne). So kann eine Lehrkraft das Spiel an ein Thema aus dem Unterricht anpassen.
Geben Sie eine angepasste Fassung weiter, dann steht sie unter denselben Lizenzen, Sie geben an, was Sie geändert haben, und Sie geben den Quellcode mit. Stellen Sie sie nicht als eine Fassung dar, die vom Urheber stammt oder von ihm geprüft wurde: Geben Sie ihr lieber einen eigenen Namen.

7. Die Computer, auf denen die Software läuft
Sie dürfen die Software auf so vielen Computern installieren, wie Sie wollen: zu Hause, auf einem Laptop oder auf allen Computern einer Schule.
Die Software ist für gewöhnliche Computer mit einem Bildschirm und einer Maus oder einem Touchscreen gemacht, und für Kinder ab etwa vier Jahren.
Der Urheber garantiert nicht, dass sie auf jedem Computer, mit jedem Betriebssystem oder auf jedem Bildschirm gut läuft. Probieren Sie sie ruhig erst aus, bevor Sie sie auf viele Computer aufspielen.

8. Die E-Mail-Adressen des Urhebers
Die E-Mail-Adressen des Urhebers sind für persönliche Nachrichten da: eine Frage, eine Idee oder die Meldung eines Fehlers. Wir lesen sie gern und antworten so schnell wir können.
Verwenden Sie sie nicht für Werbung, Kettenbriefe oder Spam, und tragen Sie sie nicht in Listen ein. Schicken Sie keine Dateien mit Viren oder anderen schädlichen Inhalten.
Der Urheber darf Nachrichten, die sich nicht an diese Regeln halten, ohne Antwort löschen.

9. Müssen Sie etwas annehmen?
Um die Software zu benutzen, müssen Sie nichts unterschreiben oder annehmen. Wer sie an andere weitergibt, ob angepasst oder nicht, nimmt damit die Lizenzen an: Nur sie geben Ihnen dieses Recht.
Wer sich nicht an die Lizenzen halten will, darf die Software trotzdem benutzen und für sich selbst anpassen, aber nicht an andere weitergeben.

10. Welcher Text gilt?
Diese Vereinbarung ist eine Zusammenfassung. Was wirklich gilt, sind die Lizenzen selbst. Ihre vollständigen Texte liegen dem Quellcode im Ordner LICENSES bei und stehen auf www.gnu.org/licenses/gpl-3.0.html und auf creativecommons.org/licenses/by-sa/4.0/deed.de. Sagen diese Zusammenfassung und die Lizenzen etwas anderes, dann gelten die Lizenzen.
Fragen zu dieser Vereinbarung oder zu den Lizenzen? Schreiben Sie dem Urheber gern eine Nachricht.

Danke, dass Sie unsere Software benutzen. Viel Freude beim Lernen!
DUKAVO - Lernsoftware - www.dukavo.be
"""

AGREEMENT_EN = """\
TERMS OF USE FOR DUKAVO'S SOFTWARE
Free software - explained in plain words for parents and teachers.

1. What are these terms about?
This text says what you may do with DUKAVO's software, whether you download it from DUKAVO's websites or install it from your Linux distribution, and how you may use DUKAVO's e-mail addresses.
DUKAVO makes educational software: small programs with which children learn through play, at home or at school. In this text we call DUKAVO "the author". Anyone who downloads, installs or uses the software we call "the user".
These terms apply to this program and also to its later versions.

2. Free to use
You may use the software free of charge, as often and for as long as you like and for any purpose: alone or with others, at home, in the classroom, in a toy library or anywhere else. You need not ask anyone's permission or pay anyone, and there is no advertising and no hidden cost. This also applies to schools, clubs and companies.

3. Who owns the software, and what may you copy?
The author made the software and keeps the copyright, but gives everyone free licences. The program is covered by the GNU General Public License, version 3 or later (GPL-3.0-or-later). The drawings, the sounds, the music and the texts are covered by Creative Commons Attribution-ShareAlike 4.0 International (CC BY-SA 4.0).
So you may freely copy the software and pass it on: to your family, to friends, to other parents or to the whole school. Include the licences and leave the author's name in place.
You may also put a drawing of a wagon on a worksheet or play a tune in class, as long as you say that it comes from DUKAVO and is covered by CC BY-SA 4.0.

4. Passing on and distributing
You may distribute the software, for example on a website, on a USB stick or in a collection of programs, and you may even charge for it, for example for the USB stick or for your work.
Whoever receives the software from you receives the same freedoms as you. You may not add any further conditions, and you include the source code or say where it can be found. That way the software stays free for everyone.

5. No liability and no warranty
The author works with great care, but gives no warranty of any kind for the software. The author does not promise that it works without errors or that it is fit for a particular purpose. The software, with its drawings, sounds and music, is provided as is.
The author is not liable for any damage caused by downloading, installing or using the software, or by being unable to use it, such as loss of data, lost working time or damage to a computer.
You therefore use the software at your own risk.

6. Adapting and translating
You may adapt or translate the software: put your own drawings in the Beeld (pictures) folder, write the help text in another language or change the program itself.
To replace a drawing, a sound or a tune, put another file with the same name in the Beeld (pictures) or Geluid (sounds) folder. That way a teacher can fit the game to a topic the class is working on.
If you pass on an adapted version, it is covered by the same licences, you state what you have changed and you include the source code. Do not present it as a version made or checked by the author: give it a name of its own instead.

7. The computers the software runs on
You may install the software on as many computers as you like: at home, on a laptop or on every computer in a school.
The software is made for ordinary computers with a screen and a mouse or a touch screen, and for children from about four years old.
The author does not guarantee that it works well on every computer, with every operating system or on every screen. Feel free to try it out first before you put it on many computers.

8. The author's e-mail addresses
The author's e-mail addresses are there for personal messages: a question, an idea or a report of a bug. We are glad to read them and answer as quickly as we can.
Do not use them for advertising, chain letters or spam, and do not put them on any lists. Do not send files containing viruses or other harmful content.
The author may delete messages that do not follow these rules without replying.

9. Do you have to accept anything?
To use the software you need not sign or accept anything. Whoever passes it on to others, adapted or not, thereby accepts the licences: only they give you that right.
Whoever does not wish to follow the licences may still use the software and adapt it for their own use, but may not pass it on to others.

10. Which text applies?
These terms are a summary. What really applies are the licences themselves. Their full texts come with the source code, in the LICENSES folder, and can be found at www.gnu.org/licenses/gpl-3.0.html and creativecommons.org/licenses/by-sa/4.0/deed.en. Where this summary and the licences differ, the licences apply.
Questions about these terms or the licences? Feel free to send the author a message.

Thank you for using our software. Enjoy learning!
DUKAVO - educational software - www.dukavo.be
"""

# The translations are not held to AGREEMENT_CHARS, only to this share of the
# Dutch size (whole file), so that no paragraph goes missing or is doubled.
AGREEMENT_SHARE = (0.6, 1.6)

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
DESKTOP = """\
[Desktop Entry]
Type=Application
Name=Wagonella
Name[nl]=Wagonella
GenericName=Memory Game
GenericName[nl]=Geheugenspel
GenericName[fr]=Jeu de mémoire
GenericName[de]=Gedächtnisspiel
Comment=Memory game with little trains for young children
Comment[nl]=Geheugenspel met treintjes voor kleine kinderen
Comment[fr]=Jeu de mémoire avec des petits trains pour les jeunes enfants
Comment[de]=Gedächtnisspiel mit Zügen für kleine Kinder
Exec=wagonella
Icon=wagonella
Terminal=false
Categories=Education;Game;KidsGame;
Keywords=memory;train;wagon;engine;children;kids;
Keywords[nl]=geheugen;trein;wagen;wagon;kinderen;kleuters;
Keywords[fr]=mémoire;train;petit train;wagon;locomotive;enfants;maternelle;
Keywords[de]=Gedächtnis;Gedächtnisspiel;Zug;Wagen;Lok;Kinder;Kindergarten;
StartupNotify=true
Actions=Voortgang;

[Desktop Action Voortgang]
Name=Progress
Name[nl]=Voortgang
Name[fr]=Suivi des progrès
Name[de]=Fortschritt
Exec=wagonella --voortgang
"""

# CMake fills in the version and release date at configure time.
METAINFO = f"""\
<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>{APP_ID}</id>
  <metadata_license>CC0-1.0</metadata_license>
  <project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>

  <name>Wagonella</name>
  <summary>Memory game with little trains for young children</summary>
  <summary xml:lang="nl">Geheugenspel met treintjes voor kleine kinderen</summary>
  <summary xml:lang="fr">Jeu de mémoire avec des petits trains pour les jeunes enfants</summary>
  <summary xml:lang="de">Gedächtnisspiel mit Zügen für kleine Kinder</summary>

  <description>
    <p>
      Wagonella is a friendly memory game for children from about four years old.
      An engine pulls in with four wagons. The child looks at the train for nine
      seconds, then the wagons disappear and the child drags the right wagons back
      into the empty places, with the mouse or a finger.
    </p>
    <p xml:lang="nl">
      Wagonella is een vriendelijk geheugenspel voor kinderen vanaf ongeveer vier jaar.
      Een locomotief rijdt binnen met vier wagens. Het kind bekijkt de trein negen
      seconden, dan verdwijnen de wagens en sleept het kind de juiste wagens terug
      naar de lege plaatsen, met de muis of met een vinger.
    </p>
    <p xml:lang="fr">
      Wagonella est un jeu de mémoire tout doux pour les enfants à partir de quatre ans
      environ. Une locomotive arrive avec quatre wagons. L’enfant regarde le petit train
      pendant neuf secondes, puis les wagons disparaissent et l’enfant fait glisser les
      bons wagons jusqu’aux places vides, avec la souris ou avec le doigt.
    </p>
    <p xml:lang="de">
      Wagonella ist ein freundliches Gedächtnisspiel für Kinder ab etwa vier Jahren.
      Eine Lok fährt mit vier Wagen ein. Das Kind schaut sich den Zug neun Sekunden
      lang an, dann verschwinden die Wagen, und das Kind zieht die richtigen Wagen
      mit der Maus oder mit dem Finger zurück auf die leeren Plätze.
    </p>
    <p>
      Every wagon in the right place earns a point. For older children the train can
      have six wagons. Cheerful music, gentle sounds and a top ten of high scores keep
      the game fun. It speaks Dutch, French, German and English, shows its texts and
      reads them aloud, and follows the language of the desktop.
    </p>
    <p xml:lang="nl">
      Elke wagen op de juiste plaats levert een punt op. Voor oudere kinderen kan de
      trein zes wagens hebben. Vrolijke muziek, zachte geluiden en een lijst met de
      tien hoogste scores maken het spel leuk. Het spreekt Nederlands, Frans, Duits en
      Engels, toont zijn teksten en leest ze voor, en volgt de taal van de computer.
    </p>
    <p xml:lang="fr">
      Chaque wagon à la bonne place rapporte un point. Pour les plus grands, le petit
      train peut avoir six wagons. Une musique joyeuse, des sons doux et un top 10 des
      meilleurs scores rendent le jeu amusant. Il parle néerlandais, français, allemand
      et anglais, affiche ses textes et les lit à voix haute, et suit la langue de
      l’ordinateur.
    </p>
    <p xml:lang="de">
      Für jeden Wagen am richtigen Platz gibt es einen Punkt. Für größere Kinder kann
      der Zug sechs Wagen haben. Fröhliche Musik, sanfte Geräusche und eine Top 10 der
      besten Punktzahlen machen das Spiel lustig. Es spricht Niederländisch,
      Französisch, Deutsch und Englisch, zeigt seine Texte, liest sie vor und folgt der
      Sprache des Computers.
    </p>
    <p>
      With "groeit mee" (growing) the train starts with three wagons and gets one more
      after three right trains in a row, one less after two wrong ones; the game says
      so. Each child chooses a wagon as its own picture and taps it to sign in. After a
      wrong train "nog eens" (again) shows the same train once more, as practice
      without points. The game can be played with the arrow keys and the space bar,
      and with one switch: with "vanzelf" (by itself) a ring goes over the wagons and
      the switch chooses.
    </p>
    <p xml:lang="nl">
      Bij "groeit mee" begint de trein met drie wagens; na drie goede treinen na elkaar
      komt er een wagen bij, na twee foute gaat er een af, en het spel zegt het. Elk
      kind kiest een wagen als eigen plaatje en tikt erop om te beginnen. Na een foute
      trein toont "nog eens" dezelfde trein nog een keer, om te oefenen, zonder punten.
      Het spel kan met de pijltjes en de spatiebalk gespeeld worden, en met één
      schakelaar: bij "vanzelf" loopt een ring over de wagens en kiest de schakelaar.
    </p>
    <p xml:lang="fr">
      Avec «\u202fil grandit\u202f», le petit train commence avec trois wagons ; après trois
      trains justes de suite, un wagon s’ajoute, après deux faux, un wagon s’en va, et
      le jeu le dit. Chaque enfant choisit un wagon comme image à lui et le touche pour
      commencer. Après un train faux, «\u202fencore\u202f» montre le même petit train une fois de
      plus, pour s’exercer, sans points. On peut jouer avec les flèches et la barre
      d’espace, et avec un seul contacteur : avec «\u202ftout seul\u202f», un cercle passe sur
      les wagons et le contacteur choisit.
    </p>
    <p xml:lang="de">
      Bei „wächst mit“ beginnt der Zug mit drei Wagen; nach drei richtigen Zügen
      hintereinander kommt ein Wagen dazu, nach zwei falschen geht einer weg, und das
      Spiel sagt es. Jedes Kind wählt einen Wagen als eigenes Bild und tippt darauf, um
      anzufangen. Nach einem falschen Zug zeigt „nochmal“ denselben Zug noch einmal,
      zum Üben, ohne Punkte. Man kann mit den Pfeiltasten und der Leertaste spielen und
      mit einem einzigen Taster: Bei „von selbst“ läuft ein Ring über die Wagen, und der
      Taster wählt.
    </p>
    <p>
      Parents and teachers follow each child on the progress page, opened from the
      menu entry's second action or with wagonella --voortgang: the percentage of
      wagons placed correctly and the number of rounds per day, the latest games, and
      the whole history to save as a CSV file for a spreadsheet.
    </p>
    <p xml:lang="nl">
      Ouders en leerkrachten volgen elk kind op de pagina Voortgang, te openen met de
      tweede actie van het menu-item of met wagonella --voortgang: hoeveel wagens juist
      waren en hoeveel oefeningen er per dag gemaakt werden, de laatste spelletjes, en
      de hele geschiedenis om als CSV-bestand in een rekenblad te bewaren.
    </p>
    <p xml:lang="fr">
      Les parents et les enseignants suivent chaque enfant sur la page Suivi des
      progrès, ouverte par la deuxième action de l’entrée du menu ou avec
      wagonella --voortgang\u202f: la part de wagons bien placés et le nombre d’exercices
      par jour, les dernières parties, et tout l’historique à enregistrer en fichier
      CSV pour un tableur.
    </p>
    <p xml:lang="de">
      Eltern und Lehrkräfte verfolgen jedes Kind auf der Seite Fortschritt, die sich
      über die zweite Aktion des Menüeintrags oder mit wagonella --voortgang öffnet:
      der Anteil der richtig platzierten Wagen und die Zahl der Übungen pro Tag, die
      letzten Spiele und der ganze Spielverlauf zum Speichern als CSV-Datei für eine
      Tabellenkalkulation.
    </p>
  </description>

  <languages>
    <lang>nl</lang>
    <lang>fr</lang>
    <lang>de</lang>
    <lang>en</lang>
  </languages>

  <launchable type="desktop-id">{APP_ID}.desktop</launchable>
  <provides>
    <binary>wagonella</binary>
    <id>be.dukavo.Wagonella</id>
  </provides>

  <content_rating type="oars-1.1"/>

  <screenshots>
    <screenshot type="default">
      <caption>A train with four wagons to remember</caption>
      <caption xml:lang="nl">Een trein met vier wagens om te onthouden</caption>
      <caption xml:lang="fr">Un petit train avec quatre wagons à retenir</caption>
      <caption xml:lang="de">Ein Zug mit vier Wagen zum Merken</caption>
      <image>https://www.dukavo.be/wagonella/schermafdruk1.png</image>
    </screenshot>
    <screenshot>
      <caption>Dragging the wagons into the empty places</caption>
      <caption xml:lang="nl">De wagens naar de lege plaatsen slepen</caption>
      <caption xml:lang="fr">Faire glisser les wagons jusqu’aux places vides</caption>
      <caption xml:lang="de">Die Wagen auf die leeren Plätze ziehen</caption>
      <image>https://www.dukavo.be/wagonella/schermafdruk2.png</image>
    </screenshot>
  </screenshots>

  <url type="homepage">https://www.dukavo.be</url>

  <developer id="be.dukavo">
    <name>DUKAVO</name>
  </developer>
  <developer_name>DUKAVO</developer_name>

  <releases>
    <release version="@PROJECT_VERSION@" date="@WAGONELLA_RELEASE_DATE@"/>
  </releases>

  <categories>
    <category>Education</category>
    <category>Game</category>
    <category>KidsGame</category>
  </categories>

  <keywords>
    <keyword>memory</keyword>
    <keyword>train</keyword>
    <keyword>wagon</keyword>
    <keyword>children</keyword>
    <keyword xml:lang="nl">geheugen</keyword>
    <keyword xml:lang="nl">trein</keyword>
    <keyword xml:lang="nl">wagen</keyword>
    <keyword xml:lang="nl">kinderen</keyword>
    <keyword xml:lang="nl">kleuters</keyword>
    <keyword xml:lang="fr">mémoire</keyword>
    <keyword xml:lang="fr">petit train</keyword>
    <keyword xml:lang="fr">wagon</keyword>
    <keyword xml:lang="fr">enfants</keyword>
    <keyword xml:lang="fr">maternelle</keyword>
    <keyword xml:lang="de">Gedächtnis</keyword>
    <keyword xml:lang="de">Zug</keyword>
    <keyword xml:lang="de">Wagen</keyword>
    <keyword xml:lang="de">Kinder</keyword>
    <keyword xml:lang="de">Kindergarten</keyword>
  </keywords>

  <supports>
    <control>pointing</control>
    <control>keyboard</control>
    <control>touch</control>
  </supports>
</component>
"""


# ---------------------------------------------------------------------------
def french_spacing(text: str, space: str) -> str:
    """French sets a no-break space before ? ! : ; and inside « », so that no line breaks
    there. The texts above are written with ordinary spaces; Windows-1252 files take the
    no-break space U+00A0, UTF-8 files the narrow one U+202F."""
    text = re.sub(r" ([?!:;»])", space + r"\1", text)
    return text.replace("« ", "«" + space)


def in_writing(text: str, lang: str, space: str = "\u00a0") -> str:
    return french_spacing(text, space) if lang == "fr" else text


def crlf(text: str) -> str:
    assert "\r" not in text
    assert text.endswith("\n")
    return text.replace("\n", "\r\n")


OUT = ROOT  # --out DIR writes the same files under DIR (the tests compare them)


def write(rel: str, data: bytes) -> None:
    path = OUT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    print(f"{rel}: {len(data)} bytes")


def check_crlf(data: bytes, encoding: str) -> list:
    text = data.decode(encoding)
    assert text.endswith("\r\n"), "last line must end in CRLF"
    assert "\r" not in text.replace("\r\n", ""), "stray CR"
    assert "\n" not in text.replace("\r\n", ""), "bare LF"
    return text[:-2].split("\r\n")


# "" is Dutch: its files carry no language in their name.
HELPS = {"": HELP, "fr": HELP_FR, "de": HELP_DE, "en": HELP_EN}
AGREEMENTS = {"": AGREEMENT, "fr": AGREEMENT_FR, "de": AGREEMENT_DE, "en": AGREEMENT_EN}


def in_language(rel: str, lang: str) -> str:
    """data/Data/Help.txt -> data/Data/Help.fr.txt"""
    if not lang:
        return rel
    stem, dot, ext = rel.rpartition(".")
    return f"{stem}.{lang}{dot}{ext}"


def paragraph_mark(line: str) -> str:
    """What a translated line keeps of its Dutch one: blank, or the heading's number."""
    if not line:
        return "blank"
    first = line.split(" ", 1)[0]
    return first if first[:-1].isdigit() and first.endswith(".") else "text"


def write_help(lang: str) -> None:
    help_bytes = crlf(in_writing(HELPS[lang], lang)).encode("cp1252")
    lines = check_crlf(help_bytes, "cp1252")
    assert 40 <= len(lines) <= 120, (lang, len(lines))
    for line in lines:
        assert len(line) <= HELP_MAX_LINE, f"help line too long: {line!r}"
    for word in (in_writing(w, lang) for w in HELP_WORDS[lang]):
        assert any(word in line for line in lines), f"help ({lang}) lacks {word!r}"
    rel = in_language("data/Data/Help.txt", lang)
    write(rel, help_bytes)
    print(f"  {len(lines)} lines, longest {max(map(len, lines))} chars")


def write_agreement(lang: str) -> None:
    agr_bytes = crlf(in_writing(AGREEMENTS[lang], lang)).encode("cp1252")
    lines = check_crlf(agr_bytes, "cp1252")
    assert len(lines) == AGREEMENT_LINES, (lang, len(lines))
    text_chars = sum(map(len, lines))
    file_chars = len(agr_bytes.decode("cp1252"))
    if lang:
        dutch = crlf(AGREEMENT).split("\r\n")
        marks = [(paragraph_mark(a), paragraph_mark(b)) for a, b in zip(dutch, lines)]
        for i, (nl, there) in enumerate(marks):
            assert nl == there, f"agreement ({lang}) line {i + 1}: {there}, Dutch {nl}"
        lo, hi = (share * len(crlf(AGREEMENT)) for share in AGREEMENT_SHARE)
    else:
        lo, hi = AGREEMENT_CHARS
    assert lo <= file_chars <= hi, (lang, file_chars)
    write(in_language("resources/gebruiksovereenkomst.txt", lang), agr_bytes)
    print(f"  {len(lines)} lines, {text_chars} chars of text, "
          f"{file_chars} chars with line ends")


def main() -> None:
    for lang in HELPS:
        write_help(lang)
    for lang in AGREEMENTS:
        write_agreement(lang)

    # Empty score table
    score_bytes = crlf(SCORES).encode("cp1252")
    lines = check_crlf(score_bytes, "cp1252")
    assert lines == ['"",0,0'] * 10
    write("data/Data/scores1.dat", score_bytes)

    # About-screen settings
    write("data/Data/instellingen.ini", INSTELLINGEN.encode("utf-8"))

    # Packaging
    write(f"packaging/{APP_ID}.desktop", DESKTOP.encode("utf-8"))
    write(f"packaging/{APP_ID}.metainfo.xml.in", METAINFO.encode("utf-8"))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--out"]:
        OUT = Path(sys.argv[2])
    main()
