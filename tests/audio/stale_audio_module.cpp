// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound library of another build: its entry must never be called (it would crash the game),
// so here it aborts. With OTHER_INTERFACE it says it has another interface version; without,
// it is as old as the libraries that had no version at all.
#include "audio/AudioBackend.h"

#include <QtGlobal>
#include <cstdlib>

#ifdef OTHER_INTERFACE
extern "C" Q_DECL_EXPORT int wagonella_audio_interface()
{
    return kAudioInterfaceVersion + 1;
}
#endif

extern "C" Q_DECL_EXPORT AudioBackend* wagonella_audio_backend()
{
    std::abort();
}
