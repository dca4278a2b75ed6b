// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

/// What the command line asks for. Read before any window exists, so --help and --version
/// need no display. Qt's own texts (headers, errors) are Dutch once installQtDutch() ran.
struct CommandLine {
    enum class Action { Game, Voortgang, Help, Version, Error };

    Action action = Action::Game;
    /// What to print: the help (stdout), "wagonella <version>" (stdout), or the error with a
    /// one-line hint (stderr).
    QString text;

    /// `arguments` as QCoreApplication::arguments() gives them, the program first.
    static CommandLine parse(const QStringList& arguments);
    /// The exit status for Help, Version and Error (0, 0, 2); -1 for the others.
    int exitCode() const;
};

/// Loads Qt's own Dutch texts (qtbase_nl) into the running application, so standard buttons,
/// file dialogs and the command line's headers are Dutch. Logs one line and returns null when
/// they are not installed. The texts stay while the returned translator lives.
std::unique_ptr<QTranslator> installQtDutch();
