// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

class AppPaths;

/// The bytes of the sound file `name` (e.g. "goed.wav") in the Geluid folder, exactly as on
/// disk. Empty when the file is missing or cannot be read; no message is shown.
QByteArray LaadGeluid(const AppPaths& paths, const QString& name);
