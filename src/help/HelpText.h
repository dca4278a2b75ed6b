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

/// The lines of Windows-1252 text, split on CR LF (a bare LF also ends a line); empty lines
/// count, a final line end does not start another line. At most MaxRegels lines, each cut
/// to MaxTekens characters.
QStringList splitRegels(const QByteArray& bytes);

/// True when no line holds anything but white space (also for no lines at all).
bool isLeeg(const QStringList& regels);

/// The lines of the Windows-1252 help file at `path` as splitRegels makes them, reading at
/// most MaxBytes; nullopt when it is missing or unreadable.
std::optional<QStringList> leesHelpTekst(const QString& path);
}
