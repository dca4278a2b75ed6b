// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/HistoryStore.h"
#include "shell/Groei.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

/// The class folder: a folder the computers of a class share, where each computer and account
/// keeps its own files, which only it writes, each replaced whole (never half-written):
///   <eigen>.geschiedenis.sqlite  a copy of its history;
///   <eigen>.groei.ini            a copy of its grow-along counts (GroeiStanden reads them);
///   <eigen>.namen                the renames, merges and removals made on it, one JSON
///                                object a line, which every computer applies when reading
///                                (unless dated ahead, or set aside by a line of any
///                                computer naming the file and the change's time).
/// `eigen` is the host name and the account, each reduced to letters, digits, '-' and '_'.
///
/// Every other file in the folder is another computer's input: one that is damaged, not a
/// history, too big or from a newer program is left as it is and passed over (lees() says
/// which), and the rest is read.
class KlasMap {
public:
    static constexpr const char* HistorySuffix = ".geschiedenis.sqlite";
    static constexpr const char* GroeiSuffix = GroeiStanden::KlasSuffix;
    static constexpr const char* NamenSuffix = ".namen";
    static constexpr int NamenVersie = 1;
    /// Files over these sizes are passed over.
    static constexpr qint64 MaxHistory = 256 * 1024 * 1024;
    static constexpr qint64 MaxNamen = 1024 * 1024;
    /// The game copies its history after this many checks (and at its start and end).
    static constexpr int KopieNa = 3;

    /// `map` empty: no class folder (nothing is read or written).
    explicit KlasMap(QString map = {}, QString eigen = eigenNaam());
    /// This computer and account: "<host>-<user>", reduced to a safe file name.
    static QString eigenNaam();
    bool aan() const { return !m_map.isEmpty(); }
    QString map() const { return m_map; }
    QString eigen() const { return m_eigen; }
    QString historyCopy() const { return bestand(HistorySuffix); }
    QString groeiCopy() const { return bestand(GroeiSuffix); }
    QString namenFile() const { return bestand(NamenSuffix); }

    /// Replaces this computer's copies of `history` and of the grow-along file `groei` (when
    /// it exists) in the class folder; true when both are there. A history over MaxHistory is
    /// not copied; grow-along counts over GroeiStanden::MaxKopie are cut to the newest that
    /// fit. Failures are logged once until a copy succeeds again.
    bool deel(HistoryStore& history, const QString& groei);

    enum class Soort { Hernoemd, Samengevoegd, Verwijderd, Teruggezet };
    /// A change of names made on one computer: `van` renamed to, merged into, or removed
    /// (`naar` empty); or a change set aside (Teruggezet): the change of the file `bestand`
    /// made at `regel`, which no computer applies any more.
    struct Wijziging {
        Soort soort = Soort::Hernoemd;
        QDateTime tijd; // when it was made (UTC)
        QString van;
        QString naar;
        QString bestand; // read: the name of the file it came from; set aside: the file named
        QDateTime regel; // set aside: the time of the change set aside
    };
    /// Keeps `change` in this computer's list of name changes (replaced whole); false when the
    /// list is not a file of its own or would grow past MaxNamen.
    bool noteer(const Wijziging& change);

    /// Why a file was passed over.
    enum class Reden { Beschadigd, Vreemd, TeGroot, Nieuwer };
    struct Overgeslagen {
        QString bestand; // the file's path
        Reden reden;
    };
    /// Name changes dated later than this after the reader's clock are not applied.
    static constexpr qint64 ToekomstSec = 10 * 60;
    /// The name changes of every computer, as read.
    struct Namen {
        QVector<Wijziging> toegepast;  // applied, in time order
        QVector<Wijziging> toekomst;   // dated in the future: not applied
        QVector<Wijziging> teruggezet; // set aside by a teacher: not applied
        QVector<Overgeslagen> overgeslagen;
    };
    /// Reads every computer's name changes (this one's too), with `nu` as the time now.
    Namen leesNamen(const QDateTime& nu = QDateTime::currentDateTimeUtc()) const;
    /// The computer and account that wrote the file `bestand` ("<host>-<user>").
    static QString schrijver(const QString& bestand);
    /// The other computers' copies of their histories, by file name.
    QStringList kopieen() const { return anderen(HistorySuffix); }

    struct Klas {
        /// Every child's day totals, of this computer's history and the others' copies, with
        /// every computer's name changes applied (as HistoryStore::dayTotals gives them).
        QVector<HistoryDayTotal> totals;
        QVector<Overgeslagen> overgeslagen;
    };
    /// Reads the class folder, with the history in `local` as this computer's (at once, on
    /// the caller's thread; the progress page reads with a KlasLezer).
    Klas lees(const QString& local, const QDateTime& nu = QDateTime::currentDateTimeUtc()) const;

private:
    QString bestand(const char* suffix) const;
    /// Removes the temp files of this account that a copy killed half-way left.
    void ruimOp() const;
    /// The other computers' files ending in `suffix`.
    QStringList anderen(const char* suffix) const;
    QString m_map;
    QString m_eigen;
    mutable bool m_gemeld = false;
};
