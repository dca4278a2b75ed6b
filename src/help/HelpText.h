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

/// Windows-1252 bytes as text; the five unassigned bytes map to the code points of the same value.
QString decodeCp1252(const QByteArray& bytes);

/// The lines of a text, split on CR LF (a bare LF also ends a line); empty lines count, a
/// final line end does not start another line. At most MaxRegels lines.
QStringList splitRegels(const QString& text);

/// The lines of the Windows-1252 help file at `path`; nullopt when it is missing or unreadable.
std::optional<QStringList> leesHelpTekst(const QString& path);
}
