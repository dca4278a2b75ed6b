// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/Geluid.h"

#include "shell/AppPaths.h"

#include <QFile>

QByteArray LaadGeluid(const AppPaths& paths, const QString& name)
{
    QFile file(paths.geluid(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read in pieces of 1024 bytes and keep only the bytes read. The bytes are not trimmed:
    // a space (0x20) at either end is real sample data, and no filler follows the last piece.
    QByteArray sound;
    char piece[1024];
    for (;;) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0)
            return {};
        sound.append(piece, int(n));
        if (n < qint64(sizeof piece))
            break;
    }
    return sound;
}
