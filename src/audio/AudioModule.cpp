// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the sound library, which the program loads at run time.
#include "audio/AudioService.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int wagonella_audio_interface()
{
    return kAudioInterfaceVersion;
}

extern "C" Q_DECL_EXPORT AudioBackend* wagonella_audio_backend()
{
    auto* audio = new AudioService;
    audio->pause(); // nothing sounds yet
    return audio;
}
