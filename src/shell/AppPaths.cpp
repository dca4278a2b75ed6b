// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/AppPaths.h"

#include "shell/BuildInfo.h"

#include <QStandardPaths>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Finds the program's data folder and its settings files. detect() tries the program's own folder,
// then the installed data folder, and takes the first that holds Beeld; join() builds the data
// paths from that choice. The settings paths do not depend on it: they come from the desktop's
// configuration folders.
AppPaths::AppPaths(QString folder, bool installed)
    : m_folder(QDir::cleanPath(folder)), m_installed(installed)
{
}

QString AppPaths::userSettings(const QString& userFolder)
{
    return userFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/wagonella/wagonella.conf")
        : userFolder + QStringLiteral("/wagonella.conf");
}

QStringList AppPaths::systemSettings()
{
    // The configuration folders after the user's own: XDG_CONFIG_DIRS, in its order.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The standard locations include the user's own folder, which userSettings() already covers.
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QStringList files;
    for (const QString& folder : std::as_const(folders))
        files << folder + QStringLiteral("/wagonella/wagonella.conf");
    return files;
}

AppPaths AppPaths::detect()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir + "/Beeld").isDir())
        return AppPaths(exeDir);
    const QString installed = QDir(exeDir).filePath(buildinfo::dataVanafProgramma());
    if (QFileInfo(installed + "/Beeld").isDir())
        return AppPaths(installed, true);
    // Without Beeld in either place the program's folder still serves, not marked as installed.
    return AppPaths(exeDir);
}

QString AppPaths::join(const QString& sub, const QString& file) const
{
    QString path = m_folder;
    // Only a root keeps its slash after cleanPath, so "/" gives "/Data/x" and not "//Data/x".
    if (!path.endsWith('/'))
        path += '/';
    return path + sub + '/' + file;
}
