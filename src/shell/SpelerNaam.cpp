// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SpelerNaam.h"

#include "shell/Taal.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace SpelerNaam {
QString schoon(const QString& getypt)
{
    const QString naam = getypt.trimmed();
    //: The name of a child who typed none: in the farewell ("Bedankt, vriendje.") and the
    //: top ten. A word for girls and boys alike, at most 15 characters.
    return naam.isEmpty() ? QCoreApplication::translate("SpelerNaam", "vriendje") : naam;
}

QString sleutel(const QString& naam)
{
    // The nameless child is one child whatever language the game spoke when it played.
    static const QStringList naamloos = [] {
        QStringList woorden;
        for (const QString& w : taal::inElkeTaal("SpelerNaam", "vriendje"))
            woorden << w.toCaseFolded();
        return woorden;
    }();
    const QString sleutel = schoon(naam).toCaseFolded();
    return naamloos.contains(sleutel) ? QStringLiteral("vriendje") : sleutel;
}

bool zelfdeKind(const QString& a, const QString& b)
{
    return sleutel(a) == sleutel(b);
}

int tekens(const QString& tekst)
{
    int n = 0;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    while (grenzen.toNextBoundary() > 0)
        ++n;
    return n;
}

QString kort(const QString& tekst, int max)
{
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    for (int n = 0; n < max; ++n)
        if (grenzen.toNextBoundary() < 0)
            return tekst;
    return tekst.left(grenzen.position());
}

QStringList aanvulling(const QStringList& namen, const QString& getypt)
{
    const QString begin = getypt.trimmed().toCaseFolded();
    if (begin.isEmpty())
        return {};
    QStringList passend;
    QStringList kinderen;
    for (const QString& naam : namen) {
        if (!naam.trimmed().toCaseFolded().startsWith(begin))
            continue;
        passend << naam;
        if (!kinderen.contains(sleutel(naam)))
            kinderen << sleutel(naam);
    }
    return kinderen.size() == 1 || tekens(begin) >= AanvullenNa ? passend : QStringList();
}
}
