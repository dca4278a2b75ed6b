// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "animgif/AnimGif.h"
#include "app/Omgeving.h"
#include "audio/AudioBackend.h"
#include "game/GameModel.h"
#include "help/HelpVensters.h"
#include "history/HistoryStore.h"
#include "history/KlasDeler.h"
#include "history/KlasMap.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "shell/AppPaths.h"
#include "shell/Groei.h"
#include "shell/PictureCache.h"
#include "shell/RandomSource.h"
#include "speech/Speech.h"
#include "speech/Voorlezer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class Dialogs;
class frmIntro;
class frmWagonella;
class GameModel;
class frmScores1;
class frmEinde;
class frmGebruik;
class frmMuziek;
class QWidget;

/// The program object: owns the player name and the services, creates the windows, hands
/// each the services it uses, and carries out what the windows ask for (their signals).
class Program : public QObject {
    Q_OBJECT
public:
    /// `seed` fixes the random source (tests); `userFolder` is the per-user data folder (empty:
    /// QStandardPaths::AppDataLocation); `omgeving` the world around it (none: the machine's
    /// own), which outlives the program.
    Program(AppPaths paths, Dialogs& dialogs, std::optional<std::uint64_t> seed = std::nullopt,
            const QString& userFolder = {}, Omgeving* omgeving = nullptr);
    ~Program() override;

    /// The player name `Naam`; "vriendje" once the name question gave an empty answer.
    const QString& naam() const { return Naam; }
    void setNaam(const QString& naam) { Naam = naam; }

    const AppPaths& paths() const { return m_paths; }
    PictureCache& pictures() { return m_pictures; }
    /// A game picture from Beeld (decoded once per run; empty when missing).
    QImage beeld(const QString& file);
    HelpVensters& help() { return m_help; }
    /// Where every answer check is recorded.
    HistoryStore& history() { return m_history; }
    /// Keeps a copy of the history and the grow-along counts in the class folder `map` (none
    /// when empty): now, after every few checks and at the end; the counts of the other
    /// computers' copies are read there too. `eigen` names this computer and account there.
    void setKlasMap(const QString& map, const QString& eigen = KlasMap::eigenNaam());
    const KlasMap& klasMap() const { return m_klas; }
    /// Whether a copy to the class folder is asked for or under way.
    bool deeltMetKlas() const { return m_deler && m_deler->bezig(); }

    /// The game window's factor (twips to pixels / 15), which the small windows and the boxes
    /// share: that of the game window, or before it exists the one it gets on the screen.
    double windowScale() const;
    /// Creates and shows the splash window; its timer runs the start-up.
    frmIntro* startIntro();
    frmIntro* intro() const;
    /// Start-up steps of the music: the host loads and plays the default tune.
    void startMuziek();
    /// The music host (null before the start-up created it).
    frmMuziek* muziek() const;
    /// Starts loading the sound library and its music player in the background (once).
    void startAudio();
    /// The sound library, loaded on first use (waiting for a load in progress); null when the
    /// game is silent.
    AudioBackend* audio();
    /// Starts loading the speech engine (once); it reads aloud what the game shows.
    void startSpeech();
    /// What reads the game's texts aloud, with the user's setting.
    Voorlezer& voorlezer() { return m_voorlezer; }
    /// Puts language `code` in use and keeps it as the user's choice: the game window, its
    /// boxes and the voice follow at once; the help windows close, the top ten is made anew.
    void kiesTaal(const QString& code);
    /// Creates the game window (once), hidden, ready to be shown.
    void prepareGame();
    /// Creates the game window (once) and shows it maximised.
    frmWagonella* createGame();
    frmWagonella* game() const;
    /// The game in progress (null before the game window is first made).
    GameModel* model() const { return m_model.get(); }
    /// The top-ten window; created hidden when `create` and it does not exist yet.
    frmScores1* scores(bool create);
    /// Shows the top-ten window (created when it does not exist yet).
    void showScores1();
    /// Creates and shows the farewell window.
    frmEinde* showEinde();
    /// Creates and shows a new about window.
    frmGebruik* showGebruik();

    /// Plays a loaded sound to its end; an empty sound does nothing.
    void playSync(const QByteArray& sound);
    /// Ends the program at once (no close handlers).
    void end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keys of the game's choices in the user's settings.
    static constexpr const char* WagensSleutel = "spel/wagens"; // 4, 6 or 0 (grows along)
    static constexpr const char* GeluidSleutel = "spel/geluiden";
    static constexpr const char* ScanSleutel = "spel/scan";
    static constexpr const char* ScanTijdSleutel = "spel/scantijd"; // ms a step of the scan

    struct LoadedAudio {
        std::unique_ptr<AudioBackend> backend;
        std::unique_ptr<MusicPlayer> player; // destroyed before its backend
    };
    void startAudio(bool withMusic);
    /// Tells once a run that a choice could not be saved.
    void meldNietBewaard();
    /// Has the history and the counts copied to the class folder, off the game's thread;
    /// tried again at the next check when it fails.
    void deelMetKlas();

    AppPaths m_paths;
    Dialogs& m_dialogs;
    EchteOmgeving m_echteOmgeving;
    Omgeving& m_omgeving;
    QString Naam;
    // Covers of the game: a help window in front; the game window gone (for good).
    std::optional<GameModel::Dekking> m_helpDekking;
    std::optional<GameModel::Dekking> m_eindDekking;
    std::future<LoadedAudio> m_audioLoading;
    /// Set when the program goes while its sound still loads: the load makes nothing more.
    std::shared_ptr<std::atomic<bool>> m_audioVerlaten = std::make_shared<std::atomic<bool>>(false);
    LoadedAudio m_audio;
    bool m_audioLoaded = false;
    RandomSource m_random;
    RandomGetallen m_randomGetallen{m_random};
    QString m_userFolder;
    QString m_settingsFile; // the user's own settings
    ScoreStore m_scoreStore{m_paths.folder(), m_userFolder};
    HistoryStore m_history{m_userFolder};
    bool m_beeldGevraagd = false; // the child just named was offered the picture grid
    GroeiStanden m_groei{m_userFolder + QLatin1Char('/') + QLatin1String(GroeiStanden::FileName)};
    KlasMap m_klas;
    std::unique_ptr<KlasDeler> m_deler; // makes the class folder's copies (with one)
    int m_sindsKopie = 0;      // checks since the class folder's copy was asked for
    Voorlezer m_voorlezer;
    bool m_nietBewaardGemeld = false;
    std::unique_ptr<Speech> m_speech;
    AnimGif m_animGif;
    HelpVensters m_help{m_paths, [this] { return windowScale(); }};
    PictureCache m_pictures;
    QPointer<frmIntro> m_intro;
    std::unique_ptr<GameModel> m_model;
    QPointer<frmWagonella> m_game;
    QPointer<frmScores1> m_scores;
    QPointer<frmMuziek> m_muziek;
    QVector<QPointer<QWidget>> m_otherWindows; // farewell and about windows
};
