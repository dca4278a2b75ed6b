// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Omgeving.h"

#include "audio/AudioLoader.h"
#include "shell/Taal.h"
#include "speech/SpraakProces.h"

#include <QApplication>
#include <QDesktopServices>

// Ties the program to the real machine by forwarding to the audio loader, the speech process, the
// desktop and the application.
Omgeving::AudioLader EchteOmgeving::audioLader()
{
    // The candidates are gathered now, in the caller's thread; only the load itself runs later,
    // and the lambda captures nothing of this object.
    return [candidates = AudioLoader::candidates()] { return AudioLoader::load(candidates); };
}

std::unique_ptr<Speech> EchteOmgeving::laadSpraak()
{
    return std::make_unique<SpraakProces>(taal::locale(), SpraakProces::helper(), m_klok);
}

bool EchteOmgeving::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void EchteOmgeving::einde()
{
    QApplication::exit(0);
}
