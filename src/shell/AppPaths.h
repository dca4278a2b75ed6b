// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

/// The application folder: the folder that holds the data folders Beeld, Geluid and Data.
class AppPaths {
public:
    /// `installed`: the folder belongs to an installation (see installed()).
    explicit AppPaths(QString folder, bool installed = false);
    /// Beside the program (build tree, or a folder the family unpacked), else the installed
    /// data folder, found by its path relative to the program's folder as laid out at
    /// configure time.
    static AppPaths detect();
    /// The user's own settings (an INI file): in `userFolder` when given (tests keep their
    /// own), else in the desktop's configuration folder.
    static QString userSettings(const QString& userFolder = {});
    /// The system-wide settings files, the one that counts most first:
    /// wagonella/wagonella.conf in each folder of XDG_CONFIG_DIRS (/etc/xdg when unset). An
    /// administrator sets there what every account uses unless its own settings say otherwise.
    static QStringList systemSettings();

    /// True for an installed data folder: it belongs to the installation (a package, an
    /// administrator) and is only read, whoever runs the program, root included.
    bool installed() const { return m_installed; }

    /// The application folder, without a trailing separator except at a root ("/").
    QString folder() const { return m_folder; }
    QString beeld(const QString& file) const { return join("Beeld", file); }
    QString geluid(const QString& file) const { return join("Geluid", file); }
    QString data(const QString& file) const { return join("Data", file); }
    /// `folder` + separator (unless it already ends in one) + `sub` + separator + `file`.
    QString join(const QString& sub, const QString& file) const;

private:
    QString m_folder;
    bool m_installed = false;
};
