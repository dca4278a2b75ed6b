// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

/// The one rule for a child's name, used wherever a name is asked, kept, shown or compared.
namespace SpelerNaam {
/// The name as kept and shown: the answer without surrounding blanks; an empty (or blank)
/// answer becomes "vriendje".
QString schoon(const QString& getypt);
/// The key under which two names are the same child: the clean name without case
/// ("Emma", " emma " and "EMMA" share one key).
QString sleutel(const QString& naam);
/// Whether two names are the same child.
bool zelfdeKind(const QString& a, const QString& b);
/// The most characters the name question takes.
constexpr int MaxTekens = 15;
/// How many characters `tekst` has as a reader counts them: an emoji, or a letter with its
/// marks, is one.
int tekens(const QString& tekst);
/// The first `max` characters of `tekst`, counted as by `tekens`.
QString kort(const QString& tekst, int max = MaxTekens);
/// The known names to offer while `getypt` is typed: those that begin with it (without case
/// or leading blanks), but only once the letters fit one child alone or are at least
/// `AanvullenNa`: one Enter on a first letter must not put a child on a classmate's history.
QStringList aanvulling(const QStringList& namen, const QString& getypt);
constexpr int AanvullenNa = 3;
}
