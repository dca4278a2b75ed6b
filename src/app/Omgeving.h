// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/AudioBackend.h"
#include "shell/Klok.h"
#include "speech/Speech.h"

#include <QUrl>
#include <functional>
#include <memory>

/// What the program takes from the world around it: time, sound, voice, links and its end.
/// The program has its own (EchteOmgeving); tests bring theirs.
class Omgeving {
public:
    using AudioLader = std::function<std::unique_ptr<AudioBackend>()>;
    virtual ~Omgeving() = default;
    /// The game's time.
    virtual Klok& klok() = 0;
    /// What loads the sound library. It runs on a worker thread that a quit does not wait
    /// for, so it holds what it needs itself. Empty, or returning null: the game is silent.
    virtual AudioLader audioLader() = 0;
    /// The speech engine (null: the game does not speak).
    virtual std::unique_ptr<Speech> laadSpraak() = 0;
    /// Hands a link to the system (mail program, browser); false when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;
    /// Ends the program at once (no close handlers).
    virtual void einde() = 0;
};

/// The machine's own: Qt's clock, the sound library beside the program, Qt's speech engine,
/// the desktop's links, and the end of the event loop.
class EchteOmgeving : public Omgeving {
public:
    Klok& klok() override { return m_klok; }
    AudioLader audioLader() override;
    std::unique_ptr<Speech> laadSpraak() override;
    bool openUrl(const QUrl& url) override;
    void einde() override;

private:
    QtKlok m_klok;
};
