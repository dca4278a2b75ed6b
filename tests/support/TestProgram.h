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

/// The world around a program under test: a stepped clock, this build's sound library (or
/// what a test puts in its place), no voice unless a test brings one, links and the end recorded.
struct TestOmgeving : Omgeving {
    StapKlok stapKlok;
    /// Read when the program starts loading its sound (null: silent).
    AudioLader audio = [] { return AudioLoader::load({QStringLiteral(WAGONELLA_AUDIO_MODULE)}); };
    /// Read when the program starts its voice.
    std::function<std::unique_ptr<Speech>()> spraak = [] { return nullptr; };
    int ends = 0;
    QList<QUrl> urls;

    Klok& klok() override { return stapKlok; }
    AudioLader audioLader() override { return audio; }
    std::unique_ptr<Speech> laadSpraak() override { return spraak ? spraak() : nullptr; }
    bool openUrl(const QUrl& url) override
    {
        urls.append(url);
        return true;
    }
    void einde() override { ++ends; }
};

/// A program on a private copy of the shipped data, with scripted boxes and a fixed seed.
struct TestProgram {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    TestOmgeving omgeving;
    StapKlok& klok = omgeving.stapKlok; ///< the game's time: moves only when stepped
    int& ends = omgeving.ends;
    QList<QUrl>& urls = omgeving.urls;
    std::unique_ptr<Program> program;

    explicit TestProgram(bool copyData = true, quint64 seed = 20261215)
    {
        if (copyData)
            copyTree(QStringLiteral(WAGONELLA_SOURCE_DATA), dir.path());
        program = std::make_unique<Program>(AppPaths(dir.path()), dialogs, seed, userFolder(),
                                            &omgeving);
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
