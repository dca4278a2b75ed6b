// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Instellingen.h"

#include <QDateTime>
#include <utility>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// A wagon count that grows with the child: the rule, and where each child's count is kept.
namespace groei {
constexpr int Begin = 3;    ///< a child new to the game
constexpr int Minst = 2;
constexpr int Meest = 6;
constexpr int OmhoogNa = 3; ///< right trains in a row at one count: one wagon more
constexpr int OmlaagNa = 2; ///< wrong trains in a row: one wagon fewer
constexpr int FeestNa = 5;  ///< right trains in a row with a fixed count: a celebration

/// Where a child stands: its count and the trains in a row at it.
struct Stand {
    int wagens = Begin;
    int goedOpRij = 0;
    int foutOpRij = 0;

    /// Adds a train checked at the present count (right when every wagon was); true when the
    /// count went up.
    bool voegToe(bool goed);
    bool operator==(const Stand& o) const
    {
        return wagens == o.wagens && goedOpRij == o.goedOpRij && foutOpRij == o.foutOpRij;
    }
};

/// The count choice a child played last: grow-along, or a fixed 4 or 6.
constexpr int GroeitMee = 0;

/// The pictures a child may choose as its own: the wagons.
constexpr int Beelden = 28;
}

/// Every child's stand, in a small settings file in the user's data: one group per child, by
/// SpelerNaam::sleutel (an empty name is "vriendje"), so one child is one stand however its
/// name is typed. A missing or unreadable file is a class of new children; a stand that
/// cannot be saved is logged and kept in the game's memory.
///
/// Each stand carries the time it was saved. With a class folder, the copies the other
/// computers left there (`*.groei.ini`) are read too, and a child's stand is the one saved
/// last among them and this file: a child finds its count on the next computer.
class GroeiStanden {
public:
    static constexpr const char* FileName = "groei.ini";
    /// How the copies in a class folder end.
    static constexpr const char* KlasSuffix = ".groei.ini";

    /// The most a copy in the class folder holds (a reader takes no larger one).
    static constexpr qint64 MaxKopie = instellingen::MaxGrootte;

    explicit GroeiStanden(QString bestand = standaardBestand());
    /// groei.ini in QStandardPaths::AppDataLocation (needs the application name set first).
    static QString standaardBestand();
    QString bestand() const { return m_bestand; }
    /// Reads the other computers' copies in the class folder `map` too, all but `eigenKopie`
    /// (this computer's own copy there). An empty `map`: none.
    void setKlasMap(const QString& map, const QString& eigenKopie);

    /// The bytes of the file `bestand` for the class folder: the file as it is when it holds no
    /// more than `maxBytes`, else the children saved last that fit (a null array when it cannot
    /// be read).
    static QByteArray kopieVoorKlas(const QString& bestand, qint64 maxBytes);

    /// The child's stand (a new child's when unknown; a count outside 2..6 is brought in).
    groei::Stand stand(const QString& naam) const;
    /// The count choice the child played last: groei::GroeitMee, 4 or 6; -1 when unknown.
    int laatsteKeuze(const QString& naam) const;
    /// Keeps the child's stand and the choice it was played with; false when not on disk.
    bool bewaar(const QString& naam, const groei::Stand& stand, int keuze);

    /// The picture the child chose as its own (0..groei::Beelden-1); -1: none yet.
    int beeld(const QString& naam) const;
    /// Who chose each picture (groei::Beelden names; empty: free), from this file and the class
    /// folder's copies: a picture belongs to its child from the moment it is chosen.
    QStringList eigenaars() const;
    /// Keeps `beeld` as the child's own picture; false when not on disk.
    bool bewaarBeeld(const QString& naam, int beeld);
    /// A child renamed to, or merged into, `naar`: `naar` keeps its own stand and picture where
    /// it has them, and takes those of `van` where it has none. False when not on disk.
    bool verhuis(const QString& van, const QString& naar);

private:
    QString groep(const QString& naam) const;
    /// The child's picture (-1: none) and when it was chosen (invalid: not known).
    std::pair<int, QDateTime> gekozen(const QString& naam) const;
    /// The values to keep for the child: its stand, and `beeld` unless it is -1.
    QVariantMap waarden(const QString& naam, const groei::Stand& stand, int keuze, int beeld) const;
    bool schrijf(const QVariantMap& waarden);
    /// The files that may hold the child, the one with its newest stand first: this one
    /// unless a copy in the class folder holds a newer one.
    QStringList bronnen(const QString& naam) const;
    /// The value of `key` in `file`: this computer's file, or a copy in the class folder,
    /// which is read only as a regular file of its own no larger than MaxKopie.
    QVariant lees(const QString& file, const QString& key, const QVariant& standaard = {}) const;
    QString m_bestand;
    QString m_klasMap;
    QString m_eigenKopie;
    bool m_gemeld = false; ///< a failed save was logged: the next ones are not, until one works
};
