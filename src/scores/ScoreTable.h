// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/SaveFile.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

/// One line of the table: the name as the table keeps it, the score and the level.
struct ScoreLijn {
    QString naam;
    double score = 0;
    double niveau = 0;
    bool operator==(const ScoreLijn& o) const
    {
        return naam == o.naam && score == o.score && niveau == o.niveau;
    }
};

/// The top-ten table: ranks 1..10 at indices 1..10 (index 0 unused), its score file and its
/// list rows. The file is ten lines `"name",score,level` in Windows-1252 with CRLF line ends.
///
/// Names in the table are always clean: a double quote becomes `'`, a control character
/// (CR, LF, tab, ...) a space. So every name is written as one quoted field on one line and
/// reads back as it was, commas included. A name that Windows-1252 cannot hold (Turkish,
/// Greek, Hebrew, Arabic, emoji, ...) stands in its line with '?' for what it lacks, and is
/// kept whole in a name line after the ten: `#naam <rank> <UTF-8, percent-encoded>`, in ASCII.
/// Older versions read the ten lines alone (showing the '?'), and their rewrite drops the name
/// lines; a name line counts only while its entry still holds the matching stand-in.
class ScoreTable {
public:
    static constexpr int Aantal = 10;

    std::array<QString, Aantal + 1> TopNamen;
    std::array<double, Aantal + 1> TopScores{};
    std::array<double, Aantal + 1> TopNiveaus{};
    /// Rank at which the last new entry was inserted (0 until one was).
    qint16 Plaats = 0;

    /// Reads entries from index 1 on, one per line, until the end of the file or ten entries;
    /// entries the file does not reach keep their content. Damage never stops the reading: a
    /// missing field reads as "" or 0, a field that is not a number as 0, extra fields and blank
    /// lines are skipped. False (table unchanged) when the file cannot be opened.
    bool LeesScores(const QString& path);
    /// The same from the file's bytes.
    void LeesScores(const QByteArray& bytes);
    /// Offers a score: an empty `Naam` becomes "vriendje" (also for the caller). The entry goes
    /// directly above the first entry it beats, only when it beats rank 10. True when it entered.
    bool RangschikScore(QString& Naam, double score, double niveau);
    /// Takes out the lowest-ranked line equal to `lijn`: the lines below it move up one rank
    /// and rank 10 becomes empty (`"",0,0`). False (table unchanged) when no line is equal.
    bool NeemUit(const ScoreLijn& lijn);
    /// Replaces the file with the ten entries, atomically: on failure (false) the old file stays.
    bool SchrijfScores(const QString& path) const;

    /// The list row of rank `i` (1..10); empty for another `i`.
    QString rij(int i) const;
    /// The ten list rows, rank 1 first.
    QStringList rijen() const;
    /// The ten file lines as `SchrijfScores` writes them, CRLF included.
    QByteArray fileBytes() const;
};

/// A list row: rank, ". " (". " for 1..9, "." for 10), the name padded with spaces to 25
/// characters (none when longer), two spaces, the score, four spaces, the level. Characters
/// are counted as read (an emoji is one); a right-to-left name is isolated (FSI ... PDI) in a
/// row that starts with a left-to-right mark, so the columns keep their order.
QString scoreRow(int rank, const QString& name, double score, double level);

/// A score or level as written: a whole number without decimal point ("12", "-3"), otherwise
/// the shortest decimal text that reads back exactly ("2.5"); '.' as separator, no spaces.
QString scoreNumber(double value);

/// A name as the table keeps it: `"` -> `'`, control characters -> ' ', any script kept.
QString cleanScoreName(const QString& name);
/// A clean name as its entry line holds it: characters outside Windows-1252 -> '?' (one per
/// character, also beyond the 16-bit range).
QString fileName(const QString& name);
