// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "app/Program.h"
#include "audio/AudioLoader.h"
#include "shell/AppPaths.h"
#include "support/ScriptedDialogs.h"
#include "support/StapKlok.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

/// A program on a private copy of the shipped data, with scripted boxes and a fixed seed.
struct TestProgram {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    StapKlok klok; ///< the game's time: moves only when stepped
    std::unique_ptr<Program> program;
    int ends = 0;
    QList<QUrl> urls;

    explicit TestProgram(bool copyData = true, quint64 seed = 20261215)
    {
        if (copyData)
            copyTree(QStringLiteral(WAGONELLA_SOURCE_DATA), dir.path());
        program = std::make_unique<Program>(AppPaths(dir.path()), dialogs, seed, userFolder(), &klok);
        // The sound library of this build (the test program does not sit beside it).
        program->loadAudio = [] { return AudioLoader::load({QStringLiteral(WAGONELLA_AUDIO_MODULE)}); };
        program->onEnd = [this] { ++ends; };
        program->loadSpeech = [] { return nullptr; }; // silent; speech tests bring a double
        program->openUrl = [this](const QUrl& url) {
            urls.append(url);
            return true;
        };
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    /// The program's per-user data folder (inside the private folder, never the real one).
    QString userFolder() const { return dir.filePath(QStringLiteral("gebruiker")); }

    static void copyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
};
