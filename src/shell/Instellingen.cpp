// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Instellingen.h"

#include "shell/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>

namespace {
// Whether `path` may be read whole; a file too big is logged the first time.
bool klein(const QString& path)
{
    // Only an existing regular file over the limit is refused. A path with nothing under it
    // passes, so that bewaar() can make the file on a first save; a file of exactly 65536 bytes
    // passes too.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= instellingen::MaxGrootte)
        return true;
    // The set of paths already logged is shared by every call, so the lock covers both the lookup
    // and the insert.
    static QMutex mutex;
    static QSet<QString> gemeld;
    QMutexLocker lock(&mutex);
    if (!gemeld.contains(path)) {
        gemeld.insert(path);
        qCWarning(lcWagonella, "settings file %s has %lld bytes, more than %lld: not read, its "
                               "settings keep their defaults",
                  qPrintable(path), info.size(), instellingen::MaxGrootte);
    }
    return false;
}
}

namespace instellingen {
QVariant lees(const QString& path, const QString& key, const QVariant& standaard)
{
    if (!QFileInfo::exists(path) || !klein(path))
        return standaard;
    return QSettings(path, QSettings::IniFormat).value(key, standaard);
}

QVariant leesUit(const QByteArray& ini, const QString& key, const QVariant& standaard)
{
    if (ini.isEmpty() || ini.size() > MaxGrootte)
        return standaard;
    // QSettings reads only files: a private one of this program's own.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("wagonella-XXXXXX.ini")));
    // QSettings opens the file by its name, apart from this handle: without flush() it could miss
    // bytes still in the buffer.
    if (!file.open() || file.write(ini) != ini.size() || !file.flush())
        return standaard;
    return QSettings(file.fileName(), QSettings::IniFormat).value(key, standaard);
}

bool bewaar(const QString& path, const QString& key, const QVariant& value)
{
    return bewaar(path, QVariantMap{{key, value}});
}

bool bewaar(const QString& path, const QVariantMap& values, bool melden)
{
    // Checked before QSettings is made, which would read the whole file to merge the new values
    // into it.
    bool gelukt = klein(path);
    if (gelukt) {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        // Writes now, so that status() tells how this write went. Without it the write would wait
        // for the destructor, after the result was taken.
        settings.sync();
        gelukt = settings.status() == QSettings::NoError;
    }
    if (!gelukt && melden)
        qCWarning(lcWagonella, "the setting %s could not be saved in %s",
                  qPrintable(values.keys().join(QLatin1String(", "))), qPrintable(path));
    return gelukt;
}
}
