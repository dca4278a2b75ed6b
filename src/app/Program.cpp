// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "audio/AudioLoader.h"
#include "audio/Geluid.h"
#include "audio/frmMuziek.h"
#include "game/Wagennamen.h"
#include "game/frmWagonella.h"
#include "help/frmHelp.h"
#include "scores/frmScores1.h"
#include "shell/AboutSettings.h"
#include "shell/Controls.h"
#include "shell/Dialogs.h"
#include "shell/Draden.h"
#include "shell/Gezegd.h"
#include "shell/Instellingen.h"
#include "shell/SpelerNaam.h"
#include "shell/Taal.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QDir>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Program::Program(AppPaths paths, Dialogs& dialogs, std::optional<std::uint64_t> seed,
                 const QString& userFolder, Omgeving* omgeving)
    : m_paths(std::move(paths)), m_dialogs(dialogs),
      m_omgeving(omgeving ? *omgeving : m_echteOmgeving),
      m_random(seed),
      m_userFolder(userFolder.isEmpty() ? ScoreStore::defaultUserFolder() : userFolder),
      m_settingsFile(AppPaths::userSettings(userFolder)), m_voorlezer(m_settingsFile)
{
    // The window pictures live in a static library: make sure they are linked in.
    Q_INIT_RESOURCE(wagonella);
    // An installed data folder belongs to the installation: scores go to the user's folder.
    m_scoreStore.setAppFolderReadOnly(m_paths.installed());
    connect(&m_voorlezer, &Voorlezer::nietBewaard, this, &Program::meldNietBewaard);
    m_voorlezer.setKlok(&m_omgeving.klok());
    // The boxes name their buttons through the game's reader, after the box's question.
    m_dialogs.zeg = [this](const QString& tekst) { m_voorlezer.noem(tekst); };
}

Program::~Program()
{
    m_dialogs.zeg = nullptr;
    // What was played since the last copy, or a copy that failed; a quit without play waits for
    // nothing, and for a slow class folder at most KlasDeler::WachtBijEindeMs.
    if (m_deler && (m_sindsKopie > 0 || m_deler->mislukt()))
        deelMetKlas();
    m_deler.reset();
    m_voorlezer.setSpeech(nullptr);
    delete m_muziek; // stops the player before the audio device closes
    m_audio.player.reset();
    if (m_audio.backend && m_audio.backend->losgelaten() > 0)
        draden::losgelaten(); // a soundfont still loads: the process ends before the library
    delete m_intro;
    delete m_game;
    delete m_scores;
    for (const QPointer<QWidget>& w : std::as_const(m_otherWindows))
        delete w;
    if (m_audioLoading.valid()
        && m_audioLoading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // A quit never waits for the sound library to load: the load goes on alone and ends
        // with the process. (The future's own destructor would wait for it.)
        *m_audioVerlaten = true;
        // Joined when the process ends normally; it ends at once instead (draden).
        static std::vector<std::future<LoadedAudio>> letGo;
        letGo.push_back(std::move(m_audioLoading));
        draden::losgelaten(); // the process ends before anything it uses is destroyed
    }
}

void Program::setKlasMap(const QString& map, const QString& eigen)
{
    m_klas = KlasMap(map, eigen);
    m_deler.reset();
    m_groei.setKlasMap({}, {});
    if (!m_klas.aan())
        return;
    // The other computers' counts are read from a local mirror the copying thread keeps, so
    // the game's thread never reads the class folder.
    const QString spiegel = QDir(m_userFolder).filePath(QStringLiteral("klasmap-groei"));
    m_groei.setKlasMap(spiegel, {});
    m_deler = std::make_unique<KlasDeler>(m_klas, m_userFolder, m_groei.bestand(), spiegel);
    // A computer that was away catches up: its whole history goes there.
    QTimer::singleShot(0, this, [this] { deelMetKlas(); });
}

void Program::deelMetKlas()
{
    if (!m_deler)
        return;
    m_deler->deel();
    m_sindsKopie = 0;
}

QImage Program::beeld(const QString& file)
{
    return m_pictures.load(m_paths.beeld(file));
}

frmIntro* Program::intro() const
{
    return m_intro;
}

frmWagonella* Program::game() const
{
    return m_game;
}

frmMuziek* Program::muziek() const
{
    return m_muziek;
}

double Program::windowScale() const
{
    if (m_game)
        return m_game->layout().scale();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twips::fitScale(screen->availableGeometry().size(), frmWagonella::Content.size())
                  : 1.0;
}

frmIntro* Program::startIntro()
{
    m_intro = new frmIntro(m_dialogs, windowScale());
    // The first use of the history also writes the checks that waited for room.
    m_intro->setKnownNames([this] {
        m_history.writeWaiting();
        return m_history.names();
    });
    connect(m_intro, &frmIntro::startMusicRequested, this, &Program::startMuziek);
    connect(m_intro, &frmIntro::gameRequested, this, &Program::createGame);
    connect(m_intro, &frmIntro::helpRequested, this, [this] { m_help.open(); });
    // Each child known by its own picture: a wagon, named as the game names it.
    frmIntro::KindBeelden beelden;
    beelden.standen = &m_groei;
    beelden.beeld = [this](int i) { return beeld(QStringLiteral("wagen%1.gif").arg(i + 1)); };
    for (int i = 0; i < groei::Beelden; ++i)
        beelden.namen << wagennamen::naam(i);
    m_intro->setKindBeelden(std::move(beelden));
    // The name question and the picture grid are read aloud while their boxes are open.
    connect(m_intro, &frmIntro::naamGevraagd, this, [this](bool metBeelden) {
        m_voorlezer.zeg(metBeelden ? gezegd::naamOfBeeld() : gezegd::naamVraag());
    });
    connect(m_intro, &frmIntro::zonderNaam, this, [this] {
        m_voorlezer.stil();
        m_voorlezer.zeg(gezegd::zonderNaam());
    });
    connect(m_intro, &frmIntro::beeldGevraagd, this, [this] {
        m_beeldGevraagd = true;
        m_voorlezer.stil();
        m_voorlezer.zeg(gezegd::kiesBeeld());
    });
    connect(m_intro, &frmIntro::nameAnswered, this, [this](const QString& naam) {
        m_voorlezer.stil();
        Naam = naam;
        // What comes next, said and shown: the yellow button.
        if (m_game)
            m_game->wijsStarten();
        const int beeld = std::exchange(m_beeldGevraagd, false) ? m_groei.beeld(naam) : -1;
        if (beeld >= 0) {
            m_voorlezer.zeg(gezegd::beeldGekozen(wagennamen::naam(beeld)));
            deelMetKlas(); // the other computers see it taken at once
        }
        m_voorlezer.zeg(gezegd::drukStarten());
    });
    m_intro->installEventFilter(this);
    connect(m_intro, &QObject::destroyed, this, [] {
#ifdef __GLIBC__
        // The start-up is over: what it used and freed (the splash, the soundfont's reading)
        // goes back to the system instead of staying with the allocator.
        QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
    });
    m_intro->show();
    return m_intro;
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_intro && event->type() == QEvent::Paint) {
        m_intro->removeEventFilter(this);
        // What the start-up tick needs is made once the splash is on screen, so it does not
        // hold the splash up and the tick itself is quick.
        QTimer::singleShot(0, this, [this] {
            startAudio();
            startSpeech();
            prepareGame();
        });
    }
    return QObject::eventFilter(watched, event);
}

void Program::startAudio()
{
    startAudio(true);
}

void Program::startAudio(bool withMusic)
{
    if (m_audioLoading.valid() || m_audioLoaded)
        return;
    m_audioLoading = std::async(std::launch::async, [load = m_omgeving.audioLader(), withMusic,
                                                     verlaten = m_audioVerlaten] {
        LoadedAudio audio;
        audio.backend = load ? load() : nullptr;
        if (audio.backend && withMusic && !*verlaten)
            audio.player = audio.backend->createMusicPlayer(); // its soundfont loads meanwhile
        return audio;
    });
}

AudioBackend* Program::audio()
{
    if (!m_audioLoaded) {
        startAudio(false);
        m_audio = m_audioLoading.get();
        m_audioLoaded = true;
    }
    return m_audio.backend.get();
}

void Program::startSpeech()
{
    if (m_speech)
        return;
    m_speech = m_omgeving.laadSpraak();
    if (!m_speech)
        return;
    // The music steps back while the game speaks.
    connect(m_speech.get(), &Speech::speakingChanged, this, [this](bool speaking) {
        if (m_muziek)
            m_muziek->player().setVolume(speaking ? 0.3 : 1.0);
    });
    m_voorlezer.setSpeech(m_speech.get());
}

void Program::startMuziek()
{
    if (m_muziek)
        return;
    AudioBackend* backend = audio();
    std::unique_ptr<MusicPlayer> player = std::move(m_audio.player);
    if (!player && backend)
        player = backend->createMusicPlayer();
    if (!player)
        player = std::make_unique<SilentMusicPlayer>();
    // Creating the host runs its own start steps; the start-up then runs them once more.
    m_muziek = new frmMuziek(m_paths, std::move(player), this);
    m_muziek->StartMuziek();
    m_muziek->WisselMuziek();
    m_muziek->WisselMuziek();
}

void Program::prepareGame()
{
    if (m_game)
        return;
    m_model = std::make_unique<GameModel>(GameModel::Services{
        m_random,
        m_randomGetallen,
        m_scoreStore,
        Naam,
        [this](const QString& file) { return LaadGeluid(m_paths, file); },
        m_omgeving.klok(),
        [this](const QString& naam) { return m_groei.stand(naam); },
        [this](const QString& naam, const groei::Stand& stand, int keuze) {
            m_groei.bewaar(naam, stand, keuze);
        },
    });
    // The count and the sounds as chosen last time; kept whenever they change.
    m_model->kiesWagens(
        instellingen::lees(m_settingsFile, QLatin1String(WagensSleutel), 4).toInt());
    m_model->kiesGeluid(
        instellingen::lees(m_settingsFile, QLatin1String(GeluidSleutel), true).toBool());
    connect(m_model.get(), &GameModel::keuzesVeranderd, this, [this] {
        if (!instellingen::bewaar(m_settingsFile,
                                  {{QLatin1String(WagensSleutel), m_model->gekozenWagens()},
                                   {QLatin1String(GeluidSleutel), m_model->geluidAan()}}))
            meldNietBewaard();
    });
    connect(m_model.get(), &GameModel::geluidNodig, this, &Program::playSync);
    // The top ten is listed after every check; its window is created hidden the first time.
    connect(m_model.get(), &GameModel::scoresGelezen, this,
            [this](const ScoreTable& table) { scores(true)->toonTabel(table); });
    connect(m_model.get(), &GameModel::gecontroleerd, this,
            [this](int wagens, int juist, qint64 oefening, bool tweedeKans) {
                m_history.recordCheck(HistoryRow{Naam, QDateTime::currentDateTime(), wagens, juist,
                                                 int(oefening), tweedeKans});
                if (m_deler && (++m_sindsKopie >= KlasMap::KopieNa || m_deler->mislukt()))
                    deelMetKlas();
            });
    frmWagonella::Services window{m_dialogs, m_animGif, m_paths,
                                  [this](const QString& file) { return beeld(file); },
                                  &m_voorlezer, &m_omgeving.klok()};
    m_game = new frmWagonella(*m_model, std::move(window));
    // Scanning as chosen last time; kept whenever it changes.
    m_game->kiesScan(instellingen::lees(m_settingsFile, QLatin1String(ScanSleutel), false).toBool(),
                     instellingen::lees(m_settingsFile, QLatin1String(ScanTijdSleutel),
                                        frmWagonella::ScanStandaard)
                         .toInt());
    connect(m_game, &frmWagonella::scanGekozen, this, [this] {
        if (!instellingen::bewaar(m_settingsFile,
                                  {{QLatin1String(ScanSleutel), m_game->scanAan()},
                                   {QLatin1String(ScanTijdSleutel), m_game->scanTijd()}}))
            meldNietBewaard();
    });
    m_game->setAttribute(Qt::WA_DeleteOnClose);
    // The memorise time stops with the window, as its other timers do: the game waits for good.
    connect(m_game, &QObject::destroyed, m_model.get(),
            [this] { m_eindDekking.emplace(m_model->bedek()); });
    // A help window in front covers the game: it waits meanwhile.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, m_model.get(), [this](QWindow* focus) {
        bool voor = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            voor = voor || (focus && qobject_cast<frmHelp*>(w) && w->windowHandle() == focus);
        if (!voor)
            m_helpDekking.reset();
        else if (!m_helpDekking)
            m_helpDekking.emplace(m_model->bedek());
    });
    connect(m_game, &frmWagonella::aboutRequested, this, &Program::showGebruik);
    connect(m_game, &frmWagonella::taalGekozen, this, &Program::kiesTaal);
    connect(m_game, &frmWagonella::helpRequested, this, [this] { m_help.open(); });
    connect(m_game, &frmWagonella::closeHelpRequested, this,
            [this] { m_help.SluitHelpVensters(); });
    connect(m_game, &frmWagonella::quitRequested, this, [this](bool showScores) {
        if (showScores)
            showScores1();
        else
            showEinde();
    });
    connect(m_game, &frmWagonella::musicToggleRequested, this, [this] {
        if (m_muziek)
            m_muziek->WisselMuziek();
    });
    connect(m_game, &frmWagonella::musicChoiceChanged, this, [this](int tune) {
        if (m_muziek)
            m_muziek->setKeuze(tune);
    });
    connect(m_game, &frmWagonella::musicChosen, this, [this] {
        if (m_muziek)
            m_muziek->KiesMuziek();
    });
    // Laid out and painted once off screen at the size it will show at, so that its pictures
    // are scaled and its fonts are ready before it is shown.
    if (QScreen* screen = m_game->screen())
        m_game->setGeometry(screen->availableGeometry());
    QPixmap offScreen(m_game->size());
    m_game->render(&offScreen);
}

void Program::kiesTaal(const QString& code)
{
    if (!instellingen::bewaar(m_settingsFile, QLatin1String(taal::Sleutel), code))
        meldNietBewaard();
    if (code == taal::huidig())
        return;
    m_voorlezer.stil();
    taal::zet(code);
    if (m_speech)
        m_speech->setLocale(taal::locale());
    m_help.SluitHelpVensters();
    if (m_scores && !m_scores->isVisible())
        delete m_scores; // made anew, in the new language, after the next check
}

void Program::meldNietBewaard()
{
    if (m_nietBewaardGemeld)
        return;
    m_nietBewaardGemeld = true;
    m_dialogs.messageBox(tr("Je keuze kan niet bewaard worden. Het spel onthoudt ze tot je stopt."),
                         Dialogs::Information);
}

frmWagonella* Program::createGame()
{
    prepareGame();
    // Its first picture goes out before anything opens over it: a window made while the
    // display server still takes in that picture would wait for it, holding up the interface.
    struct FirstPaint : QObject {
        QEventLoop loop;
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
            }
            return false;
        }
    } firstPaint;
    const bool shown = m_game->isVisible();
    m_game->installEventFilter(&firstPaint);
    showMaximizedOnScreen(m_game);
    if (!shown && !firstPaint.painted) {
        QTimer::singleShot(200, &firstPaint.loop, &QEventLoop::quit);
        firstPaint.loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    m_game->removeEventFilter(&firstPaint);
    return m_game;
}

frmScores1* Program::scores(bool create)
{
    if (!m_scores && create) {
        m_scores = new frmScores1(m_scoreStore, windowScale());
        m_scores->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_scores, &frmScores1::eindeRequested, this, &Program::showEinde);
    }
    return m_scores;
}

void Program::showScores1()
{
    frmScores1* top = scores(true);
    top->show();
    top->raise();
    top->activateWindow(); // so that Enter reaches "Sluiten"
    const int plaats = m_model ? m_model->plaatsInTop() : 0;
    if (plaats > 0) {
        m_voorlezer.stil();
        m_voorlezer.zeg(gezegd::plaatsInTop(SpelerNaam::schoon(Naam), plaats));
    }
}

frmEinde* Program::showEinde()
{
    auto* einde = new frmEinde(Naam, beeld(QStringLiteral("stoomloc.gif")));
    einde->setAttribute(Qt::WA_DeleteOnClose);
    connect(einde, &frmEinde::endRequested, this, &Program::end);
    m_otherWindows.append(einde);
    showMaximizedOnScreen(einde);
    m_voorlezer.stil();
    m_voorlezer.zeg(einde->gesproken());
    return einde;
}

frmGebruik* Program::showGebruik()
{
    auto* gebruik =
        new frmGebruik(AboutSettings::load(m_paths.data(QStringLiteral("instellingen.ini"))),
                       [this](const QUrl& url) { return m_omgeving.openUrl(url); });
    connect(gebruik, &frmGebruik::backToGame, this, [this] {
        if (m_game)
            m_game->show();
    });
    m_otherWindows.append(gebruik);
    showMaximizedOnScreen(gebruik);
    m_voorlezer.stil();
    m_voorlezer.zeg(gezegd::over());
    return gebruik;
}

void Program::playSync(const QByteArray& sound)
{
    if (AudioBackend* backend = audio())
        backend->playSync(sound);
}

void Program::end()
{
    m_omgeving.einde();
}

#include "moc_Program.cpp"
