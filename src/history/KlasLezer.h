// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/HistoryStore.h"
#include "history/KlasMap.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// What the class's name changes make of each child: the key its rows end under, the name a
/// change gave them, and the time up to which they were removed.
class NaamPlan {
public:
    NaamPlan() = default;
    /// From the changes to apply, in time order: a rename or merge moves every row of the
    /// child, a removal the rows recorded up to it.
    explicit NaamPlan(const QVector<KlasMap::Wijziging>& changes);
    struct Lot {
        QString sleutel; // the key the rows end under
        QString naam;    // the name a change gave them (empty: each row its own)
        QDateTime weg;   // rows recorded up to this time are removed (invalid: none)
    };
    /// What becomes of the rows recorded under `sleutel`.
    Lot van(const QString& sleutel) const;
    /// The keys whose rows end under `sleutel` (itself among them unless it moved).
    QStringList bronnen(const QString& sleutel) const;

private:
    QHash<QString, Lot> m_lot; // keys not in it stay as they are
};

/// One history's children and day totals, with the name changes applied.
struct BronTotalen {
    struct Kind {
        QString naam;     // the name of its first row, or the name a change gave it
        QDateTime eerste; // its first check
        QDateTime laatste; // its last check
    };
    QHash<QString, Kind> kinderen;  // by the key the child ends under
    QVector<HistoryDayTotal> dagen; // `naam` holds the key
    std::optional<KlasMap::Reden> fout; // why the history was passed over
};

/// Reading a history where it lies, on a connection of its own (so on any thread), read-only.
/// Another computer's copy (`kopie`) is checked first and read as a file nobody changes.
namespace klaslezen {
BronTotalen leesTotalen(const QString& path, const NaamPlan& plan, bool kopie);
/// The rows that end under the key `sleutel`, in the order they were recorded, each with its
/// own name or the one a change gave it.
QVector<HistoryRow> leesRijen(const QString& path, const NaamPlan& plan, const QString& sleutel,
                              bool kopie);
/// Every row that is not removed, with `naam` the key it ends under, in pieces of at most
/// `stuk` rows handed to `verder` (which returns false to stop); false when the history could
/// not be read to its end.
bool leesAlles(const QString& path, const NaamPlan& plan, bool kopie, int stuk,
               const std::function<bool(const QVector<HistoryRow>&)>& verder);
}

/// The class as read so far: the totals of each history added up by child.
class KlasTotalen {
public:
    void voegToe(const BronTotalen& bron);
    /// As HistoryStore::dayTotals gives them: by child (its name as shown), then by day.
    QVector<HistoryDayTotal> dayTotals() const;
    /// Each child's name as shown (its first check's), the one who played last first.
    QStringList names() const;
    /// How many checks the child `naam` (any spelling) has.
    qint64 checkCount(const QString& naam) const;
    /// The name shown for the child with the key `sleutel` (empty: not known).
    QString shown(const QString& sleutel) const { return m_kinderen.value(sleutel).naam; }
    /// Each child's name as shown, by key.
    QHash<QString, QString> shownNames() const;

private:
    struct Kind {
        QString naam;
        QDateTime eerste, laatste;
        qint64 controles = 0;
    };
    struct Som {
        qint64 controles = 0, juist = 0, wagens = 0;
    };
    QHash<QString, Kind> m_kinderen;
    QHash<QString, QMap<std::pair<QDate, int>, Som>> m_dagen;
};

/// Reads the class folder for the progress page on threads of its own, so that a slow or
/// stalled folder never holds up the window: the page shows what was read, and each
/// history read after it comes with gelezen(). A thread still reading when the reader goes is
/// let go (draden) after at most WachtBijEindeMs.
class KlasLezer : public QObject {
    Q_OBJECT
public:
    static constexpr int WachtBijEindeMs = 500;

    explicit KlasLezer(QObject* parent = nullptr);
    ~KlasLezer() override;

    /// Reads anew: the name changes of `map`, the history at `local` (this computer's), then
    /// the other computers' copies one by one. What was read before is dropped.
    void lees(const KlasMap& map, const QString& local);
    /// Runs on the reading thread before each copy is read, with its path (lets a test hold
    /// the reading up); taken when lees() begins.
    std::function<void(const QString&)> voorKopie;
    /// Whether histories are still to be read.
    bool bezig() const { return m_bezig; }
    /// The file being read (empty: none).
    QString nuBezig() const { return m_nuBezig; }
    /// How many histories are still to be read (the one being read among them).
    int nogTeLezen() const { return m_nogTeLezen; }
    /// Whether the class folder was not found.
    bool mapWeg() const { return m_mapWeg; }
    const KlasTotalen& totalen() const { return m_totalen; }
    /// A folder of this computer's own with the other computers' grow-along copies as they
    /// were read (GroeiStanden reads it as a class folder); empty until they are read.
    QString groeiMap() const { return m_groei ? m_groei->path() : QString(); }
    const KlasMap::Namen& namen() const { return m_namen; }
    /// The files passed over: the name changes' and the copies'.
    QVector<KlasMap::Overgeslagen> overgeslagen() const;

    /// Keeps `change` in this computer's file of name changes in `map` (KlasMap::noteer) on a
    /// thread of its own, waiting for it at most WachtOpNoterenMs: false when it failed or
    /// took longer (the thread is then let go, and its change may still be kept later).
    static bool noteer(const KlasMap& map, const KlasMap::Wijziging& change);
    static constexpr int WachtOpNoterenMs = 1000;
    /// Reads every row of the child `naam` from every history (kindGelezen).
    void leesKind(const QString& naam);
    /// Writes every row of the class to `path` as CSV (bewaard).
    void bewaarAlles(const QString& path, char separator);

signals:
    /// More was read (or the reading ended).
    void gelezen();
    /// The rows of the child with the key `sleutel`, in time order, with its name as shown.
    void kindGelezen(const QString& sleutel, const QVector<HistoryRow>& rows);
    /// The CSV of the class was written (or not: `error`).
    void bewaard(bool ok, const QString& error);

private:
    struct Gedeeld;
    using Taak = std::function<void(Gedeeld&, int generatie)>;
    void start(Taak taak);
    void klaarMet(const QString& path, const BronTotalen& bron);

    std::shared_ptr<Gedeeld> m_gedeeld;
    int m_generatie = 0;
    KlasMap m_map;
    QString m_local;
    bool m_bezig = false;
    QString m_nuBezig;
    int m_nogTeLezen = 0;
    bool m_mapWeg = false;
    KlasTotalen m_totalen;
    KlasMap::Namen m_namen;
    std::shared_ptr<QTemporaryDir> m_groei;
    QVector<KlasMap::Overgeslagen> m_overgeslagen; // the copies'
};
