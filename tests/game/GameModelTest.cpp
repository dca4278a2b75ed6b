// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "shell/RandomSource.h"
#include "support/GameModelTestAccess.h"

#include <QDir>
#include <QRect>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {
using Fase = GameModel::Fase;
using Uitslag = GameModel::Uitslag;

/// A game without a window: fixed seed, a score file of its own, sounds and boxes recorded.
struct Spel {
    QTemporaryDir dir;
    RandomSource random{20261216};
    RandomGetallen reeks{random};
    std::unique_ptr<ScoreStore> scores;
    QString naam = QStringLiteral("Mila");
    QVector<QByteArray> gespeeld;
    QVector<int> meldingen;                 // wagon count of each completion hint
    QVector<std::pair<bool, int>> uitslagen; // (goed, juist) of each result box
    std::function<void()> tijdensUitslag;     // runs while the result box is "open"
    bool sluitUitslag = true;                 // the result box is closed at once
    std::unique_ptr<GameModel> m;

    Spel()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        QFile empty(dir.filePath(QStringLiteral("Data/scores1.dat")));
        empty.open(QIODevice::WriteOnly);
        for (int i = 0; i < 10; ++i)
            empty.write("\"\",0,0\r\n");
        empty.close();
        scores = std::make_unique<ScoreStore>(dir.path(), dir.filePath(QStringLiteral("user")));
        m = std::make_unique<GameModel>(GameModel::Services{
            random, reeks, *scores, naam,
            [](const QString& file) { return file.toLatin1(); }, // a "sound" naming its file
            [this](const QByteArray& s) { gespeeld.append(s); }});
        QObject::connect(m.get(), &GameModel::meldingNodig, [this](int n) { meldingen.append(n); });
        QObject::connect(m.get(), &GameModel::uitslagNodig, [this](bool goed, int juist) {
            uitslagen.append({goed, juist});
            if (tijdensUitslag)
                tijdensUitslag();
            if (sluitUitslag)
                m->uitslagGezien();
        });
        m->Form_Load();
    }

    int poolIndex(int code) const
    {
        for (int i = 0; i < GameModel::PoolGrootte; ++i)
            if (m->pool(i) == code)
                return i;
        return -1;
    }
    void zet(int plaats, int code)
    {
        m->imgWagen_MouseDown(poolIndex(code));
        m->imgTreintjeB_DragDrop(plaats);
    }
    /// Fills the places in play: the first `juist` right, the others with a wrong wagon.
    void bouw(int juist)
    {
        for (int k = 0; k < m->wagens(); ++k)
            zet(k, k < juist ? m->doel(k) : (m->doel(k) + 1) % GameModel::PoolGrootte);
    }
    /// The first entry of the score file (name, score, level).
    QByteArray eersteScore() const
    {
        QFile f(scores->path());
        f.open(QIODevice::ReadOnly);
        return f.readLine().trimmed();
    }
};
}

TEST(GameModel, WholeExercisesAtFourAndSixWagons)
{
    struct Case {
        const char* what;
        int wagens;
        int juist;
    };
    const Case cases[] = {
        {"four right", 4, 4}, {"four, one right", 4, 1}, {"four, none right", 4, 0},
        {"six right", 6, 6},  {"six, five right", 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spel s;
        s.m->setGekozenWagens(c.wagens);
        EXPECT_EQ(s.m->fase(), Fase::Start);
        s.m->NieuweOefening();

        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        EXPECT_EQ(s.m->wagens(), c.wagens);
        EXPECT_TRUE(s.m->tmrTijd.isActive());
        EXPECT_EQ(s.m->tmrTijd.interval(), 9000);
        EXPECT_GE(s.m->locomotief(), 1);
        EXPECT_LE(s.m->locomotief(), 6);
        QSet<int> pool;
        for (int i = 0; i < GameModel::PoolGrootte; ++i)
            pool.insert(s.m->pool(i));
        EXPECT_EQ(pool.size(), 28);
        EXPECT_EQ(*std::min_element(pool.begin(), pool.end()), 0);
        EXPECT_EQ(*std::max_element(pool.begin(), pool.end()), 27);
        for (int k = 0; k < GameModel::Plaatsen; ++k) {
            EXPECT_EQ(s.m->doel(k) != GameModel::Leeg, k < c.wagens) << k;
            EXPECT_EQ(s.m->inPlaats(k), s.m->doel(k)) << k; // the train to remember
        }

        s.m->tmrTijd_Timer();
        EXPECT_EQ(s.m->fase(), Fase::Bouwen);
        EXPECT_FALSE(s.m->tmrTijd.isActive());
        for (int k = 0; k < GameModel::Plaatsen; ++k) {
            EXPECT_EQ(s.m->inPlaats(k), GameModel::Leeg) << k;
            EXPECT_EQ(s.m->leegInSpel(k), k < c.wagens) << k;
        }

        s.bouw(c.juist);
        ASSERT_TRUE(s.m->juistZichtbaar());
        s.tijdensUitslag = [&] {
            EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);
            EXPECT_EQ(s.m->antwoordZichtbaar(), c.juist < c.wagens);
            EXPECT_EQ(s.m->puntenGetoond(), 0); // the counter changes after the box
            for (int k = 0; k < GameModel::Plaatsen; ++k)
                EXPECT_EQ(s.m->plaatsUitslag(k),
                          k >= c.wagens ? Uitslag::Geen : k < c.juist ? Uitslag::Goed : Uitslag::Fout)
                    << k;
        };
        s.m->cmdControleer_Click();

        const bool goed = c.juist == c.wagens;
        ASSERT_EQ(s.uitslagen.size(), 1);
        EXPECT_EQ(s.uitslagen[0], std::make_pair(goed, c.juist));
        EXPECT_EQ(s.gespeeld, QVector<QByteArray>{goed ? "goed.wav" : "fout.wav"});
        EXPECT_EQ(s.m->Punten, c.juist);
        EXPECT_EQ(s.m->Oefening, 2);
        // The next exercise is set up at once, its marks and answer gone.
        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        EXPECT_EQ(s.m->puntenGetoond(), c.juist);
        EXPECT_EQ(s.m->oefeningGetoond(), 2);
        EXPECT_FALSE(s.m->antwoordZichtbaar());
        EXPECT_FALSE(s.m->juistZichtbaar());
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            EXPECT_EQ(s.m->plaatsUitslag(k), Uitslag::Geen);
        // The running score went into the top ten.
        if (c.juist > 0)
            EXPECT_EQ(s.eersteScore(),
                      QStringLiteral("\"Mila\",%1,%2").arg(c.juist).arg(c.wagens == 4 ? 1 : 2).toLatin1());
        else
            EXPECT_EQ(s.eersteScore(), "\"\",0,0");
    }
}

TEST(GameModel, CountChosenMidExerciseWaitsForTheNextOne)
{
    struct Case {
        const char* what;
        Fase wanneer; // when "6 wagens" is chosen during a 4-wagon exercise
    };
    for (const Case& c : {Case{"while memorising", Fase::Onthouden}, Case{"while building", Fase::Bouwen}}) {
        SCOPED_TRACE(c.what);
        Spel s;
        s.m->NieuweOefening();
        if (c.wanneer == Fase::Onthouden)
            s.m->setGekozenWagens(6);
        s.m->tmrTijd_Timer();
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            EXPECT_EQ(s.m->leegInSpel(k), k < 4) << k; // four places, as remembered
        s.bouw(4);
        EXPECT_EQ(s.meldingen, QVector<int>{4});
        if (c.wanneer == Fase::Bouwen)
            s.m->setGekozenWagens(6);
        s.m->cmdControleer_Click();
        EXPECT_EQ(s.uitslagen[0], std::make_pair(true, 4));
        EXPECT_EQ(s.m->Punten, 4);
        EXPECT_EQ(s.eersteScore(), "\"Mila\",4,1");
        // From the next exercise on: six wagons, and its score carries level 2.
        EXPECT_EQ(s.m->wagens(), 6);
        EXPECT_NE(s.m->doel(5), GameModel::Leeg);
        s.m->tmrTijd_Timer();
        s.bouw(6);
        s.m->cmdControleer_Click();
        EXPECT_EQ(s.m->Punten, 10);
        EXPECT_EQ(s.eersteScore(), "\"Mila\",10,2");
    }
}

TEST(GameModel, HintOnceBetweenResetsAndOnlyForAFullTrain)
{
    Spel s;
    s.m->NieuweOefening();
    s.m->tmrTijd_Timer();
    // Places 4 and 5 are hidden at four wagons: they take nothing and complete nothing.
    s.zet(4, 3);
    s.zet(5, 3);
    s.zet(0, 3);
    s.zet(1, 3);
    s.zet(2, 3);
    EXPECT_EQ(s.m->geplaatst(5), GameModel::Leeg);
    EXPECT_TRUE(s.meldingen.isEmpty());
    EXPECT_FALSE(s.m->juistZichtbaar());
    s.zet(3, 7);
    EXPECT_EQ(s.meldingen, QVector<int>{4});
    EXPECT_EQ(s.m->MeldingGetoond, 1);
    EXPECT_TRUE(s.m->juistZichtbaar());
    s.zet(3, 8); // replacing a wagon of a full train: no second hint
    EXPECT_EQ(s.m->geplaatst(3), 8);
    EXPECT_EQ(s.meldingen.size(), 1);

    s.m->cmdControleer_Click();
    s.m->tmrTijd_Timer();
    s.bouw(0);
    EXPECT_EQ(s.meldingen.size(), 1); // not again before a reset

    s.m->setGekozenWagens(6);
    s.m->Form_Load();
    EXPECT_EQ(s.m->fase(), Fase::Start);
    EXPECT_EQ(s.m->Punten, 0);
    EXPECT_EQ(s.m->Oefening, 1);
    EXPECT_EQ(s.m->Niveau, 2);
    s.m->NieuweOefening();
    s.m->tmrTijd_Timer();
    s.bouw(2);
    EXPECT_EQ(s.meldingen, (QVector<int>{4, 6}));
}

TEST(GameModel, OnlyTheSameWagonInTheSamePlaceCounts)
{
    Spel s;
    s.m->NieuweOefening();
    GameModelTestAccess::setDoel(*s.m, {12, 12, 3, 12}); // one wagon three times
    s.m->tmrTijd_Timer();
    for (int k : {0, 1, 3})
        s.zet(k, 12); // one pool picture, dragged three times
    s.zet(2, 12);     // the right wagons, but 3 stands in the wrong place
    s.m->cmdControleer_Click();
    EXPECT_EQ(s.uitslagen.back(), std::make_pair(false, 3));
    EXPECT_EQ(s.m->Punten, 3);
}

namespace {
/// The debug lines of the game's own log category while it lives.
struct SpelLog {
    static inline QStringList lines;
    QtMessageHandler previous;
    SpelLog()
    {
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("wagonella.spel.debug=true"));
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
            if (QByteArray(c.category) == "wagonella.spel")
                lines << m;
        });
    }
    ~SpelLog()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QStringLiteral("wagonella.spel.debug=false"));
    }
};
}

TEST(GameModel, StepsOutOfTurnChangeNothing)
{
    SpelLog log;
    Spel s;
    s.m->imgTreintjeB_DragDrop(0); // before "Starten"
    s.m->cmdControleer_Click();
    s.m->tmrTijd_Timer();
    EXPECT_EQ(s.m->fase(), Fase::Start);
    s.m->NieuweOefening();
    s.m->imgWagen_MouseDown(0);
    s.m->imgTreintjeB_DragDrop(0); // while memorising
    EXPECT_EQ(s.m->geplaatst(0), GameModel::Leeg);
    s.m->tmrTijd_Timer();
    s.m->cmdControleer_Click(); // "Juist ?" is not shown yet
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);
    EXPECT_TRUE(s.uitslagen.isEmpty());
    s.m->tmrTijd_Timer(); // a late tick does not empty the places again
    const int doel0 = s.m->doel(0);
    s.m->NieuweOefening(); // "Starten" again (from a nested event) deals no new train
    EXPECT_EQ(s.m->doel(0), doel0);
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);
    s.zet(0, 5);
    s.m->tmrTijd_Timer();
    EXPECT_EQ(s.m->geplaatst(0), 5);
    // The reset while building stops the game; a late memorise tick cannot bring back the pool.
    s.m->Form_Load();
    s.m->tmrTijd_Timer();
    EXPECT_EQ(s.m->fase(), Fase::Start);
    EXPECT_FALSE(s.m->tmrTijd.isActive());
    // Each step out of turn is told apart in the log, with the phase it came in.
    for (const char* line : {"drop out of turn (phase start)", "check out of turn (phase start)",
                             "check out of turn (phase build)", "new exercise out of turn (phase build)",
                             "memorise tick out of turn (phase start)"})
        EXPECT_TRUE(log.lines.contains(QString::fromLatin1(line) + ": ignored")) << line;
}

TEST(GameModel, TheResultBoxMayStayOpenAndTheScoreIsKeptBeforeIt)
{
    Spel s;
    s.sluitUitslag = false; // a box that is not modal, or a session that ends with it open
    s.m->NieuweOefening();
    s.m->tmrTijd_Timer();
    s.bouw(3);
    s.m->cmdControleer_Click();
    ASSERT_EQ(s.uitslagen.size(), 1);
    EXPECT_EQ(s.eersteScore(), "\"Mila\",3,1"); // on disk while the box is open
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);
    EXPECT_TRUE(s.m->antwoordZichtbaar());
    EXPECT_EQ(s.m->puntenGetoond(), 0);

    // Nothing the child can reach meanwhile starts, checks or changes an exercise.
    const int doel0 = s.m->doel(0);
    s.m->NieuweOefening();
    s.m->cmdControleer_Click();
    s.m->tmrTijd_Timer();
    s.zet(0, doel0);
    EXPECT_EQ(s.uitslagen.size(), 1);
    EXPECT_EQ(s.m->Punten, 3);
    EXPECT_EQ(s.m->Oefening, 1);
    EXPECT_EQ(s.m->doel(0), doel0);
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);

    s.m->uitslagGezien();
    EXPECT_EQ(s.m->fase(), Fase::Onthouden);
    EXPECT_EQ(s.m->puntenGetoond(), 3);
    EXPECT_EQ(s.m->Oefening, 2);
    EXPECT_FALSE(s.m->antwoordZichtbaar());
    s.m->uitslagGezien(); // closed twice: still one next exercise
    EXPECT_EQ(s.m->Oefening, 2);
    EXPECT_TRUE(s.m->tmrTijd.isActive());
}

TEST(GameModel, SoundsFollowTheSettingAtTheCheckAndReloadAtTheReset)
{
    Spel s;
    s.m->NieuweOefening();
    s.m->tmrTijd_Timer();
    s.bouw(4);
    s.m->setGeluidAan(false);
    s.m->cmdControleer_Click();
    EXPECT_TRUE(s.gespeeld.isEmpty());
    s.m->setGeluidAan(true);
    s.m->GeluidFout.clear(); // a sound that failed to load is still "played"
    s.m->tmrTijd_Timer();
    s.bouw(0);
    s.m->cmdControleer_Click();
    EXPECT_EQ(s.gespeeld, QVector<QByteArray>{QByteArray()});
    s.m->Form_Load();
    EXPECT_EQ(s.m->GeluidFout, "fout.wav");
}

TEST(GameModel, OneGameHoldsOneLineOfTheTopTenAndAnEmptyNameBecomesVriendje)
{
    Spel s;
    s.naam.clear();
    int lijsten = 0;
    QObject::connect(s.m.get(), &GameModel::scoresGelezen, [&](const ScoreTable& t) {
        ++lijsten;
        EXPECT_EQ(t.rijen().size(), 10);
    });
    const auto speel = [&s](std::initializer_list<int> checks) {
        s.m->NieuweOefening();
        for (int juist : checks) {
            s.m->tmrTijd_Timer();
            s.bouw(juist);
            s.m->cmdControleer_Click();
        }
    };
    speel({2, 0, 3, 4});
    EXPECT_EQ(lijsten, 4);
    EXPECT_EQ(s.naam, "vriendje");
    // Its line grew with the score: 2, 2, 5, 9.
    EXPECT_EQ(s.m->Top.TopScores[1], 9);
    EXPECT_EQ(s.m->Top.TopScores[2], 0);
    s.m->Form_Load(); // a new game gets a line of its own
    speel({1, 1});
    EXPECT_EQ(s.m->Top.TopScores[1], 9);
    EXPECT_EQ(s.m->Top.TopScores[2], 2);
    EXPECT_EQ(s.m->Top.TopScores[3], 0);
}

TEST(GameModel, ExerciseNumberCountsPast32767)
{
    Spel s;
    s.m->setGekozenWagens(6);
    s.m->NieuweOefening();
    s.m->Oefening = 32767;
    for (int round = 0; round < 3; ++round) {
        s.m->tmrTijd_Timer();
        s.bouw(6);
        s.m->cmdControleer_Click();
    }
    EXPECT_EQ(s.m->Oefening, 32770);
    EXPECT_EQ(s.m->oefeningGetoond(), 32770);
}

TEST(GameModel, PlacedWagonsMoveSwapAndGoBackOnlyInPlacesInPlay)
{
    constexpr int L = GameModel::Leeg;
    using Plaatsen = std::array<int, GameModel::Plaatsen>;
    struct Case {
        const char* what;
        Plaatsen vooraf; // codes dropped first (four wagons in play)
        std::function<void(Spel&)> stap;
        Plaatsen daarna;
        bool juist; // "Juist ?" shown afterwards
    };
    const Case cases[] = {
        {"two placed wagons swap", {0, 1, 2, 3, L, L}, [](Spel& s) { s.m->verplaats(0, 2); },
         {2, 1, 0, 3, L, L}, true},
        {"a wagon moves to an empty place", {0, 1, L, L, L, L},
         [](Spel& s) { s.m->verplaats(0, 3); }, {L, 1, L, 0, L, L}, false},
        {"back to the pool empties the place and hides the button", {0, 1, 2, 3, L, L},
         [](Spel& s) { s.m->haalWeg(1); }, {0, L, 2, 3, L, L}, false},
        {"filled again the button comes back", {0, 1, 2, 3, L, L},
         [](Spel& s) { s.m->haalWeg(1); s.zet(1, 7); }, {0, 7, 2, 3, L, L}, true},
        {"a hidden place refuses a drop", {0, 1, 2, L, L, L},
         [](Spel& s) { s.zet(4, 7); s.zet(5, 8); }, {0, 1, 2, L, L, L}, false},
        {"a hidden place refuses a move", {0, 1, 2, 3, L, L},
         [](Spel& s) { s.m->verplaats(0, 5); s.m->verplaats(5, 0); }, {0, 1, 2, 3, L, L}, true},
        {"an empty place has nothing to move or take", {0, L, 2, 3, L, L},
         [](Spel& s) { s.m->verplaats(1, 0); s.m->haalWeg(1); }, {0, L, 2, 3, L, L}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spel s;
        s.m->NieuweOefening();
        s.m->tmrTijd_Timer();
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            if (c.vooraf[k] != L)
                s.zet(k, c.vooraf[k]);
        c.stap(s);
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            EXPECT_EQ(s.m->geplaatst(k), c.daarna[k]) << k;
        EXPECT_EQ(s.m->juistZichtbaar(), c.juist);
        EXPECT_LE(s.meldingen.size(), 1); // the hint comes once
    }
}

TEST(GameModel, AWagonLandsWhereItsPictureCoversAThirdOfAPlace)
{
    // Places of 100 x 60 side by side, as the window lays them out; four in play.
    std::array<QRect, GameModel::Plaatsen> plaatsen;
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        plaatsen[k] = QRect(100 * k, 0, 100, 60);
    struct Case {
        const char* what;
        QPoint wagen; // top-left of a 100 x 60 picture
        int plaats;
    };
    const Case cases[] = {
        {"right on place 1", {100, 0}, 1},
        {"shifted 40 % right stays on place 1", {140, 0}, 1},
        {"shifted 60 % right lands on place 2", {160, 0}, 2},
        {"centre below the place, half on it", {100, 30}, 1},
        {"exactly a third on it", {100, 40}, 1},
        {"less than a third on it", {100, 41}, -1},
        {"on a hidden place", {500, 0}, -1},
        {"half on the last place in play, half on a hidden one", {350, 0}, 3},
        {"beside the train", {700, 0}, -1},
    };
    Spel s;
    s.m->NieuweOefening();
    EXPECT_EQ(s.m->landingsPlaats(QRect(100, 0, 100, 60), plaatsen), -1); // while memorising
    s.m->tmrTijd_Timer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(s.m->landingsPlaats(QRect(c.wagen, QSize(100, 60)), plaatsen), c.plaats);
    }
}

TEST(GameModel, TheCountdownRunsOnlyWhileTheTrainIsShown)
{
    Spel s;
    EXPECT_EQ(s.m->restTijd(), 0);
    s.m->NieuweOefening();
    EXPECT_GT(s.m->restTijd(), 8000);
    EXPECT_LE(s.m->restTijd(), 9000);
    s.m->tmrTijd_Timer();
    EXPECT_EQ(s.m->restTijd(), 0);
    EXPECT_TRUE(s.m->leegInSpel(0)); // it reaches 0 as the places empty
}
