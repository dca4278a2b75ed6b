// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"
#include "game/Toetsen.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "shell/Groei.h"
#include "shell/SpelerNaam.h"
#include "support/GekozenTrein.h"
#include "support/StapKlok.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {
using Fase = GameModel::Fase;
using Uitslag = GameModel::Uitslag;
using Landing = GameModel::Landing;

/// A game without a window: a stepped clock, a chosen or seeded train, a score file of its
/// own, and what it hands out recorded.
struct Spel {
    QTemporaryDir dir;
    StapKlok klok;
    GekozenTrein random{20261216};
    RandomGetallen reeks{random};
    std::unique_ptr<ScoreStore> scores;
    QString naam = QStringLiteral("Mila");
    QSet<QString> ontbrekendeGeluiden;        // sound files that fail to load
    QStringList gebeurd;                      // every event, in the order handed out
    QVector<QByteArray> gespeeld;
    QVector<int> meldingen;                   // wagon count of each completion hint
    QVector<std::pair<bool, int>> uitslagen;  // (goed, juist) of each result
    std::function<void()> tijdensUitslag;     // runs while the result is "open"
    bool sluitUitslag = true;                 // the result is closed at once
    int gedeeld = 0;                          // exercises dealt
    QMap<QString, groei::Stand> standen;      // grow-along stands kept, by the child's key
    QMap<QString, int> keuzes;                // the count choice each child played last
    QVector<bool> tweedeKansen;               // of each check recorded
    int feesten = 0;                          // celebrations asked for
    bool sluitFeest = true;                   // a celebration is over at once
    std::unique_ptr<GameModel> m;

    explicit Spel(bool schrijfbaar = true)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        QFile empty(dir.filePath(QStringLiteral("Data/scores1.dat")));
        empty.open(QIODevice::WriteOnly);
        for (int i = 0; i < 10; ++i)
            empty.write("\"\",0,0\r\n");
        empty.close();
        scores = schrijfbaar
                     ? std::make_unique<ScoreStore>(dir.path(), dir.filePath(QStringLiteral("user")))
                     : std::make_unique<ScoreStore>(dir.path(), dir.filePath(QStringLiteral("user")),
                                                    [](const QString&, const QByteArray&) { return false; });
        m = std::make_unique<GameModel>(GameModel::Services{
            random, reeks, *scores, naam,
            [this](const QString& file) { // a "sound" naming its file
                return ontbrekendeGeluiden.contains(file) ? QByteArray() : file.toLatin1();
            },
            klok,
            [this](const QString& naam) {
                return standen.value(SpelerNaam::sleutel(naam), groei::Stand{});
            },
            [this](const QString& naam, const groei::Stand& stand, int keuze) {
                standen[SpelerNaam::sleutel(naam)] = stand;
                keuzes[SpelerNaam::sleutel(naam)] = keuze;
            }});
        QObject::connect(m.get(), &GameModel::oefeningGemaakt, [this] { ++gedeeld; });
        QObject::connect(m.get(), &GameModel::meldingNodig, [this](int n) {
            gebeurd << "hint";
            meldingen.append(n);
            m->meldingGezien();
        });
        QObject::connect(m.get(), &GameModel::geluidNodig, [this](const QByteArray& s) {
            gebeurd << "sound";
            gespeeld.append(s);
        });
        QObject::connect(m.get(), &GameModel::gecontroleerd, [this](int, int, qint64, bool tweede) {
            gebeurd << "record";
            tweedeKansen << tweede;
        });
        QObject::connect(m.get(), &GameModel::feestNodig, [this] {
            gebeurd << "celebrate";
            ++feesten;
            if (sluitFeest)
                m->feestGezien();
        });
        QObject::connect(m.get(), &GameModel::scoresGelezen,
                         [this](const ScoreTable&) { gebeurd << "top ten"; });
        QObject::connect(m.get(), &GameModel::scoresNietBewaard, [this] { gebeurd << "not kept"; });
        QObject::connect(m.get(), &GameModel::uitslagNodig, [this](bool goed, int juist) {
            gebeurd << "result";
            uitslagen.append({goed, juist});
            if (tijdensUitslag)
                tijdensUitslag();
            if (sluitUitslag)
                m->uitslagGezien();
        });
        m->herstel();
    }

    /// Lets the event loop hand out what the last verbs left.
    void bezorg() { QCoreApplication::sendPostedEvents(m.get(), QEvent::MetaCall); }
    /// "Starten" and the whole memorise time.
    void startEnWacht()
    {
        m->start();
        klok.stap(GameModel::OnthoudTijd);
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
        m->pakOp(poolIndex(code));
        m->zet(plaats);
        bezorg();
    }
    /// Fills the places in play: the first `juist` right, the others with a wrong wagon.
    void bouw(int juist)
    {
        for (int k = 0; k < m->wagens(); ++k)
            zet(k, k < juist ? m->doel(k) : (m->doel(k) + 1) % GameModel::PoolGrootte);
    }
    void controleer()
    {
        m->controleer();
        bezorg();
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
        s.m->kiesWagens(c.wagens);
        EXPECT_EQ(s.m->fase(), Fase::Start);
        EXPECT_TRUE(s.m->start());

        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        EXPECT_EQ(s.m->wagens(), c.wagens);
        EXPECT_EQ(s.m->niveau(), c.wagens == 4 ? 1 : 2);
        EXPECT_TRUE(s.m->tijdLoopt());
        EXPECT_EQ(s.m->restTijd(), 9000);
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

        // The places empty exactly when the memorise time has run.
        s.klok.stap(8999);
        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        EXPECT_EQ(s.m->restTijd(), 1);
        s.klok.stap(1);
        EXPECT_EQ(s.m->fase(), Fase::Bouwen);
        EXPECT_FALSE(s.m->tijdLoopt());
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
        s.gebeurd.clear();
        s.controleer();

        const bool goed = c.juist == c.wagens;
        ASSERT_EQ(s.uitslagen.size(), 1);
        EXPECT_EQ(s.uitslagen[0], std::make_pair(goed, c.juist));
        EXPECT_EQ(s.gebeurd, QStringList({"record", "top ten", "sound", "result"}));
        EXPECT_EQ(s.gespeeld, QVector<QByteArray>{goed ? "goed.wav" : "fout.wav"});
        EXPECT_EQ(s.m->punten(), c.juist);
        EXPECT_EQ(s.m->oefening(), 2);
        // The next exercise is set up at once, its marks and answer gone.
        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        EXPECT_EQ(s.m->restTijd(), 9000);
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
        s.m->start();
        if (c.wanneer == Fase::Onthouden)
            s.m->kiesWagens(6);
        s.klok.stap(9000);
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            EXPECT_EQ(s.m->leegInSpel(k), k < 4) << k; // four places, as remembered
        s.bouw(4);
        EXPECT_EQ(s.meldingen, QVector<int>{4});
        if (c.wanneer == Fase::Bouwen)
            s.m->kiesWagens(6);
        s.controleer();
        EXPECT_EQ(s.uitslagen[0], std::make_pair(true, 4));
        EXPECT_EQ(s.m->punten(), 4);
        EXPECT_EQ(s.eersteScore(), "\"Mila\",4,1");
        // From the next exercise on: six wagons, and its score carries level 2.
        EXPECT_EQ(s.m->wagens(), 6);
        EXPECT_NE(s.m->doel(5), GameModel::Leeg);
        s.klok.stap(9000);
        s.bouw(6);
        s.controleer();
        EXPECT_EQ(s.m->punten(), 10);
        EXPECT_EQ(s.eersteScore(), "\"Mila\",10,2");
    }
}

TEST(GameModel, HintOnceBetweenResetsAndOnlyForAFullTrain)
{
    Spel s;
    s.startEnWacht();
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
    EXPECT_TRUE(s.m->meldingGetoond());
    EXPECT_TRUE(s.m->juistZichtbaar());
    s.zet(3, 8); // replacing a wagon of a full train: no second hint
    EXPECT_EQ(s.m->geplaatst(3), 8);
    EXPECT_EQ(s.meldingen.size(), 1);

    s.controleer();
    s.klok.stap(9000);
    s.bouw(0);
    EXPECT_EQ(s.meldingen.size(), 1); // not again before a reset

    s.m->kiesWagens(6);
    s.m->herstel();
    EXPECT_EQ(s.m->fase(), Fase::Start);
    EXPECT_EQ(s.m->punten(), 0);
    EXPECT_EQ(s.m->oefening(), 1);
    EXPECT_EQ(s.m->niveau(), 2);
    EXPECT_FALSE(s.m->meldingGetoond());
    s.startEnWacht();
    s.bouw(2);
    EXPECT_EQ(s.meldingen, (QVector<int>{4, 6}));
}

TEST(GameModel, OnlyTheSameWagonInTheSamePlaceCounts)
{
    Spel s;
    s.random.kies({12, 12, 3, 12}); // one wagon three times
    s.startEnWacht();
    ASSERT_EQ(s.m->doel(2), 3);
    for (int k : {0, 1, 3})
        s.zet(k, 12); // one pool picture, dragged three times
    s.zet(2, 12);     // the right wagons, but 3 stands in the wrong place
    s.controleer();
    EXPECT_EQ(s.uitslagen.back(), std::make_pair(false, 3));
    EXPECT_EQ(s.m->punten(), 3);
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
    s.m->zet(0); // before "Starten"
    s.m->controleer();
    s.m->tijdOm();
    s.m->uitslagGezien();
    EXPECT_EQ(s.m->fase(), Fase::Start);
    s.m->start();
    s.m->pakOp(0); // while memorising
    s.m->zet(0);
    EXPECT_EQ(s.m->geplaatst(0), GameModel::Leeg);
    s.m->tijdOm();
    s.m->controleer(); // "Juist ?" is not shown yet
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);
    s.m->tijdOm(); // a late tick does not empty the places again
    const int doel0 = s.m->doel(0);
    EXPECT_FALSE(s.m->start()); // "Starten" again deals no new train
    EXPECT_EQ(s.m->doel(0), doel0);
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);
    s.zet(0, 5);
    s.m->tijdOm();
    EXPECT_EQ(s.m->geplaatst(0), 5);
    // The reset while building stops the game; a late memorise tick cannot bring back the pool.
    s.m->herstel();
    s.m->tijdOm();
    s.klok.stap(20000);
    EXPECT_EQ(s.m->fase(), Fase::Start);
    EXPECT_FALSE(s.m->tijdLoopt());
    EXPECT_TRUE(s.uitslagen.isEmpty());
    // Each step out of turn is told apart in the log, with the phase it came in.
    for (const char* line : {"drop out of turn (phase start)", "check out of turn (phase start)",
                             "result seen out of turn (phase start)", "pick up out of turn (phase memorise)",
                             "check out of turn (phase build)", "start out of turn (phase build)",
                             "memorise time over out of turn (phase start)"})
        EXPECT_TRUE(log.lines.contains(QString::fromLatin1(line) + ": ignored")) << line;
}

// A verb hands out its events only after it has returned; and a verb tried from a redraw,
// while another verb runs, is refused.
TEST(GameModel, EventsComeAfterTheStepAndNoStepRunsInsideAnother)
{
    SpelLog log;
    Spel s;
    s.startEnWacht();
    for (int k = 0; k < 3; ++k)
        s.zet(k, s.m->doel(k));
    s.m->pakOp(s.poolIndex(s.m->doel(3)));
    s.m->zet(3);
    EXPECT_TRUE(s.meldingen.isEmpty()); // not inside the drop
    EXPECT_FALSE(s.m->juistZichtbaar()); // "Juist ?" waits for the hint to be seen
    s.m->controleer();
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);
    s.bezorg();
    EXPECT_EQ(s.meldingen, QVector<int>{4});
    EXPECT_TRUE(s.m->juistZichtbaar());
    s.m->meldingGezien(); // once only
    EXPECT_TRUE(log.lines.contains("hint seen out of turn (phase build): ignored"));

    int inRedraw = 0;
    QObject::connect(s.m.get(), &GameModel::changed, [&] {
        if (s.m->fase() == Fase::Gecontroleerd && inRedraw++ == 0)
            s.m->uitslagGezien(); // would deal the next exercise inside the check
    });
    s.m->controleer();
    EXPECT_EQ(inRedraw, 1);
    EXPECT_TRUE(s.uitslagen.isEmpty());
    EXPECT_EQ(s.gebeurd, QStringList{"hint"}); // nothing of the check yet
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);
    EXPECT_EQ(s.m->oefening(), 1);
    EXPECT_TRUE(log.lines.contains("result seen while check runs: ignored"));
    s.bezorg();
    EXPECT_EQ(s.uitslagen.size(), 1);
    EXPECT_EQ(s.m->oefening(), 2);
}

// The child closes the result box and presses "Juist ?" in the same moment: one next exercise.
TEST(GameModel, ClosingTheResultAndASecondCheckTogetherDealOneExercise)
{
    Spel s;
    s.sluitUitslag = false;
    s.startEnWacht();
    s.bouw(4);
    s.tijdensUitslag = [&] {
        // Both arrive while the box is still on the stack: the second "Juist ?" and the close,
        // and the close once more as the click goes through.
        s.m->controleer();
        s.m->uitslagGezien();
        s.m->controleer();
        s.m->uitslagGezien();
    };
    s.controleer();
    s.bezorg();
    EXPECT_EQ(s.uitslagen.size(), 1);
    EXPECT_EQ(s.gedeeld, 2); // "Starten", and one after the check
    EXPECT_EQ(s.m->oefening(), 2);
    EXPECT_EQ(s.m->punten(), 4);
    EXPECT_EQ(s.m->fase(), Fase::Onthouden);
}

TEST(GameModel, TheResultMayStayOpenAndTheScoreIsKeptBeforeIt)
{
    Spel s;
    s.sluitUitslag = false; // a box that is not modal, or a session that ends with it open
    s.startEnWacht();
    s.bouw(3);
    s.controleer();
    ASSERT_EQ(s.uitslagen.size(), 1);
    EXPECT_EQ(s.eersteScore(), "\"Mila\",3,1"); // on disk while the box is open
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);
    EXPECT_TRUE(s.m->antwoordZichtbaar());
    EXPECT_EQ(s.m->puntenGetoond(), 0);

    // Nothing the child can reach meanwhile starts, checks or changes an exercise.
    const int doel0 = s.m->doel(0);
    s.m->start();
    s.controleer();
    s.m->tijdOm();
    s.zet(0, doel0);
    EXPECT_EQ(s.uitslagen.size(), 1);
    EXPECT_EQ(s.m->punten(), 3);
    EXPECT_EQ(s.m->oefening(), 1);
    EXPECT_EQ(s.m->doel(0), doel0);
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);

    s.m->uitslagGezien();
    EXPECT_EQ(s.m->fase(), Fase::Onthouden);
    EXPECT_EQ(s.m->puntenGetoond(), 3);
    EXPECT_EQ(s.m->oefening(), 2);
    EXPECT_FALSE(s.m->antwoordZichtbaar());
    s.m->uitslagGezien(); // closed twice: still one next exercise
    EXPECT_EQ(s.m->oefening(), 2);
    EXPECT_EQ(s.m->restTijd(), 9000);
}

// A reset between the check and the telling of its result (the settings closed while the
// effect plays): the result of the old game is not told, its record is still kept.
TEST(GameModel, AResultLeftFromBeforeAResetIsNotTold)
{
    Spel s;
    s.startEnWacht();
    s.bouw(2);
    s.m->controleer();
    s.m->sluitInstellingen();
    s.bezorg();
    EXPECT_TRUE(s.uitslagen.isEmpty());
    EXPECT_TRUE(s.gebeurd.contains("record"));
    EXPECT_EQ(s.m->fase(), Fase::Start);
    EXPECT_FALSE(s.m->antwoordZichtbaar());
}

TEST(GameModel, ClosingTheSettingsStartsAfreshFromEveryPhase)
{
    struct Case {
        const char* what;
        std::function<void(Spel&)> naar;
    };
    const Case cases[] = {
        {"start", [](Spel&) {}},
        {"memorising", [](Spel& s) { s.m->start(); s.klok.stap(4000); }},
        {"building", [](Spel& s) { s.startEnWacht(); s.bouw(4); }},
        {"result open", [](Spel& s) { s.sluitUitslag = false; s.startEnWacht(); s.bouw(4); s.controleer(); }},
        {"second exercise", [](Spel& s) { s.startEnWacht(); s.bouw(4); s.controleer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spel s;
        c.naar(s);
        s.m->kiesWagens(6);
        s.m->sluitInstellingen();
        EXPECT_EQ(s.m->fase(), Fase::Start);
        EXPECT_EQ(s.m->punten(), 0);
        EXPECT_EQ(s.m->oefening(), 1);
        EXPECT_EQ(s.m->niveau(), 2);
        EXPECT_FALSE(s.m->meldingGetoond());
        EXPECT_FALSE(s.m->tijdLoopt());
        EXPECT_FALSE(s.m->juistZichtbaar());
        EXPECT_FALSE(s.m->antwoordZichtbaar());
        s.klok.stap(20000);
        EXPECT_EQ(s.m->fase(), Fase::Start); // no memorise time left over
    }
}

// Covered by a box, a panel or another window, the game waits: the memorise time stands
// still, covers may overlap, and it goes on where it stood when the last one goes.
TEST(GameModel, TheMemoriseTimeStandsStillWhileTheGameIsCovered)
{
    Spel s;
    s.m->start();
    s.klok.stap(3000);
    std::optional<GameModel::Dekking> info(s.m->bedek()); // the about screen
    EXPECT_TRUE(s.m->gepauzeerd());
    EXPECT_FALSE(s.m->tijdLoopt());
    s.klok.stap(60000);
    EXPECT_EQ(s.m->restTijd(), 6000);
    EXPECT_EQ(s.m->fase(), Fase::Onthouden);
    {
        const GameModel::Dekking box = s.m->bedek(); // and a box over it
    }
    s.klok.stap(60000);
    EXPECT_EQ(s.m->restTijd(), 6000);
    {
        // Moved on, a cover is still one: it is released once, by its last holder.
        GameModel::Dekking eerst = s.m->bedek();
        std::optional<GameModel::Dekking> verder(std::move(eerst));
        s.klok.stap(60000);
        EXPECT_EQ(s.m->restTijd(), 6000);
    }
    s.klok.stap(60000);
    EXPECT_EQ(s.m->restTijd(), 6000);
    info.reset();
    EXPECT_FALSE(s.m->gepauzeerd());
    EXPECT_TRUE(s.m->tijdLoopt());
    s.klok.stap(5999);
    EXPECT_EQ(s.m->restTijd(), 1);
    s.klok.stap(1);
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);

    // An exercise dealt under a cover (the result box closed while a window stands over the
    // game) waits with its whole time.
    s.bouw(4);
    s.sluitUitslag = false;
    s.controleer();
    info.emplace(s.m->bedek());
    s.m->uitslagGezien();
    s.klok.stap(30000);
    EXPECT_EQ(s.m->fase(), Fase::Onthouden);
    EXPECT_EQ(s.m->restTijd(), 9000);
    info.reset();
    s.klok.stap(9000);
    EXPECT_EQ(s.m->fase(), Fase::Bouwen);
}

TEST(GameModel, SoundsFollowTheSettingAtTheCheckAndReloadAtTheReset)
{
    Spel s;
    s.startEnWacht();
    s.bouw(4);
    s.m->kiesGeluid(false);
    s.controleer();
    EXPECT_TRUE(s.gespeeld.isEmpty());
    EXPECT_FALSE(s.gebeurd.contains("sound"));

    // A sound that failed to load is still "played".
    s.ontbrekendeGeluiden.insert(QStringLiteral("fout.wav"));
    s.m->herstel();
    s.m->kiesGeluid(true);
    s.startEnWacht();
    s.bouw(0);
    s.controleer();
    EXPECT_EQ(s.gespeeld, QVector<QByteArray>{QByteArray()});
    // Loaded anew at every reset.
    s.ontbrekendeGeluiden.clear();
    s.m->herstel();
    s.startEnWacht();
    s.bouw(1);
    s.controleer();
    EXPECT_EQ(s.gespeeld.last(), "fout.wav");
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
        s.m->start();
        for (int juist : checks) {
            s.klok.stap(9000);
            s.bouw(juist);
            s.controleer();
        }
    };
    speel({2, 0, 3, 4});
    EXPECT_EQ(lijsten, 4);
    EXPECT_EQ(s.naam, "vriendje");
    // Its line grew with the score: 2, 2, 5, 9.
    EXPECT_EQ(s.m->top().TopScores[1], 9);
    EXPECT_EQ(s.m->top().TopScores[2], 0);
    s.m->herstel(); // a new game gets a line of its own
    speel({1, 1});
    EXPECT_EQ(s.m->top().TopScores[1], 9);
    EXPECT_EQ(s.m->top().TopScores[2], 2);
    EXPECT_EQ(s.m->top().TopScores[3], 0);
}

TEST(GameModel, ScoresThatCannotBeKeptAreToldOnceAfterTheResult)
{
    Spel s(false);
    s.startEnWacht();
    s.bouw(4);
    s.controleer();
    s.klok.stap(9000);
    s.bouw(4);
    s.controleer();
    EXPECT_EQ(s.gebeurd.count("not kept"), 1);
    EXPECT_GT(s.gebeurd.indexOf("not kept"), s.gebeurd.indexOf("result"));
    EXPECT_EQ(s.m->punten(), 8);
}

TEST(GameModel, ExerciseNumberCountsPast32767)
{
    Spel s(false); // the table in memory: quick
    s.m->kiesGeluid(false);
    s.m->start();
    for (int round = 1; round <= 32769; ++round) {
        s.klok.stap(9000);
        s.bouw(4);
        s.controleer();
    }
    EXPECT_EQ(s.m->oefening(), 32770);
    EXPECT_EQ(s.m->oefeningGetoond(), 32770);
    EXPECT_EQ(s.m->punten(), 4 * 32769);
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
        {"let go on a place: the pool wagon is put there", {0, 1, L, L, L, L},
         [](Spel& s) { s.m->pakOp(s.poolIndex(9)); s.m->laatLos({Landing::Plaats, 2}); },
         {0, 1, 9, L, L, L}, false},
        {"a pool wagon let go over the pool is gone", {0, 1, L, L, L, L},
         [](Spel& s) { s.m->pakOp(s.poolIndex(9)); s.m->laatLos({Landing::Pool, -1}); },
         {0, 1, L, L, L, L}, false},
        {"a lifted wagon let go on a place moves", {0, 1, 2, 3, L, L},
         [](Spel& s) { s.m->tilOp(3); s.m->laatLos({Landing::Plaats, 0}); }, {3, 1, 2, 0, L, L}, true},
        {"a lifted wagon let go over the pool goes back", {0, 1, 2, 3, L, L},
         [](Spel& s) { s.m->tilOp(3); s.m->laatLos({Landing::Pool, -1}); }, {0, 1, 2, L, L, L}, false},
        {"a lifted wagon let go nowhere stays", {0, 1, 2, 3, L, L},
         [](Spel& s) { s.m->tilOp(3); s.m->laatLos({}); }, {0, 1, 2, 3, L, L}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spel s;
        s.startEnWacht();
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            if (c.vooraf[k] != L)
                s.zet(k, c.vooraf[k]);
        c.stap(s);
        for (int k = 0; k < GameModel::Plaatsen; ++k)
            EXPECT_EQ(s.m->geplaatst(k), c.daarna[k]) << k;
        EXPECT_EQ(s.m->juistZichtbaar(), c.juist);
        s.bezorg();
        EXPECT_LE(s.meldingen.size(), 1); // the hint comes once
    }
}

TEST(GameModel, OnlyAPlacedWagonWhileBuildingMayBeLifted)
{
    Spel s;
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        EXPECT_FALSE(s.m->magOptillen(k)) << "start " << k;
    s.m->start();
    s.m->pakOp(0);
    s.m->zet(0);
    EXPECT_FALSE(s.m->magOptillen(0)); // memorising: the targets are not the child's
    s.klok.stap(9000);
    s.zet(0, 5);
    s.zet(2, 6);
    s.m->pakOp(s.poolIndex(7));
    s.m->zet(4); // hidden at four wagons: refused
    const bool verwacht[GameModel::Plaatsen] = {true, false, true, false, false, false};
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        EXPECT_EQ(s.m->magOptillen(k), verwacht[k]) << k;
    EXPECT_FALSE(s.m->magOptillen(-1));
    s.bouw(4);
    s.sluitUitslag = false;
    s.controleer();
    EXPECT_FALSE(s.m->magOptillen(0)); // the result is being told
}

TEST(GameModel, AWagonLandsWhereItsPictureCoversAThirdOfAPlace)
{
    // Places of 100 x 60 side by side, as the window lays them out; four in play; the pool
    // below them.
    std::array<QRect, GameModel::Plaatsen> plaatsen;
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        plaatsen[k] = QRect(100 * k, 0, 100, 60);
    const QRect pool(0, 200, 700, 400);
    struct Case {
        const char* what;
        QPoint wagen; // top-left of a 100 x 60 picture
        int plaats;
        Landing vanPool;  // let go after a press on the pool
        Landing vanPlaats; // let go after lifting it from place 0
    };
    const Landing nergens{}, inPool{Landing::Pool, -1};
    const auto op = [](int k) { return Landing{Landing::Plaats, k}; };
    const Case cases[] = {
        {"right on place 1", {100, 0}, 1, op(1), op(1)},
        {"shifted 40 % right stays on place 1", {140, 0}, 1, op(1), op(1)},
        {"shifted 60 % right lands on place 2", {160, 0}, 2, op(2), op(2)},
        {"centre below the place, half on it", {100, 30}, 1, op(1), op(1)},
        {"exactly a third on it", {100, 40}, 1, op(1), op(1)},
        {"less than a third on it", {100, 41}, -1, nergens, nergens},
        {"on a hidden place", {500, 0}, -1, nergens, nergens},
        {"half on the last place in play, half on a hidden one", {350, 0}, 3, op(3), op(3)},
        {"beside the train", {700, 0}, -1, nergens, nergens},
        {"over the pool", {300, 300}, -1, nergens, inPool},
        {"its centre just off the pool", {-51, 300}, -1, nergens, nergens},
    };
    Spel s;
    s.m->start();
    EXPECT_EQ(s.m->landingsPlaats(QRect(100, 0, 100, 60), plaatsen), -1); // while memorising
    s.m->pakOp(0);
    EXPECT_EQ(s.m->waarHeen(QRect(100, 0, 100, 60), plaatsen, pool), nergens);
    s.klok.stap(9000);
    s.zet(0, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect wagen(c.wagen, QSize(100, 60));
        EXPECT_EQ(s.m->landingsPlaats(wagen, plaatsen), c.plaats);
        s.m->pakOp(0);
        EXPECT_EQ(s.m->waarHeen(wagen, plaatsen, pool), c.vanPool);
        s.m->tilOp(0);
        EXPECT_EQ(s.m->waarHeen(wagen, plaatsen, pool), c.vanPlaats);
        EXPECT_EQ(s.m->waarHeen(wagen, plaatsen, QRect()), c.vanPlaats == inPool ? nergens : c.vanPlaats)
            << "pool hidden";
        s.m->laatVallen();
    }
}

TEST(GameModel, TheCountdownRunsOnlyWhileTheTrainIsShown)
{
    Spel s;
    EXPECT_EQ(s.m->restTijd(), 0);
    s.m->start();
    EXPECT_EQ(s.m->restTijd(), 9000);
    s.klok.stap(2500);
    EXPECT_EQ(s.m->restTijd(), 6500);
    s.klok.stap(6500);
    EXPECT_EQ(s.m->restTijd(), 0);
    EXPECT_TRUE(s.m->leegInSpel(0)); // it reaches 0 as the places empty
}

namespace {
/// Plays one whole train: every wagon right, or none; returns its wagon count.
int speelTrein(Spel& s, bool goed)
{
    const int wagens = s.m->wagens();
    s.klok.stap(GameModel::OnthoudTijd);
    s.bouw(goed ? wagens : 0);
    s.controleer();
    s.bezorg();
    return wagens;
}
}

TEST(GameModelGroei, TheCountFollowsRightAndWrongTrainsBetweenTwoAndSix)
{
    struct Case {
        const char* treinen; // R right, W wrong, in order
        const char* wagens;  // the count of each train, then of the next
    };
    const Case cases[] = {
        {"RRRRRR", "3334445"},
        {"WW", "332"},
        {"WWWW", "33222"},
        {"RRWRRR", "3333334"},
        {"RRRRRRRRRRRR", "3334445556666"},
        {"RRRWW", "333443"},
        {"WRWRWR", "3333333"},
        {"RRRWRWRRR", "3334444445"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treinen);
        Spel s;
        s.m->kiesWagens(groei::GroeitMee);
        s.m->herstel();
        s.m->start();
        QString gespeeld;
        for (const char* t = c.treinen; *t; ++t)
            gespeeld += QString::number(speelTrein(s, *t == 'R'));
        gespeeld += QString::number(s.m->wagens());
        EXPECT_EQ(gespeeld.toStdString(), c.wagens);
        EXPECT_TRUE(s.m->meeGroeien());
        // Kept for the child after every check, with the choice it played.
        EXPECT_EQ(s.standen.value(QStringLiteral("mila")).wagens, s.m->wagens());
        EXPECT_EQ(s.keuzes.value(QStringLiteral("mila")), groei::GroeitMee);
    }
}

TEST(GameModelGroei, NoChangeInTheMiddleOfAnExerciseAndHiddenPlacesTakeNothing)
{
    Spel s;
    s.standen[QStringLiteral("mila")] = {2, 2, 0}; // one right train from 3
    s.m->kiesWagens(groei::GroeitMee);
    s.m->herstel();
    s.m->start();
    EXPECT_EQ(s.m->wagens(), 2);
    EXPECT_EQ(s.m->niveau(), 1);
    s.klok.stap(GameModel::OnthoudTijd);
    // Only two places take a wagon; a third stays empty and hidden.
    EXPECT_TRUE(s.m->neemtWagen(1));
    EXPECT_FALSE(s.m->neemtWagen(2));
    EXPECT_FALSE(s.m->leegInSpel(2));
    s.m->pakOp(0);
    s.m->zet(2);
    EXPECT_EQ(s.m->geplaatst(2), GameModel::Leeg);
    // Another choice in the settings waits for the next exercise, and so does the new count.
    s.m->kiesWagens(6);
    s.bouw(2);
    int wagensTijdensUitslag = 0;
    s.tijdensUitslag = [&] { wagensTijdensUitslag = s.m->wagens(); };
    s.sluitUitslag = false;
    s.controleer();
    EXPECT_EQ(wagensTijdensUitslag, 2);
    EXPECT_EQ(s.m->punten(), 2); // one point a wagon
    EXPECT_EQ(s.m->stand().wagens, 3);
    s.m->uitslagGezien();
    s.bezorg();
    EXPECT_EQ(s.m->wagens(), 6); // the fixed choice holds from this exercise
    EXPECT_FALSE(s.m->meeGroeien());
}

TEST(GameModelGroei, TheLevelWrittenIsOneUpToFourWagonsAndTwoAbove)
{
    for (const auto& [wagens, niveau] : {std::pair{2, '1'}, {3, '1'}, {4, '1'}, {5, '2'}, {6, '2'}}) {
        SCOPED_TRACE(wagens);
        Spel s;
        s.standen[QStringLiteral("mila")] = {wagens, 0, 0};
        s.m->kiesWagens(groei::GroeitMee);
        s.m->herstel();
        s.m->start();
        speelTrein(s, true);
        EXPECT_EQ(s.eersteScore(), QByteArray("\"Mila\",") + QByteArray::number(wagens) + ','
                                       + niveau);
    }
}

TEST(GameModelGroei, AStandIsKeptForTheChildInAnyCaseOfItsNameAcrossARestart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sub/groei.ini"));
    {
        GroeiStanden standen(file);
        EXPECT_EQ(standen.stand(QStringLiteral("Ayşe")), groei::Stand{});
        EXPECT_EQ(standen.laatsteKeuze(QStringLiteral("Ayşe")), -1);
        ASSERT_TRUE(standen.bewaar(QStringLiteral("Ayşe"), {5, 1, 0}, groei::GroeitMee));
        ASSERT_TRUE(standen.bewaar(QStringLiteral("a/b=c"), {2, 0, 1}, 6));
        ASSERT_TRUE(standen.bewaar(QString(), {4, 0, 0}, 4));
    }
    GroeiStanden later(file);
    EXPECT_EQ(later.stand(QStringLiteral("  AYŞE ")), (groei::Stand{5, 1, 0}));
    EXPECT_EQ(later.laatsteKeuze(QStringLiteral("ayşe")), groei::GroeitMee);
    EXPECT_EQ(later.stand(QStringLiteral("A/B=C")), (groei::Stand{2, 0, 1}));
    EXPECT_EQ(later.laatsteKeuze(QStringLiteral("a/b=c")), 6);
    EXPECT_EQ(later.stand(QStringLiteral("vriendje")).wagens, 4); // the nameless child
    EXPECT_EQ(later.stand(QStringLiteral("Bram")), groei::Stand{});

    // A hand-edited count outside 2..6 is brought in; garbage is a new child.
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\n[kind_626f62]\nwagens=99\nbeeld=28\n[kind_7a6f65]\nwagens=veel\nbeeld=plaatje\n"
              "[kind_6c6f74]\nbeeld=-1\n");
    ini.close();
    EXPECT_EQ(GroeiStanden(file).stand(QStringLiteral("Bob")).wagens, groei::Meest);
    EXPECT_EQ(GroeiStanden(file).stand(QStringLiteral("Zoe")).wagens, groei::Begin);
    // A picture that is not one of the wagons is none: the child chooses again.
    for (const char* naam : {"Bob", "Zoe", "Lot"})
        EXPECT_EQ(GroeiStanden(file).beeld(QString::fromLatin1(naam)), -1) << naam;
    // The picture is kept beside the stand, and a stand saved later keeps it.
    GroeiStanden standen(file);
    ASSERT_TRUE(standen.bewaarBeeld(QStringLiteral("ayşe"), 27));
    ASSERT_TRUE(standen.bewaar(QStringLiteral("Ayşe"), {6, 0, 0}, groei::GroeitMee));
    EXPECT_EQ(GroeiStanden(file).beeld(QStringLiteral("AYŞE")), 27);
    EXPECT_FALSE(standen.bewaarBeeld(QStringLiteral("Bob"), groei::Beelden));
}

TEST(GameModelGroei, ASecondTryShowsTheSameTrainAgainOnceAndCountsAsAPracticeCheck)
{
    Spel s;
    s.m->start();
    const int locomotief = s.m->locomotief();
    std::array<int, GameModel::Plaatsen> doel;
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        doel[k] = s.m->doel(k);
    // Not after a right train.
    s.klok.stap(GameModel::OnthoudTijd);
    s.bouw(1);
    s.sluitUitslag = false;
    s.controleer();
    ASSERT_EQ(s.uitslagen.size(), 1);
    EXPECT_FALSE(s.uitslagen[0].first);
    EXPECT_TRUE(s.m->antwoordZichtbaar());
    s.m->nogEens();
    s.bezorg();
    EXPECT_EQ(s.m->fase(), Fase::Onthouden);
    EXPECT_TRUE(s.m->tweedeKans());
    EXPECT_FALSE(s.m->antwoordZichtbaar());
    EXPECT_EQ(s.m->locomotief(), locomotief);
    for (int k = 0; k < GameModel::Plaatsen; ++k) {
        EXPECT_EQ(s.m->doel(k), doel[k]);
        EXPECT_EQ(s.m->inPlaats(k), doel[k]); // shown again to remember
    }
    EXPECT_EQ(s.m->restTijd(), GameModel::OnthoudTijd);
    EXPECT_EQ(s.gedeeld, 2);
    EXPECT_EQ(s.m->oefeningGetoond(), 2);
    EXPECT_EQ(s.m->puntenGetoond(), 1);
    // The try is checked and recorded as a second try; it is practice: no points.
    s.klok.stap(GameModel::OnthoudTijd);
    s.bouw(4);
    s.controleer();
    EXPECT_EQ(s.m->punten(), 1);
    EXPECT_EQ(s.tweedeKansen, (QVector<bool>{false, true}));
    EXPECT_EQ(s.eersteScore(), QByteArray("\"Mila\",1,1"));
    EXPECT_FALSE(s.m->nogEensMogelijk());
    s.m->nogEens(); // refused after a right train
    s.bezorg();
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd);
    s.m->uitslagGezien();
    s.bezorg();
    EXPECT_FALSE(s.m->tweedeKans());
    EXPECT_EQ(s.m->oefening(), 3);
    // Wrong again on the second try: no third one, and still no points.
    s.klok.stap(GameModel::OnthoudTijd);
    s.bouw(2);
    s.controleer();
    EXPECT_TRUE(s.m->nogEensMogelijk());
    s.m->nogEens();
    s.bezorg();
    s.klok.stap(GameModel::OnthoudTijd);
    s.bouw(3);
    s.controleer();
    EXPECT_EQ(s.m->punten(), 3);
    EXPECT_FALSE(s.m->nogEensMogelijk());
    s.m->nogEens();
    s.bezorg();
    EXPECT_EQ(s.m->fase(), Fase::Gecontroleerd); // refused: the result waits to be closed
    s.m->uitslagGezien();
    s.bezorg();
    EXPECT_FALSE(s.m->tweedeKans());
    EXPECT_EQ(s.tweedeKansen, (QVector<bool>{false, true, false, true}));
}

TEST(GameModelGroei, ACelebrationWhenTheCountGoesUpOrAfterFiveRightAtAFixedCount)
{
    {
        SCOPED_TRACE("grows along");
        Spel s;
        s.m->kiesWagens(groei::GroeitMee);
        s.m->herstel();
        s.m->start();
        speelTrein(s, true);
        speelTrein(s, true);
        EXPECT_EQ(s.feesten, 0);
        s.gebeurd.clear();
        speelTrein(s, true);
        EXPECT_EQ(s.feesten, 1);
        // After the result, with its own sound, and the next train after it.
        EXPECT_EQ(s.gebeurd, (QStringList{"record", "top ten", "sound", "result", "celebrate",
                                           "sound"}));
        EXPECT_EQ(s.gespeeld.last(), QByteArray("feest.wav"));
        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        EXPECT_EQ(s.m->wagens(), 4);
    }
    {
        SCOPED_TRACE("fixed count, sounds off");
        Spel s;
        s.m->kiesGeluid(false);
        s.m->start();
        for (int i = 0; i < 4; ++i)
            speelTrein(s, true);
        speelTrein(s, false);
        for (int i = 0; i < 4; ++i)
            speelTrein(s, true);
        EXPECT_EQ(s.feesten, 0);
        s.sluitFeest = false;
        speelTrein(s, true);
        EXPECT_EQ(s.feesten, 1);
        EXPECT_TRUE(s.gespeeld.isEmpty());
        EXPECT_EQ(s.m->fase(), Fase::Feest);
        EXPECT_EQ(s.m->wagens(), 4);
        EXPECT_EQ(s.m->inPlaats(0), s.m->doel(0)); // the finished train stays meanwhile
        const int gedeeld = s.gedeeld;
        s.m->controleer(); // nothing else is taken meanwhile
        s.m->nogEens();
        EXPECT_EQ(s.m->fase(), Fase::Feest);
        s.m->feestGezien();
        s.bezorg();
        EXPECT_EQ(s.gedeeld, gedeeld + 1);
        EXPECT_EQ(s.m->fase(), Fase::Onthouden);
        // A reset during a celebration ends it: the next "Starten" deals as always.
        for (int i = 0; i < 4; ++i)
            speelTrein(s, true);
        speelTrein(s, true);
        EXPECT_EQ(s.m->fase(), Fase::Feest);
        s.m->herstel();
        s.m->feestGezien();
        s.bezorg();
        EXPECT_EQ(s.m->fase(), Fase::Start);
        EXPECT_TRUE(s.m->start());
    }
}

TEST(GameModel, TheSameTrainByDragTapOrKeysGivesTheSameCheckAndPoints)
{
    // Each way puts wagon `code` in place `k`, the places filled from the left, by the
    // model's verbs alone (the keys through a ring of their own).
    using Zet = std::function<void(Spel&, int k, int code)>;
    struct Case {
        const char* what;
        Zet zet;
    };
    const Case cases[] = {
        {"dragged onto the place",
         [](Spel& s, int k, int code) {
             s.m->pakOp(s.poolIndex(code));
             s.m->laatLos({Landing::Plaats, k});
         }},
        {"tapped: to the first empty place",
         [](Spel& s, int, int code) {
             s.m->pakOp(s.poolIndex(code));
             s.m->tik();
         }},
        {"chosen by the keys",
         [](Spel& s, int k, int code) {
             Toetsen toetsen(*s.m);
             toetsen.zetRing({Toetsen::Vak::Pool, s.poolIndex(code)});
             toetsen.druk(Toetsen::Toets::Kies);
             toetsen.zetRing({Toetsen::Vak::Plaatsen, k});
             toetsen.druk(Toetsen::Toets::Kies);
         }},
        {"dragged to the wrong place, then swapped by a lift",
         [](Spel& s, int k, int code) {
             s.m->pakOp(s.poolIndex(code));
             s.m->laatLos({Landing::Plaats, k});
             if (k % 2 == 1) { // two places swapped, and swapped back
                 s.m->tilOp(k);
                 s.m->zet(k - 1);
                 s.m->tilOp(k - 1);
                 s.m->laatLos({Landing::Plaats, k});
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spel s;
        s.sluitUitslag = false; // the signs stay to be read
        s.m->kiesWagens(4);
        s.startEnWacht();
        const int fout = (s.m->doel(2) + 1) % GameModel::PoolGrootte; // place 2 wrong
        for (int k = 0; k < 4; ++k) {
            c.zet(s, k, k == 2 ? fout : s.m->doel(k));
            EXPECT_FALSE(s.m->houdtVast()) << k; // each wagon placed is let go
            s.bezorg();
        }
        EXPECT_EQ(s.meldingen.size(), 1);
        ASSERT_TRUE(s.m->juistZichtbaar());
        s.controleer();
        EXPECT_EQ(s.m->punten(), 3);
        ASSERT_EQ(s.uitslagen.size(), 1);
        EXPECT_EQ(s.uitslagen[0], (std::pair<bool, int>{false, 3}));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.m->geplaatst(k), k == 2 ? fout : s.m->doel(k)) << k;
            EXPECT_EQ(s.m->plaatsUitslag(k), k == 2 ? Uitslag::Fout : Uitslag::Goed) << k;
        }
    }
}

TEST(GameModel, OnlyAWagonHeldIsPutAndOnlyOnce)
{
    Spel s;
    s.startEnWacht();
    s.m->zet(0); // nothing picked up
    s.m->tik();
    s.m->laatLos({Landing::Plaats, 0});
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        EXPECT_EQ(s.m->geplaatst(k), GameModel::Leeg) << k;

    const int code = s.m->pool(3);
    s.m->pakOp(3);
    EXPECT_TRUE(s.m->houdtVast());
    EXPECT_EQ(s.m->vastCode(), code);
    EXPECT_EQ(s.m->vastPool(), 3);
    s.m->zet(1);
    s.m->zet(2); // one pickup places once
    s.m->zet(3);
    EXPECT_EQ(s.m->geplaatst(1), code);
    EXPECT_EQ(s.m->geplaatst(2), GameModel::Leeg);
    EXPECT_EQ(s.m->geplaatst(3), GameModel::Leeg);
    EXPECT_FALSE(s.m->houdtVast());
    EXPECT_EQ(s.m->vastCode(), GameModel::Leeg);

    // Let go nowhere, or by a verb that names its places, nothing is held any more.
    s.m->pakOp(4);
    s.m->laatLos({});
    EXPECT_FALSE(s.m->houdtVast());
    s.m->zet(0);
    EXPECT_EQ(s.m->geplaatst(0), GameModel::Leeg);
    s.m->tilOp(1);
    EXPECT_EQ(s.m->vastVan(), 1);
    s.m->verplaats(1, 0);
    EXPECT_FALSE(s.m->houdtVast());
    s.m->zet(3);
    EXPECT_EQ(s.m->geplaatst(3), GameModel::Leeg);
    s.m->tilOp(2); // empty: nothing to lift
    EXPECT_FALSE(s.m->houdtVast());

    // A new train lets go of a wagon held.
    s.m->pakOp(5);
    s.m->herstel();
    EXPECT_FALSE(s.m->houdtVast());
}

TEST(GameModel, IndexQueriesOutsideTheirRangeAnswerEmpty)
{
    // The arrays lie side by side: a range not checked reads a neighbour, which holds codes
    // (six wagons, all placed) or an empty place (four wagons).
    struct Case {
        const char* what;
        int wagens;
        std::function<int(const GameModel&)> vraag;
        int verwacht;
    };
    const int L = GameModel::Leeg;
    const int geen = int(Uitslag::Geen);
    const Case cases[] = {
        {"target before the first place", 6, [](const GameModel& m) { return m.doel(-1); }, L},
        {"target past the last place", 6, [](const GameModel& m) { return m.doel(6); }, L},
        {"placed before the first place", 6, [](const GameModel& m) { return m.geplaatst(-1); }, L},
        {"placed past the last place", 6, [](const GameModel& m) { return m.geplaatst(6); }, L},
        {"pool before the first picture", 6, [](const GameModel& m) { return m.pool(-1); }, L},
        {"pool past the last picture", 6, [](const GameModel& m) { return m.pool(28); }, L},
        {"shown before the first place", 6, [](const GameModel& m) { return m.inPlaats(-1); }, L},
        {"shown past the last place", 6, [](const GameModel& m) { return m.inPlaats(6); }, L},
        {"sign before the first place", 6,
         [](const GameModel& m) { return int(m.plaatsUitslag(-1)); }, geen},
        {"sign past the last place", 6, [](const GameModel& m) { return int(m.plaatsUitslag(6)); },
         geen},
        {"empty outline before the first place", 4,
         [](const GameModel& m) { return int(m.leegInSpel(-1)); }, 0},
        {"empty outline past the last place", 4,
         [](const GameModel& m) { return int(m.leegInSpel(6)); }, 0},
        {"lift before the first place", 4, [](const GameModel& m) { return int(m.magOptillen(-1)); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spel s;
        s.m->kiesWagens(c.wagens);
        s.startEnWacht();
        for (int k = 0; k < c.wagens; ++k)
            s.zet(k, s.m->doel(k));
        ASSERT_EQ(s.m->fase(), Fase::Bouwen);
        EXPECT_EQ(c.vraag(*s.m), c.verwacht);
    }
}
