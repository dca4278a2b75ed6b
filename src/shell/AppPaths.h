// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

/// The application folder: the folder that holds the data folders Beeld, Geluid and Data.
class AppPaths {
public:
    explicit AppPaths(QString folder);
    /// Beside the program (build tree), else the installed data folder, found by its path
    /// relative to the program's folder as laid out at configure time.
    static AppPaths detect();

    /// The application folder, without a trailing separator except at a root ("/").
    QString folder() const { return m_folder; }
    QString beeld(const QString& file) const { return join("Beeld", file); }
    QString geluid(const QString& file) const { return join("Geluid", file); }
    QString data(const QString& file) const { return join("Data", file); }
    /// `folder` + separator (unless it already ends in one) + `sub` + separator + `file`.
    QString join(const QString& sub, const QString& file) const;

private:
    QString m_folder;
};
