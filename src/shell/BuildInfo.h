// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

/// What the build was configured with. One small generated source holds it, so a new version
/// or another install layout recompiles that file alone.
namespace buildinfo {
/// The game's version ("1.0").
QString versie();
/// The installed data folder, relative to the installed program's folder.
QString dataVanafProgramma();
/// The installed sound library's folder, relative to the installed program's folder.
QString geluidVanafProgramma();
/// The installed progress page's program, relative to the installed program's folder.
QString voortgangVanafProgramma();
/// The installed speech helper, relative to the installed program's folder.
QString spraakVanafProgramma();
}
