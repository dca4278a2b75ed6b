// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "audio/MusicPlayer.h"
#include "shell/AppPaths.h"

#include <QObject>
#include <QString>
#include <memory>

/// The music host: holds the media player and the chosen tune for the whole run. It is a
/// window that is never shown, so here it is a plain object without widgets. The module
/// Muziek's procedures (StartMuziek, WisselMuziek, KiesMuziek) are its members, since all
/// of them address this one host.
class frmMuziek : public QObject {
    Q_OBJECT
public:
    /// Creates the host; its load handler runs at once and starts the default tune.
    frmMuziek(AppPaths paths, std::unique_ptr<MusicPlayer> player, QObject* parent = nullptr);
    ~frmMuziek() override;

    /// The media player (never null).
    MusicPlayer& player() const { return *MediaPlayer1; }
    /// The tune the chooser picked (1..8), played by KiesMuziek; 7 until a choice is made.
    int keuze() const { return m_keuze; }
    void setKeuze(int tune) { m_keuze = tune; }

    /// File name of tune `number` (1..8, 8 being the default tune); empty outside 1..8.
    static QString tuneFile(int number);
    /// Full path of tune `number` in the Geluid folder; empty outside 1..8.
    QString tunePath(int number) const;

public slots:
    /// StartMuziek, then WisselMuziek twice.
    void Form_Load();
    /// Stops the player when it is playing.
    void Form_Unload();
    /// Makes the default tune (8) the current media and plays it.
    void StartMuziek();
    /// The on/off switch: stops a playing player, starts a stopped one, else does nothing.
    void WisselMuziek();
    /// Stops, takes the chosen tune (a number outside 1..8 keeps the media), 20 plays, plays.
    void KiesMuziek();

private:
    const std::unique_ptr<MusicPlayer> MediaPlayer1;
    AppPaths m_paths;
    int m_keuze = 7;
};
