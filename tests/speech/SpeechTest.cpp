// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioBackend.h"
#include "audio/frmMuziek.h"
#include "game/frmWagonella.h"
#include "game/Controle.h"
#include "game/Feest.h"
#include "game/Wagennamen.h"
#include "shell/Gezegd.h"
#include "shell/Groei.h"
#include "shell/PictureBox.h"
#include "shell/SpelerNaam.h"
#include "shell/Taal.h"
#include "shell/frmIntro.h"
#include "speech/Voorlezer.h"
#include "support/GameDriver.h"
#include "support/RecordingSpeech.h"
#include "support/StapKlok.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace driver;

namespace {
/// A program whose voice is a recording double.
struct SprekendProgramma : TestProgram {
    RecordingSpeech* speech = nullptr;
    explicit SprekendProgramma(bool available = true, bool endsAtOnce = true)
    {
        omgeving.spraak = [this, available, endsAtOnce] {
            auto s = std::make_unique<RecordingSpeech>(available, endsAtOnce);
            speech = s.get();
            return s;
        };
        program->startSpeech();
    }
    /// What was said and stopped since the last call.
    QStringList nieuw()
    {
        QStringList uit = speech->log.mid(gelezen);
        gelezen = speech->log.size();
        return uit;
    }
    qsizetype gelezen = 0;
};

/// A sound library whose music player records the volumes it is given.
struct VolumeBackend : AudioBackend {
    struct Player : MusicPlayer {
        QVector<double>* volumes;
        void setFileName(const QString&) override {}
        void setPlayCount(int) override {}
        int PlayState() const override { return Stopped; }
        void Play() override {}
        void Stop() override {}
        void setVolume(double volume) override { volumes->append(volume); }
    };
    QVector<double>* volumes;
    explicit VolumeBackend(QVector<double>* v) : volumes(v) {}
    bool playSync(const QByteArray&) override { return true; }
    std::unique_ptr<MusicPlayer> createMusicPlayer() override
    {
        auto player = std::make_unique<Player>();
        player->volumes = volumes;
        return player;
    }
};

const QString Opgave1 =
    "Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde.";
}

TEST(Speech, EachStepSaysWhatTheScreenShows)
{
    SprekendProgramma t;
    frmWagonella* g = nullptr;
    // Mila played before and chose her picture; Emma is new and chooses hers.
    ASSERT_TRUE(t.program->history().recordCheck("Mila", 4, 4, 1));
    ASSERT_TRUE(GroeiStanden(t.userFolder() + "/" + GroeiStanden::FileName).bewaarBeeld("Mila", 3));
    t.dialogs.inputAnswers.push_back(QStringLiteral("Emma"));
    t.dialogs.beeldAnswers.push_back(5);
    struct Stap {
        const char* what;
        std::function<void()> doe;
        QStringList gezegd;
    };
    const Stap stappen[] = {
        {"the name question with the pictures, then the picture grid, each stopped when answered",
            [&] {
                t.program->startIntro();
                t.program->intro()->Timer1_Timer();
                g = t.program->game();
                ui(*g).opt1->setChecked(true);
            },
            {"Hoe heet jij? Tik op jouw plaatje. Ben je nieuw? Typ dan je naam.", "<stop>",
             "Welk plaatje wil jij? Tik erop. Dat is dan jouw eigen plaatje.", "<stop>",
             "Goed gekozen! De " + wagennamen::naam(5) + " is jouw plaatje.",
             "Druk op de gele knop, dan komt het treintje!"}},
        {"Starten: the train to remember, and the button stops pulsing",
            [&] {
                EXPECT_TRUE(g->startWijst());
                g->cmdStarten_Click();
                EXPECT_FALSE(g->startWijst());
            },
            {"<stop>", Opgave1}},
        {"memorise time over: the pool, in the screen's words for the mouse",
            [&] { g->tmrTijd_Timer(); },
            {"<stop>", "Sleep deze wagentjes met de muis om het treintje na te maken."}},
        {"the train is full: the hint, stopped when its box closes", [&] { buildTrain(*g, 4); },
            {"<stop>", "Je treintje is vol! Druk eerst op OK. Denk je dat het goed is? Druk dan op de gele knop.",
             "<stop>"}},
        {"a right train: the result, stopped when its box closes, then the next train",
            [&] { click(ui(*g).cmdControleer); },
            {"Goed zo! Je treintje is helemaal juist.", "<stop>", "<stop>", Opgave1}},
        {"a wrong train: said full without a box, how many wagons were right, what each button does",
            [&] {
                g->tmrTijd_Timer();
                t.nieuw();
                buildTrain(*g, 1);
                click(ui(*g).cmdControleer);
            },
            {"<stop>", "Je treintje is vol! Denk je dat het goed is? Druk dan op de gele knop.",
             "Oei, 1 wagen goed. Nog eens met de ronde pijl, of verder met OK.",
             "<stop>", "<stop>", Opgave1}},
        {"the quit question, stopped when answered; its buttons said when pointed at",
            [&] {
                click(ui(*g).imgSluiten); // answered "Verder spelen"
                EXPECT_EQ(t.dialogs.shown.last().gezegd, gezegd::stopKnoppen());
                EXPECT_EQ(t.dialogs.shown.last().beelden.size(), 3);
            },
            {"<stop>", "Ben je klaar met spelen? Druk op de beker voor de beste spelers, op de deur om te "
                       "stoppen, of op het treintje om verder te spelen.", "<stop>"}},
        {"the top ten: the child's place", [&] { t.program->showScores1(); },
            {"<stop>", "Emma, je staat op plaats 1!"}},
        {"the about screen", [&] { t.program->showGebruik(); },
            {"<stop>", "Hier lezen grote mensen wie Wagonella maakte."}},
        {"the farewell by name, short", [&] { t.program->showEinde(); },
            {"<stop>", "Dag Emma! Tot de volgende keer!"}},
    };
    for (const Stap& stap : stappen) {
        SCOPED_TRACE(stap.what);
        stap.doe();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(t.nieuw().join(u'|').toStdString(), stap.gezegd.join(u'|').toStdString());
    }
}

// An empty answer is said to the child, and the name question opens once more: a name given
// then is the child's; empty or cancelled again, it plays nameless.
TEST(Speech, AnEmptyNameIsSaidAndAskedOnceMore)
{
    const struct {
        const char* what;
        std::optional<QString> tweede;
        QString naam;
    } cases[] = {
        {"then a name", QString("Emma"), "Emma"},
        {"empty again", QString(" "), "vriendje"},
        {"then cancelled", std::nullopt, "vriendje"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SprekendProgramma t;
        t.dialogs.inputAnswers.push_back(QString());
        t.dialogs.inputAnswers.push_back(c.tweede);
        t.program->startIntro();
        t.program->intro()->Timer1_Timer();
        EXPECT_EQ(t.program->naam(), c.naam);
        int vragen = 0;
        for (const ScriptedDialogs::Shown& s : t.dialogs.shown)
            vragen += s.title == "JE NAAM IS ...";
        EXPECT_EQ(vragen, 2);
        const QStringList gezegd = t.nieuw();
        const qsizetype waar = gezegd.indexOf("Zonder naam spelen? Tik op je plaatje of typ je naam.");
        ASSERT_GE(waar, 1) << gezegd.join(u'|').toStdString();
        EXPECT_EQ(gezegd[waar - 1], "<stop>"); // the question's own words end first
        EXPECT_EQ(gezegd.count("Zonder naam spelen? Tik op je plaatje of typ je naam."), 1);
    }
}

// The reader's order: instructions (z) said to their end, names (n) after them, the newest
// only; a step ends (s) with all that waits; a voice that never tells its end (e) is waited
// for no longer than a bound of the clock (t). Each row: the calls, then what the voice was
// asked, in order.
TEST(Speech, AnInstructionIsSaidToItsEndBeforeNames)
{
    const struct {
        const char* what;
        bool available;
        QStringList doe;
        QStringList gezegd;
    } rows[] = {
        {"a name waits for the instruction, the newest only", true,
            {"z:Kijk goed.", "n:bootwagen", "n:ijsjeswagen", "e"},
            {"Kijk goed.", "ijsjeswagen"}},
        {"a name is not said while the instruction is", true,
            {"z:Kijk goed.", "n:bootwagen"}, {"Kijk goed."}},
        {"a name cuts a name", true, {"n:bootwagen", "n:ijsjeswagen"},
            {"bootwagen", "ijsjeswagen"}},
        {"an instruction cuts a name, and the next name waits for it", true,
            {"n:bootwagen", "z:Kijk goed.", "n:ijsjeswagen", "e"},
            {"bootwagen", "Kijk goed.", "ijsjeswagen"}},
        {"instructions of one step follow each other, the names after them", true,
            {"z:Kijk goed.", "n:bootwagen", "z:Sleep.", "e", "e"},
            {"Kijk goed.", "Sleep.", "bootwagen"}},
        {"the step is over: what waits goes", true,
            {"z:Kijk goed.", "z:Sleep.", "n:bootwagen", "s", "e", "z:Dag!"},
            {"Kijk goed.", "<stop>", "Dag!"}},
        {"a voice that never tells its end is waited for a bounded time", true,
            {"z:Kijk goed.", "n:bootwagen", "t:2000", "n:ijsjeswagen", "t:60000"},
            {"Kijk goed.", "ijsjeswagen"}},
        {"a voice not ready yet is handed every text as it comes", false,
            {"z:Kijk goed.", "n:bootwagen"}, {"Kijk goed.", "bootwagen"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        StapKlok klok;
        RecordingSpeech stem(row.available, false);
        Voorlezer lezer(dir.filePath(QStringLiteral("wagonella.conf")));
        lezer.setSpeech(&stem);
        lezer.setKlok(&klok);
        for (const QString& d : row.doe) {
            const QString tekst = d.mid(2);
            switch (d.front().toLatin1()) {
            case 'z': lezer.zeg(tekst); break;
            case 'n': lezer.noem(tekst); break;
            case 's': lezer.stil(); break;
            case 'e': stem.ended(); break;
            case 't': klok.stap(tekst.toLongLong()); break;
            }
        }
        EXPECT_EQ(stem.log, row.gezegd);
    }
}

// Each step's instruction is heard to its end: the names said as the pointer, the focus or the
// ring moves wait for it (the newest only), and the next step's instruction follows it.
TEST(Speech, EachInstructionIsHeardToItsEndBeforeAnyName)
{
    SprekendProgramma t(true, false); // a text ends when the test says so
    frmWagonella* g = nullptr;
    ASSERT_TRUE(t.program->history().recordCheck("Mila", 4, 4, 1));
    ASSERT_TRUE(GroeiStanden(t.userFolder() + "/" + GroeiStanden::FileName).bewaarBeeld("Mila", 3));
    t.dialogs.inputAnswers.push_back(QStringLiteral("Emma"));
    t.dialogs.beeldAnswers.push_back(5);
    const auto said = [&](qsizetype from) {
        QStringList uit = t.speech->log.mid(from);
        uit.removeAll(QStringLiteral("<stop>"));
        return uit;
    };
    struct Stap {
        const char* what;
        std::function<void()> doe;   ///< begins the step
        std::function<QString()> opdracht;
        /// While the instruction is said: the names that come, in order (the last is heard).
        std::function<QStringList(const ScriptedDialogs::Shown*)> wijs;
        bool inBox;
    };
    const auto wijsKnoppen = [&](QStringList namen) {
        return [&t, namen](const ScriptedDialogs::Shown*) {
            for (const QString& n : namen)
                t.dialogs.zeg(n);
            return namen;
        };
    };
    const Stap stappen[] = {
        {"the name question, a known child's picture pointed at", [&] {
             t.program->startIntro();
             t.program->intro()->Timer1_Timer();
         }, [] { return gezegd::naamOfBeeld(); },
            [&](const ScriptedDialogs::Shown* s) { return wijsKnoppen(s->kinderen)(s); }, true},
        {"the picture grid, two pictures pointed at", nullptr, [] { return gezegd::kiesBeeld(); },
            [&](const ScriptedDialogs::Shown* s) { return wijsKnoppen(s->gezegd.mid(0, 2))(s); }, true},
        {"the first train's pool, the ring of one switch moving on", [&] {
             g = t.program->game();
             ui(*g).opt1->setChecked(true);
             g->imgInstellen_Click();
             ui(*g).chkScan->setChecked(true);
             ui(*g).cmdInstellen->click();
             g->cmdStarten_Click();
             t.speech->ended();
             g->tmrTijd_Timer();
         }, [&] { return gezegd::bouwen(gezegd::Speelwijze::Schakelaar, {}); },
            [&](const ScriptedDialogs::Shown*) {
                QStringList namen{wagennamen::naam(g->model().pool(0))};
                t.klok.stap(g->scanTijd());
                namen << wagennamen::naam(g->model().pool(1));
                return namen;
            }, false},
        {"the full train, the box's OK pointed at", [&] { t.speech->ended(); buildTrain(*g, 3); },
            [] { return gezegd::treinVol(); }, wijsKnoppen({QStringLiteral("OK")}), true},
        {"a wrong train's result, both buttons pointed at", [&] {
             t.speech->ended();
             click(ui(*g).cmdControleer);
         }, [] { return gezegd::uitslag(false, 3, true); },
            wijsKnoppen({QStringLiteral("OK"), QStringLiteral("nog eens")}), true},
        {"the door, its buttons pointed at", [&] {
             t.speech->ended();
             t.dialogs.questionAnswers.push_back(0); // the best players, then stop
             click(ui(*g).imgSluiten);
         }, [] { return gezegd::stoppen(); },
            [&](const ScriptedDialogs::Shown* s) { return wijsKnoppen(s->gezegd)(s); }, true},
        {"the top ten, its button pointed at", nullptr,
            [] { return gezegd::plaatsInTop(QStringLiteral("Emma"), 1); },
            wijsKnoppen({QStringLiteral("Sluiten")}), false},
        {"the farewell", [&] { t.program->showEinde(); },
            [] { return gezegd::afscheid(QStringLiteral("Emma")); },
            wijsKnoppen({QStringLiteral("Sluiten")}), false},
    };
    qsizetype stap = 0;
    int gehoord = 0;
    qsizetype begin = 0;
    // Checks the step whose instruction is being said now.
    const auto hoor = [&](const ScriptedDialogs::Shown* box) {
        const Stap& s = stappen[stap++];
        SCOPED_TRACE(s.what);
        const QString opdracht = Voorlezer::spreekbaar(s.opdracht());
        const QStringList namen = s.wijs(box);
        // Said: the instruction, and nothing else while it is being said.
        EXPECT_EQ(said(begin).mid(said(begin).lastIndexOf(opdracht)), QStringList{opdracht});
        EXPECT_TRUE(t.speech->speaking());
        const qsizetype na = t.speech->log.size();
        EXPECT_TRUE(t.speech->ended());
        // Then the newest name only, once.
        if (!namen.isEmpty())
            EXPECT_EQ(said(na), QStringList{Voorlezer::spreekbaar(namen.last())});
        begin = t.speech->log.size();
        ++gehoord;
    };
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
        if (stap < qsizetype(std::size(stappen)) && stappen[stap].inBox)
            hoor(&box);
    };
    while (stap < qsizetype(std::size(stappen))) {
        const Stap& s = stappen[stap];
        SCOPED_TRACE(s.what);
        const qsizetype voor = stap;
        if (s.doe)
            s.doe();
        if (stap == voor) // not heard in a box: heard as the step stands
            hoor(nullptr);
    }
    EXPECT_EQ(gehoord, int(std::size(stappen)));
}

// Every full train tells what to press: the first after a reset in its box, whose OK comes
// first; every later one by a pulsing "Juist ?" and in words. Played by one switch, the next
// press checks the train.
TEST(Speech, EveryFullTrainTellsWhatToPress)
{
    for (const bool scan : {false, true}) {
        SCOPED_TRACE(scan ? "one switch" : "mouse");
        SprekendProgramma t;
        frmWagonella* g = t.program->createGame();
        t.program->setNaam(QStringLiteral("Mila"));
        ui(*g).opt1->setChecked(true);
        if (scan) {
            g->imgInstellen_Click();
            ui(*g).chkScan->setChecked(true);
            ui(*g).cmdInstellen->click();
        }
        g->cmdStarten_Click();
        for (const bool eerste : {true, false, false}) {
            SCOPED_TRACE(eerste ? "first train" : "a later train");
            g->tmrTijd_Timer();
            const qsizetype dozen = t.dialogs.shown.size();
            bool wijstInDoos = false;
            t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) { wijstInDoos = g->juistWijst(); };
            t.nieuw();
            buildTrain(*g, 3);
            t.dialogs.whileOpen = nullptr;
            const QStringList gezegd = t.nieuw();
            EXPECT_EQ(t.dialogs.shown.size() - dozen, eerste ? 1 : 0);
            EXPECT_EQ(gezegd.contains(gezegd::treinVol()), eerste) << gezegd.join('|').toStdString();
            EXPECT_EQ(gezegd.contains(gezegd::treinVolJuist()), !eerste) << gezegd.join('|').toStdString();
            EXPECT_FALSE(wijstInDoos); // behind the box nothing to press yet
            EXPECT_TRUE(ui(*g).cmdControleer->isVisibleTo(g));
            EXPECT_TRUE(g->juistWijst());
            EXPECT_EQ(g->focusWidget() == ui(*g).cmdControleer, scan);
            if (scan)
                QTest::keyClick(g->focusWidget(), Qt::Key_Space);
            else
                click(ui(*g).cmdControleer);
            settle();
            EXPECT_EQ(g->model().fase(), GameModel::Fase::Onthouden); // checked: the next train
            EXPECT_FALSE(g->juistWijst());
        }
    }
}

// A toolbar picture reached by the keys says its name, after what is being said.
TEST(Speech, EachToolbarPictureSaysItsNameWhenTheKeysReachIt)
{
    SprekendProgramma t;
    frmWagonella* g = t.program->createGame();
    g->show();
    QApplication::setActiveWindow(g);
    for (PictureBox* knop : {ui(*g).imgInfo, ui(*g).imgMuziek, ui(*g).imgMuziek2, ui(*g).imgHelp,
                             ui(*g).imgInstellen, ui(*g).imgSluiten}) {
        SCOPED_TRACE(knop->accessibleName().toStdString());
        t.nieuw();
        knop->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(knop->hasFocus());
        EXPECT_EQ(t.nieuw(), QStringList{Voorlezer::spreekbaar(knop->accessibleName())});
    }
}

// A child who grows along hears why the train grew or shrank, once, when it does.
TEST(Speech, AWagonMoreOrLessIsSaid)
{
    SprekendProgramma t;
    frmWagonella* g = t.program->createGame();
    t.program->setNaam(QStringLiteral("Mila"));
    g->imgInstellen_Click();
    click(ui(*g).opt3);
    ui(*g).cmdInstellen->click();
    g->cmdStarten_Click();
    const int begin = g->model().wagens();
    const auto speel = [&](bool goed) {
        t.nieuw();
        g->tmrTijd_Timer();
        buildTrain(*g, goed ? g->model().wagens() : 0);
        click(ui(*g).cmdControleer);
        return t.nieuw();
    };
    for (int trein = 0; trein < groei::FeestNa; ++trein) {
        SCOPED_TRACE(trein);
        const QStringList gezegd = speel(true);
        const bool groeit = g->model().fase() == GameModel::Fase::Feest;
        EXPECT_EQ(gezegd.contains(gezegd::wagenErbij()), groeit) << gezegd.join('|').toStdString();
        EXPECT_FALSE(gezegd.contains(gezegd::wagenMinder()));
        if (groeit) {
            QTest::keyClick(ui(*g).feest, Qt::Key_Space);
            settle();
            break;
        }
    }
    ASSERT_EQ(g->model().wagens(), begin + 1);
    QStringList gezegd;
    for (int trein = 0; trein < groei::FeestNa && g->model().wagens() > begin; ++trein)
        gezegd = speel(false);
    EXPECT_EQ(g->model().wagens(), begin);
    EXPECT_TRUE(gezegd.contains(gezegd::wagenMinder())) << gezegd.join('|').toStdString();
    EXPECT_FALSE(gezegd.contains(gezegd::wagenErbij()));
}

TEST(Speech, TheSettingIsOnWithADutchVoiceAndRememberedPerUser)
{
    {
        SprekendProgramma t(false); // no Dutch voice
        frmWagonella* g = t.program->createGame();
        EXPECT_FALSE(ui(*g).chkVoorlezen->isEnabled());
        EXPECT_FALSE(ui(*g).chkVoorlezen->isChecked());
        t.speech->setAvailable(true); // the engine told late
        EXPECT_TRUE(ui(*g).chkVoorlezen->isEnabled());
        EXPECT_TRUE(ui(*g).chkVoorlezen->isChecked());
    }
    SprekendProgramma t;
    frmWagonella* g = t.program->createGame();
    ASSERT_TRUE(ui(*g).chkVoorlezen->isChecked());
    click(ui(*g).imgInstellen);
    EXPECT_TRUE(ui(*g).chkVoorlezen->isVisible());
    click(ui(*g).chkVoorlezen);
    EXPECT_FALSE(t.program->voorlezer().aan());
    g->cmdStarten_Click();
    const QStringList uit = t.nieuw(); // turning it off silences what was said, and says nothing
    EXPECT_FALSE(uit.isEmpty());
    EXPECT_EQ(uit.count(QStringLiteral("<stop>")), uit.size());

    // The next run of the same user keeps the choice.
    Voorlezer weer(t.userFolder() + "/wagonella.conf");
    RecordingSpeech stem;
    weer.setSpeech(&stem);
    EXPECT_FALSE(weer.aan());
    weer.zeg(QStringLiteral("Hallo"));
    EXPECT_TRUE(stem.log.isEmpty());
}

TEST(Speech, TheMusicStepsBackWhileTheGameSpeaks)
{
    SprekendProgramma t;
    QVector<double> volumes;
    t.omgeving.audio = [&volumes] { return std::make_unique<VolumeBackend>(&volumes); };
    t.program->startMuziek();
    emit t.speech->speakingChanged(true);
    ASSERT_EQ(volumes.size(), 1);
    EXPECT_LT(volumes.front(), 0.5);
    EXPECT_GT(volumes.front(), 0.0);
    emit t.speech->speakingChanged(false);
    EXPECT_EQ(volumes.back(), 1.0);
}

// What is read aloud in each language: quote marks of every kind go, an apostrophe inside a
// word stays (the voice says "c'est", not "c est"), a button's name that ends on "?" leaves
// the sentence a statement, capitals of any alphabet are read as words, abbreviations as the
// words they stand for.
TEST(Speech, ScreenTextsReadNaturallyInEveryLanguage)
{
    const struct {
        const char* what;
        const char* screen;
        const char* spoken;
    } cases[] = {
        {"nl quoted button ends a statement", "\r\n\r\nAls je denkt dat het treintje OK is,\r\nklik dan op de knop 'Juist ?'.",
         "Als je denkt dat het treintje OK is, klik dan op de knop Juist."},
        {"nl capitals inside a sentence", "Je hebt het treintje NIET JUIST nagemaakt.",
         "Je hebt het treintje niet juist nagemaakt."},
        {"nl abbreviation and quoted capitals",
         "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop 'HELP'\r\nvoor iets meer uitleg bij dit programma.",
         "Vul even je naam in. (maximum 15 tekens alstublieft). Gebruik in dit scherm even de knop help voor iets meer uitleg bij dit programma."},
        {"nl a question stays a question", "Vond je het de moeite waard ?", "Vond je het de moeite waard?"},
        {"nl closing colon", "Zo zag het gevraagde treintje uit :", "Zo zag het gevraagde treintje uit."},
        {"nl number sign", "Fout nr. 3 bij het lezen van het bestand", "Fout nummer 3 bij het lezen van het bestand"},
        {"nl plural apostrophe", "De auto's en 'O.K.'", "De auto's en OK"},
        {"fr guillemets and no-break spaces",
         "Si tu penses que le petit train est bon,\r\nappuie sur le bouton «\u202FC'est bon\u202F?\u202F».",
         "Si tu penses que le petit train est bon, appuie sur le bouton C'est bon."},
        {"fr accented capitals", "DANS L'ÉCRAN SUIVANT, CLIQUE SUR «\u00A0INFO\u00A0»",
         "Dans l'écran suivant, clique sur info"},
        {"fr typographic apostrophe inside a word", "Tu n\u2019as PAS BIEN refait le petit train.",
         "Tu n\u2019as pas bien refait le petit train."},
        {"fr question with a narrow space", "Ça t'a plu\u202F?", "Ça t'a plu?"},
        {"fr number sign", "Erreur n° 3 à la lecture", "Erreur numéro 3 à la lecture"},
        {"de low-high quotes", "Dann klick auf den Knopf „Richtig?“.", "Dann klick auf den Knopf Richtig."},
        {"de umlaut capitals", "ÜBUNG FÜR KINDER", "Übung für kinder"},
        {"de capital word before a colon", "HINTERGRUNDMUSIK: Such dir ein Lied aus",
         "Hintergrundmusik: Such dir ein Lied aus"},
        {"de number sign", "Fehler Nr. 3 beim Lesen", "Fehler Nummer 3 beim Lesen"},
        {"en single quotes around a name mid-sentence", "then click on the 'Right?' button.",
         "then click on the Right button."},
        {"en curly quotes, apostrophe kept", "Don\u2019t forget \u201CRight!\u201D, OK",
         "Don\u2019t forget Right, OK"},
        {"en exclamation stays", "WELL DONE!", "Well done!"},
        {"other alphabets lower too", "\u039A\u0391\u039B\u0397 \u041F\u0420\u0418\u0412\u0415\u0422",
         "\u039A\u03B1\u03BB\u03B7 \u043F\u0440\u0438\u0432\u0435\u0442"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Voorlezer::spreekbaar(QString::fromUtf8(c.screen)).toStdString(), c.spoken) << c.what;
}

// What is said where a child must act is written for the ear, in every language: never
// empty, never the screen's text with its limits, keys and button names.
TEST(Speech, SpokenTextsAreWrittenForTheEarInEveryLanguage)
{
    for (const QString& code : taal::codes()) {
        SCOPED_TRACE(code.toStdString());
        taal::zet(code);
        using W = gezegd::Speelwijze;
        const QStringList uitslagen{gezegd::uitslag(true, 4, false), gezegd::uitslag(false, 0, true),
                                    gezegd::uitslag(false, 1, true), gezegd::uitslag(false, 5, false)};
        const QStringList gezegd =
            QStringList{gezegd::naamVraag(), gezegd::naamOfBeeld(), gezegd::zonderNaam(),
                        gezegd::plaatjeVan("Anna"), gezegd::kiesBeeld(),
                        gezegd::beeldGekozen("bootwagen"), gezegd::drukStarten(),
                        gezegd::bouwen(W::Aanraken, {}), gezegd::bouwen(W::Toetsen, {}),
                        gezegd::bouwen(W::Schakelaar, {}), gezegd::wagenErbij(),
                        gezegd::wagenMinder(), gezegd::keerJuist(5), gezegd::treinVol(),
                        gezegd::treinVolJuist(), gezegd::stoppen(), gezegd::plaatsInTop("Anna", 3),
                        gezegd::over(), gezegd::afscheid("Anna")}
            + uitslagen + gezegd::stopKnoppen();
        for (const QString& tekst : gezegd) {
            SCOPED_TRACE(tekst.toStdString());
            EXPECT_FALSE(tekst.trimmed().isEmpty());
            EXPECT_FALSE(tekst.contains(QString::number(SpelerNaam::MaxTekens))); // no limits
            // No button a child cannot read, quoted as on the screen.
            for (const QString& knop : {frmWagonella::tr("Juist ?"), frmWagonella::tr("Starten"),
                                        QStringLiteral("HELP")})
                EXPECT_FALSE(tekst.contains(knop)) << knop.toStdString();
            // Said as written (French spaces before ? and ! aside): nothing the cleaner would
            // have to lower or unquote.
            EXPECT_EQ(Voorlezer::spreekbaar(tekst), QString(tekst).remove(QChar(0x202F)));
        }
        EXPECT_NE(gezegd::naamVraag(), Voorlezer::spreekbaar(frmIntro::naamVraag()));
        EXPECT_NE(gezegd::treinVol(), Voorlezer::spreekbaar(Controle::meldingTekst(4)));
        // The farewell fits its few seconds: a few words; a result is said in under six
        // seconds (about 14 words with the voice's pauses), and says how many were right.
        EXPECT_LE(gezegd::afscheid("Anna").split(' ', Qt::SkipEmptyParts).size(), 8);
        for (const QString& uitslag : uitslagen)
            EXPECT_LE(uitslag.split(' ', Qt::SkipEmptyParts).size(), 14) << uitslag.toStdString();
        EXPECT_TRUE(gezegd::uitslag(false, 3, true).contains("3"));
        // The result names the second button only when it is there.
        EXPECT_NE(gezegd::uitslag(false, 3, true), gezegd::uitslag(false, 3, false));
        // Only the mouse hears the screen's words; the others their own way.
        EXPECT_EQ(gezegd::bouwen(W::Muis, "scherm"), "scherm");
        for (const W wijze : {W::Aanraken, W::Toetsen, W::Schakelaar})
            EXPECT_NE(gezegd::bouwen(wijze, frmWagonella::tr("Sleep deze wagentjes met de muis om het treintje na te maken :")),
                      Voorlezer::spreekbaar(frmWagonella::tr("Sleep deze wagentjes met de muis om het treintje na te maken :")));
        EXPECT_TRUE(gezegd::plaatsInTop("Anna", 3).contains("3"));
    }
    taal::zet(QStringLiteral("nl"));
}
