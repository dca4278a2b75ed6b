// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/AppPaths.h"

#include <QString>
#include <QStringList>

/// What the command line asks for. Read before any window exists, so --help and --version
/// need no display. Its texts, Qt's own too, are in the language put in use before.
struct CommandLine {
    enum class Action { Game, Voortgang, Help, Version, Error };

    Action action = Action::Game;
    /// What to print: the help (stdout), "wagonella <version>" (stdout), or the error with a
    /// one-line hint (stderr).
    QString text;
    /// The language asked for by --taal (one of taal::codes()), empty when none.
    QString taal;
    /// The class folder given by --klasmap, empty when none.
    QString klasMap;

    /// `arguments` as QCoreApplication::arguments() gives them, the program first.
    static CommandLine parse(const QStringList& arguments);
    /// The exit status for Help, Version and Error (0, 0, 2); -1 for the others.
    int exitCode() const;
    /// The --taal value among `arguments`, found before they are read, so that their help and
    /// errors speak it; empty when none.
    static QString taalVooraf(const QStringList& arguments);
    /// The language to use: --taal among `arguments`, else the user's choice, else the
    /// desktop's.
    static QString taalKeuze(const QStringList& arguments);
    /// The user's setting of the class folder in the settings file `settings`.
    static constexpr const char* KlasMapSleutel = "klas/map";
    /// The class folder to use: `gegeven` (--klasmap), else the user's setting in `settings`,
    /// else the first system-wide one in `systeem` (AppPaths::systemSettings()), else the Data
    /// folder of a program run from its own folder (one that holds Beeld); none (empty) for an
    /// installed program.
    static QString klasMapKeuze(const QString& gegeven, const AppPaths& paths, const QString& settings,
                                const QStringList& systeem = AppPaths::systemSettings());
};
