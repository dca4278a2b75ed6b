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
/// A new child chooses its own picture.
QString kiesBeeld();
/// The name is given: the child starts the game with the yellow button.
QString drukStarten();
/// Every place is filled: the yellow button checks the train.
QString treinVol();
/// The quit question is open.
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
