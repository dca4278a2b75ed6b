#pragma once
#include "shell/AppPaths.h"
#include "shell/PictureCache.h"
#include "animgif/AnimGif.h"
#include "audio/AudioBackend.h"
#include "help/HelpVensters.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "shell/RandomSource.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class Dialogs;
class frmIntro;
class frmWagonella;
class frmScores1;
class frmEinde;
class frmGebruik;
class frmMuziek;

/// The program object: owns the player name, the services and the windows.
class Program : public QObject {
    Q_OBJECT
public:
    /// `seed` fixes the random source (tests).
    Program(AppPaths paths, Dialogs& dialogs, std::optional<std::uint64_t> seed = std::nullopt);
    ~Program() override;

    /// The player name; "vriendje" once the name question gave an empty answer.
    QString Naam;

    const AppPaths& paths() const { return m_paths; }
    Dialogs& dialogs() { return m_dialogs; }
    RandomSource& random() { return m_random; }
    PictureCache& pictures() { return m_pictures; }
    /// The animated picture module (its last frame index lives here).
    AnimGif& animGif() { return m_animGif; }
    /// Where the top-ten table is read and written.
    ScoreStore& scoreStore() { return m_scoreStore; }
    /// The unique random sequence of the whole run.
    RandomGetallen& randomGetallen() { return m_randomGetallen; }
    /// A game picture from Beeld (decoded once per run; empty when missing).
    QImage beeld(const QString& file);

    /// Start-up steps of the music: the host loads and plays the default tune.
    void startMuziek();
    /// The music host (null before the start-up created it).
    frmMuziek* muziek() const;
    /// Starts loading the sound library and its music player in the background (once).
    void startAudio();
    /// The sound library, loaded on first use (waiting for a load in progress); null when the
    /// game is silent.
    AudioBackend* audio();
    /// Loads the sound library; runs on a worker thread. Tests point it elsewhere.
    std::function<std::unique_ptr<AudioBackend>()> loadAudio;
    /// Creates and shows the splash window; its timer runs the start-up.
    frmIntro* startIntro();
    frmIntro* intro() const;
    /// Creates the game window (once), hidden, ready to be shown.
    void prepareGame();
    /// Creates the game window (once) and shows it maximised.
    frmWagonella* createGame();
    frmWagonella* game() const;
    /// The top-ten window; created hidden when `create` and it does not exist yet.
    frmScores1* scores(bool create);
    /// Shows the top-ten window (created when it does not exist yet).
    void showScores1();
    /// Creates and shows the farewell window.
    frmEinde* showEinde();
    /// Creates and shows a new about window.
    frmGebruik* showGebruik();
    /// Shows the game window again after the about screen, as it was.
    void showGameAgain();

    // Seams to the sound, music and help services.
    /// The bytes of a sound file in Geluid; empty when it cannot be read.
    QByteArray LaadGeluid(const QString& name);
    /// Plays a loaded sound to its end; an empty sound does nothing.
    void playSync(const QByteArray& sound);
    /// Tests watch the effects here instead of hearing them.
    std::function<void(const QByteArray&)> onPlay;
    /// The music switch, the chooser's choice and its "O.K.".
    void WisselMuziek();
    void setTxtMuziek(const QString& tag);
    void KiesMuziek();
    HelpVensters& help() { return m_help; }
    /// Opens one more help window; closes them all.
    void openHelp();
    void SluitHelpVensters();

    /// Ends the program at once (no close handlers). Tests replace `onEnd`.
    void end();
    std::function<void()> onEnd;
    /// Hands a link to the system (mail program, browser). Tests replace it.
    std::function<bool(const QUrl&)> openUrl;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LoadedAudio {
        std::unique_ptr<AudioBackend> backend;
        std::unique_ptr<MusicPlayer> player; // destroyed before its backend
    };
    void startAudio(bool withMusic);

    AppPaths m_paths;
    Dialogs& m_dialogs;
    std::future<LoadedAudio> m_audioLoading;
    LoadedAudio m_audio;
    bool m_audioLoaded = false;
    RandomSource m_random;
    RandomGetallen m_randomGetallen{m_random};
    ScoreStore m_scoreStore{m_paths.folder()};
    AnimGif m_animGif{m_dialogs};
    HelpVensters m_help{m_paths};
    PictureCache m_pictures;
    QPointer<frmIntro> m_intro;
    QPointer<frmWagonella> m_game;
    QPointer<frmScores1> m_scores;
    QPointer<frmMuziek> m_muziek;
    QVector<QPointer<QWidget>> m_otherWindows; // farewell and about windows
};
