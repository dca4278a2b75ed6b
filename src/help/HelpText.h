// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace help {
/// The most lines a help text holds; lines past it are not read.
constexpr int MaxRegels = 3000;
/// The most characters kept of a line; a longer line is cut after them. The window shows
/// fewer than 130 even of the narrowest characters, and a line wider than the window shows
/// its middle: with 1000 a cut line still fills the window.
constexpr int MaxTekens = 1000;
/// The most bytes read of the help file (16 MB).
constexpr qint64 MaxBytes = 16 * 1024 * 1024;

/// Windows-1252 bytes as text; the five unassigned bytes map to the code points of the same value.
QString decodeCp1252(const QByteArray& bytes);

/// How the bytes of a help text are read, judged by what they hold: a teacher's editor may
/// save it in either encoding.
enum class Codering {
    Utf8,        ///< valid UTF-8, with or without a byte order mark (plain ASCII too)
    Windows1252, ///< not UTF-8, and every byte a character of Windows-1252
    Geen,        ///< neither (control bytes, unassigned bytes, broken UTF-8 after a byte order
                 ///< mark): read as UTF-8 after a byte order mark, else as Windows-1252
};

/// The lines of a help text and how its bytes were read.
struct Tekst {
    QStringList regels;
    Codering codering = Codering::Utf8;
    bool byteOrderMark = false; ///< the bytes began with UTF-8's
};

/// The lines of the text, split on CR LF (a bare LF also ends a line); empty lines count, a
/// final line end does not start another line, a byte order mark is no part of the first
/// line. At most MaxRegels lines, each cut to MaxTekens characters. The encoding is the one
/// `herken` names for all of the bytes.
QStringList splitRegels(const QByteArray& bytes);
/// splitRegels with the encoding it read the bytes in.
Tekst lees(const QByteArray& bytes);

/// True when no line holds anything but white space (also for no lines at all).
bool isLeeg(const QStringList& regels);

/// The lines of the help file at `path` as splitRegels makes them, reading at most MaxBytes;
/// nullopt when it is missing or unreadable. A file in neither encoding is still read, with
/// a warning.
std::optional<QStringList> leesHelpTekst(const QString& path);
}
