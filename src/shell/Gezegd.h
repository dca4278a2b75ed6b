// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

/// What the game says aloud where a child must act: texts of their own, written for the ear
/// of a child who cannot read (no limits, no keys, no button names; a button is named by its
/// colour or picture), in the game's language.
namespace gezegd {
/// While the name question is open.
QString naamVraag();
/// While the name question is open and shows the known children by their pictures.
QString naamOfBeeld();
/// The name question was answered without a name: it is open once more.
QString zonderNaam();
/// A new child chooses its own picture.
QString kiesBeeld();
/// A tap on a picture another child `naam` chose: it is not free.
QString plaatjeVan(const QString& naam);
/// The child chose picture `naam` as its own.
QString beeldGekozen(const QString& naam);
/// The name is given: the child starts the game with the yellow button.
QString drukStarten();
/// How a child builds the train, by the way it plays.
enum class Speelwijze { Muis, Aanraken, Toetsen, Schakelaar };
/// The pool is shown: how to build the train, said for `wijze`; the mouse's own words are
/// the screen's (`scherm`).
QString bouwen(Speelwijze wijze, const QString& scherm);
/// A grow-along child made enough trains right: the next has a wagon more.
QString wagenErbij();
/// A grow-along child's next train has a wagon less.
QString wagenMinder();
/// `keer` right trains in a row at a fixed count: a celebration.
QString keerJuist(int keer);
/// Every place is filled and the box that says so is open: first its OK, then the yellow
/// button checks the train.
QString treinVol();
/// Every place is filled, no box: the yellow button checks the train.
QString treinVolJuist();
/// The result of a check, short: right, or `juist` wagons right and, when `nogEens`, the round
/// arrow offering the same train again beside OK for the next.
QString uitslag(bool goed, int juist, bool nogEens);
/// The quit question is open: what each of its three buttons does, by its picture.
QString stoppen();
/// Its three buttons as the child points at them: the top ten, stop, play on.
QStringList stopKnoppen();
/// The top ten is shown and the child `naam` stands on it at `plaats` (1..10).
QString plaatsInTop(const QString& naam, int plaats);
/// The about screen is open: a screen for grown-ups.
QString over();
/// The farewell, short enough for its few seconds.
QString afscheid(const QString& naam);
}
