// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioLoader.h"

#include "shell/BuildInfo.h"
#include "shell/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
const char kLibraryFile[] = "wagonella-audio.so";
// The entry the library exports: `AudioBackend* wagonella_audio_backend()`, caller owns.
const char kEntry[] = "wagonella_audio_backend";
// `int wagonella_audio_interface()`: the kAudioInterfaceVersion the library was built with.
const char kInterface[] = "wagonella_audio_interface";
} // namespace

QStringList AudioLoader::candidates()
{
    // The installed library first: a stale copy beside an installed program must not win.
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programDir.filePath(buildinfo::geluidVanafProgramma() + QLatin1Char('/') +
                                                QLatin1String(kLibraryFile))),
            programDir.filePath(QLatin1String(kLibraryFile))};
}

std::unique_ptr<AudioBackend> AudioLoader::load(const QStringList& candidates)
{
    QStringList problems;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: the library's threads and data live as long as the program.
        QLibrary library(path);
        // Nothing of a library built for another interface is called but its version.
        using Interface = int (*)();
        const auto version = reinterpret_cast<Interface>(library.resolve(kInterface));
        if (!version) {
            problems << library.errorString();
            continue;
        }
        if (const int v = version(); v != kAudioInterfaceVersion) {
            problems << QStringLiteral("%1 has interface %2, not %3").arg(path).arg(v).arg(kAudioInterfaceVersion);
            library.unload();
            continue;
        }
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
