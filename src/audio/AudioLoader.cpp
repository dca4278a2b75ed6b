// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioLoader.h"

#include "shell/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
const char kLibraryFile[] = "wagonella-audio.so";
// The entry the library exports: `AudioBackend* wagonella_audio_backend()`, caller owns.
const char kEntry[] = "wagonella_audio_backend";
} // namespace

QStringList AudioLoader::candidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QLatin1String(kLibraryFile)),
            QDir::cleanPath(programDir.filePath(QStringLiteral(WAGONELLA_AUDIO_DIR_FROM_PROGRAM "/") +
                                                QLatin1String(kLibraryFile)))};
}

std::unique_ptr<AudioBackend> AudioLoader::load(const QStringList& candidates)
{
    QStringList problems;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: the library's threads and data live as long as the program.
        QLibrary library(path);
        using Entry = AudioBackend* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(kEntry));
        if (!entry) {
            problems << library.errorString();
            continue;
        }
        if (AudioBackend* backend = entry())
            return std::unique_ptr<AudioBackend>(backend);
        problems << path;
    }
    if (problems.isEmpty())
        problems << QStringLiteral("%1 not found in %2").arg(QLatin1String(kLibraryFile), candidates.join(", "));
    qCWarning(lcWagonella, "no sound library (%s); the game stays silent", qUtf8Printable(problems.join("; ")));
    return nullptr;
}
