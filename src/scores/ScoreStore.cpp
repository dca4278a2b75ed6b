// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreStore.h"

#include "shell/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
const QString kFileName = QStringLiteral("scores1.dat");

void copyEntries(const ScoreTable& from, ScoreTable& to)
{
    to.TopNamen = from.TopNamen;
    to.TopScores = from.TopScores;
    to.TopNiveaus = from.TopNiveaus;
}

// A fresh copy of the shipped table (written anew, so it does not inherit read-only rights).
void seed(const QString& shipped, const QString& target)
{
    if (QFileInfo::exists(target))
        return;
    QFile in(shipped);
    if (!in.open(QIODevice::ReadOnly))
        return;
    QSaveFile out(target);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(in.readAll());
        out.commit();
    }
}
} // namespace

ScoreStore::ScoreStore(const QString& appFolder, const QString& userFolder, WriteProbe canWrite)
    : m_appFile(QDir(appFolder).filePath(QStringLiteral("Data/") + kFileName)),
      m_userFile(userFolder.isEmpty() ? QString() : QDir(userFolder).filePath(kFileName)),
      m_canWrite(std::move(canWrite))
{
    if (m_canWrite(m_appFile)) {
        m_path = m_appFile;
        m_writable = true;
    } else if (!m_userFile.isEmpty() && m_canWrite(m_userFile)) {
        seed(m_appFile, m_userFile);
        m_path = m_userFile;
        m_writable = true;
        qCInfo(lcWagonella, "Scores kept in %s", qPrintable(m_path));
    } else {
        m_path = m_appFile; // the shipped table is still read once
        goMemoryOnly();
    }
}

QString ScoreStore::defaultUserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool ScoreStore::canWriteFile(const QString& filePath)
{
    const QFileInfo info(filePath);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".scores-XXXXXX")));
    return probe.open();
}

bool ScoreStore::LeesScores(ScoreTable& table)
{
    if (!m_writable && m_memoryValid) {
        copyEntries(m_memory, table);
        return true;
    }
    const bool ok = table.LeesScores(m_path);
    if (!m_writable) {
        copyEntries(table, m_memory);
        m_memoryValid = true;
    }
    return ok;
}

bool ScoreStore::SchrijfScores(const ScoreTable& table)
{
    if (m_writable) {
        if (table.SchrijfScores(m_path))
            return true;
        qCWarning(lcWagonella, "Cannot write the scores to %s", qPrintable(m_path));
        if (m_path != m_userFile && !m_userFile.isEmpty() && m_canWrite(m_userFile)
            && table.SchrijfScores(m_userFile)) {
            m_path = m_userFile;
            qCInfo(lcWagonella, "Scores kept in %s", qPrintable(m_path));
            return true;
        }
        goMemoryOnly();
    }
    copyEntries(table, m_memory);
    m_memoryValid = true;
    return false;
}

bool ScoreStore::takeMemoryOnlyNotice()
{
    const bool pending = m_noticePending;
    m_noticePending = false;
    return pending;
}

void ScoreStore::goMemoryOnly()
{
    m_writable = false;
    m_noticePending = true;
    qCWarning(lcWagonella, "No place to write the scores; they are kept until the program ends");
}
