// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"
#include "game/Toetsen.h"
#include "game/Wagennamen.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "support/GekozenTrein.h"
#include "support/StapKlok.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {
using T = Toetsen::Toets;
using Vak = Toetsen::Vak;
using Gevolg = Toetsen::Gevolg;
using Ring = Toetsen::Ring;

/// A game of `wagens` wagons being built, without a window, and its key map.
struct Bouwen {
    // Declaration order matters here. reeks is built on random, m on random, reeks, scores, naam
    // and klok, and toetsen on *m, so destruction in reverse order takes each user down before
    // what it was given.
    QTemporaryDir dir;
    StapKlok klok;
    GekozenTrein random{20261218};
    RandomGetallen reeks{random};
    std::unique_ptr<ScoreStore> scores;
    QString naam = QStringLiteral("Mila");
    std::unique_ptr<GameModel> m;
    std::unique_ptr<Toetsen> toetsen;

    // Starts the game for four wagons unless told otherwise. The order is fixed: the data folder
    // and score file exist before ScoreStore is made on them, and the model exists before the key
    // map that works on it.
    explicit Bouwen(int wagens = 4)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        QFile leeg(dir.filePath(QStringLiteral("Data/scores1.dat")));
        leeg.open(QIODevice::WriteOnly);
        // Ten lines with an empty name and two zeros: a complete score file without players.
        for (int i = 0; i < 10; ++i)
            leeg.write("\"\",0,0\r\n");
        // QFile buffers its writes, so closing puts the lines on disk before ScoreStore is made.
        leeg.close();
        scores = std::make_unique<ScoreStore>(dir.path(), dir.filePath(QStringLiteral("user")));
        m = std::make_unique<GameModel>(GameModel::Services{
            random, reeks, *scores, naam, [](const QString&) { return QByteArray(); }, klok});
        // The number of wagons is chosen before the game is reset and started. tijdOm is then
        // called directly instead of waiting for a clock, and from there on the model accepts
        // placing.
        m->kiesWagens(wagens);
        m->herstel();
        m->start();
        m->tijdOm();
        toetsen = std::make_unique<Toetsen>(*m);
    }
    // Drops the Gevolg of each key. Tests that check it call toetsen->druk themselves.
    void druk(std::initializer_list<T> toetsen_)
    {
        for (T t : toetsen_)
            toetsen->druk(t);
    }
    // Reads only the places in play, so comparing with an expected vector checks the number of
    // places as well. An empty place reads as GameModel::Leeg.
    std::vector<int> trein() const
    {
        std::vector<int> uit;
        for (int k = 0; k < m->wagens(); ++k)
            uit.push_back(m->geplaatst(k));
        return uit;
    }
};
}

TEST(Toetsen, ArrowsMoveTheRingOverThePoolGridAndThePlacesInPlayOnly)
{
    struct Case {
        const char* what;
        int wagens;
        Ring van;
        std::vector<T> toetsen;
        Ring naar;
    };
    // The pool has 28 pictures in rows of seven, so an index is 7 * row + column: down from 2
    // gives 9, and 23 is in the bottom row (21 to 27) and stays. Up from the top row keeps the
    // column but is held to the last place in play: from 5 it ends on place 3 with four wagons and
    // on place 5 with six.
    const Case cases[] = {
        {"right along a row", 4, {Vak::Pool, 0}, {T::Rechts, T::Rechts, T::Rechts}, {Vak::Pool, 3}},
        {"right runs on into the next row", 4, {Vak::Pool, 6}, {T::Rechts}, {Vak::Pool, 7}},
        {"left stops at the first", 4, {Vak::Pool, 0}, {T::Links}, {Vak::Pool, 0}},
        {"right stops at the last", 4, {Vak::Pool, 27}, {T::Rechts}, {Vak::Pool, 27}},
        {"down a row of seven", 4, {Vak::Pool, 2}, {T::Neer}, {Vak::Pool, 9}},
        {"down stops at the bottom row", 4, {Vak::Pool, 23}, {T::Neer, T::Neer}, {Vak::Pool, 23}},
        {"up a row", 4, {Vak::Pool, 16}, {T::Op}, {Vak::Pool, 9}},
        {"up from the top row to the places", 4, {Vak::Pool, 2}, {T::Op}, {Vak::Plaatsen, 2}},
        {"up under a hidden place: the last in play", 4, {Vak::Pool, 5}, {T::Op},
         {Vak::Plaatsen, 3}},
        {"six in play reach the sixth", 6, {Vak::Pool, 5}, {T::Op}, {Vak::Plaatsen, 5}},
        {"right stops at the last place in play", 4, {Vak::Plaatsen, 0},
         {T::Rechts, T::Rechts, T::Rechts, T::Rechts, T::Rechts}, {Vak::Plaatsen, 3}},
        {"down from the places to the pool", 4, {Vak::Plaatsen, 3}, {T::Neer}, {Vak::Pool, 3}},
        {"up from the places stays", 4, {Vak::Plaatsen, 1}, {T::Op}, {Vak::Plaatsen, 1}},
        {"tab from the pool to the first empty place", 4, {Vak::Pool, 12}, {T::Volgende},
         {Vak::Plaatsen, 0}},
        {"shift-tab from the places to the pool", 4, {Vak::Plaatsen, 2}, {T::Vorige},
         {Vak::Pool, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bouwen b(c.wagens);
        b.toetsen->zetRing(c.van);
        // A key that cannot move the ring any further still counts as taken, so a press at the
        // edge also gives Genomen.
        for (T t : c.toetsen)
            EXPECT_EQ(b.toetsen->druk(t), Gevolg::Genomen);
        EXPECT_EQ(b.toetsen->ring().vak, c.naar.vak);
        EXPECT_EQ(b.toetsen->ring().index, c.naar.index);
        EXPECT_FALSE(b.m->houdtVast());
        EXPECT_EQ(b.trein(), std::vector<int>(c.wagens, GameModel::Leeg)); // moving places nothing
    }
}

TEST(Toetsen, TabLeavesPastThePlacesAndShiftTabBeforeThePool)
{
    // The ring starts on the pool, so the first shift-tab already leaves backwards. That leaves
    // the ring where it was: the next tab goes to the places, and only the one after it leaves
    // forwards.
    Bouwen b;
    EXPECT_EQ(b.toetsen->druk(T::Vorige), Gevolg::TerugVoor);
    EXPECT_EQ(b.toetsen->druk(T::Volgende), Gevolg::Genomen);
    EXPECT_EQ(b.toetsen->druk(T::Volgende), Gevolg::VerderNa);
    EXPECT_EQ(b.toetsen->ring().vak, Vak::Plaatsen);
}

TEST(Toetsen, ChooseTakesAPoolWagonAndPutsItInThePlaceChosen)
{
    Bouwen b;
    // From picture 0, right gives 1 and down adds a row of seven: 8.
    b.druk({T::Rechts, T::Neer}); // pool picture 8
    const int code = b.m->pool(8);
    EXPECT_EQ(b.toetsen->codeOnderRing(), code);
    b.druk({T::Kies});
    ASSERT_TRUE(b.m->houdtVast());
    // -1 says that the held wagon came from the pool and not from a place.
    EXPECT_EQ(b.m->vastVan(), -1);
    // The ring waits on the first empty place; the arrows choose another.
    EXPECT_EQ(b.toetsen->ring(), (Ring{Vak::Plaatsen, 0}));
    b.druk({T::Rechts, T::Rechts, T::Kies});
    EXPECT_EQ(b.trein(), (std::vector<int>{GameModel::Leeg, GameModel::Leeg, code, GameModel::Leeg}));
    EXPECT_FALSE(b.m->houdtVast());
    // Back on the pool picture it came from, for the next one.
    EXPECT_EQ(b.toetsen->ring(), (Ring{Vak::Pool, 8}));
    // Picture 8 can be taken a second time: placing a wagon does not use up its pool picture, so
    // the same code ends up in places 0 and 2.
    b.druk({T::Kies});
    EXPECT_EQ(b.toetsen->ring(), (Ring{Vak::Plaatsen, 0})); // the first empty one now
    b.druk({T::Kies});
    EXPECT_EQ(b.trein(), (std::vector<int>{code, GameModel::Leeg, code, GameModel::Leeg}));
}

TEST(Toetsen, PlacedWagonsSwapGoBackToThePoolAndEscapePutsBack)
{
    struct Case {
        const char* what;
        std::vector<T> toetsen; // from the ring on place 0, with wagons a, b in places 0, 1
        std::vector<int> trein; // 0: a, 1: b, -1: empty
        bool vast;
    };
    // Lifting does not empty the place: while a wagon is held, the train still shows it where it
    // was, as the "lifted and held" row expects. Only putting it down changes the train, and over
    // the pool that clears its old place.
    const Case cases[] = {
        {"lifted and put on the other: they swap", {T::Kies, T::Rechts, T::Kies}, {1, 0, -1, -1}, false},
        {"lifted and put on an empty one: it moves", {T::Kies, T::Rechts, T::Rechts, T::Kies},
         {-1, 1, 0, -1}, false},
        {"lifted and put down over the pool: back to it", {T::Kies, T::Neer, T::Kies},
         {-1, 1, -1, -1}, false},
        {"lifted, escape: stays", {T::Kies, T::Rechts, T::Terug}, {0, 1, -1, -1}, false},
        {"lifted and held", {T::Kies, T::Rechts}, {0, 1, -1, -1}, true},
        {"an empty place lifts nothing", {T::Rechts, T::Rechts, T::Kies}, {0, 1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bouwen b;
        // The codes are read from the pool, so the table can speak of wagons 0 and 1 without
        // knowing which pictures the pool holds.
        const int a = b.m->pool(0), w = b.m->pool(1);
        b.druk({T::Kies, T::Kies}); // a in place 0
        b.druk({T::Rechts, T::Kies, T::Kies}); // b in place 1, the first empty one
        ASSERT_EQ(b.trein(), (std::vector<int>{a, w, GameModel::Leeg, GameModel::Leeg}));
        // After the second placing the ring is back on pool picture 1, while the rows count their
        // keys from place 0.
        b.toetsen->zetRing({Vak::Plaatsen, 0});
        for (T t : c.toetsen)
            b.toetsen->druk(t);
        std::vector<int> verwacht;
        // Turns the table's 0, 1 and -1 into the code of the first wagon, the code of the second
        // and Leeg.
        for (int x : c.trein)
            verwacht.push_back(x == 0 ? a : x == 1 ? w : GameModel::Leeg);
        EXPECT_EQ(b.trein(), verwacht);
        EXPECT_EQ(b.m->houdtVast(), c.vast);
    }
}

TEST(Toetsen, EscapePutsAPoolWagonBackAndIsLeftAloneWhenNothingIsHeld)
{
    Bouwen b;
    b.toetsen->zetRing({Vak::Pool, 10});
    // With nothing in hand the key is reported as Niets and not as taken, so the caller can tell
    // that it was not used.
    EXPECT_EQ(b.toetsen->druk(T::Terug), Gevolg::Niets);
    // Taking the wagon moves the ring to place 0 and the arrow to place 1. Escape must undo both:
    // drop the wagon and bring the ring back to picture 10.
    b.druk({T::Kies, T::Rechts});
    EXPECT_EQ(b.toetsen->druk(T::Terug), Gevolg::Genomen);
    EXPECT_FALSE(b.m->houdtVast());
    EXPECT_EQ(b.toetsen->ring(), (Ring{Vak::Pool, 10}));
    b.druk({T::Kies}); // picked again: the escape placed nothing
    EXPECT_EQ(b.trein(), std::vector<int>(4, GameModel::Leeg));
}

TEST(Toetsen, KeysDoNothingOutsideBuilding)
{
    Bouwen b;
    // After each placing the ring returns to picture 0 and the next wagon goes to the first empty
    // place, so four rounds fill places 0 to 3 without an arrow key.
    for (int k = 0; k < 4; ++k)
        b.druk({T::Kies, T::Kies}); // the first pool wagon in each place in turn
    ASSERT_EQ(b.trein(), std::vector<int>(4, b.m->pool(0)));
    b.m->meldingGezien();
    b.m->controleer(); // checked: the result is told
    // Without this phase the loop below would be pressing keys during building, where they do have
    // an effect.
    ASSERT_EQ(b.m->fase(), GameModel::Fase::Gecontroleerd);
    const std::vector<int> trein = b.trein();
    for (T t : {T::Links, T::Kies, T::Volgende, T::Terug})
        EXPECT_EQ(b.toetsen->druk(t), Gevolg::Niets);
    EXPECT_EQ(b.trein(), trein);
}

TEST(Toetsen, TheScanGoesOverThePoolThenThePlacesInPlayAndRoundAgain)
{
    // One round is 28 pictures plus the places in play. The ring starts on picture 0, so the first
    // step gives picture 1: with four wagons, results 0 to 26 are pictures 1 to 27, results 27 to
    // 30 the places, and result 31 is picture 0 again.
    for (int wagens : {4, 6}) {
        Bouwen b(wagens);
        std::vector<Ring> gezien;
        for (int stap = 0; stap < 28 + wagens + 1; ++stap) {
            b.toetsen->volgendeScan();
            gezien.push_back(b.toetsen->ring());
        }
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(gezien[i], (Ring{Vak::Pool, i + 1})) << i;
        for (int k = 0; k < wagens; ++k)
            EXPECT_EQ(gezien[27 + k], (Ring{Vak::Plaatsen, k})) << k;
        EXPECT_EQ(gezien[27 + wagens], (Ring{Vak::Pool, 0}));
    }
}

TEST(Wagennamen, EachWagonHasItsOwnNameAndAPlaceTellsItsNumberAndContent)
{
    // A set keeps equal names once, so its size reaches PoolGrootte only if no two wagons share a
    // name.
    QSet<QString> namen;
    for (int code = 0; code < GameModel::PoolGrootte; ++code)
        namen.insert(wagennamen::naam(code));
    EXPECT_EQ(namen.size(), GameModel::PoolGrootte);
    EXPECT_FALSE(namen.contains(QString()));
    EXPECT_EQ(wagennamen::naam(3), "koeienwagen");
    EXPECT_EQ(wagennamen::naam(23), "giraffenwagen");
    // One past the last code gives an empty name.
    EXPECT_EQ(wagennamen::naam(28), QString());
    // Places are counted from 0 in the code and from 1 in the text: index 1 reads as "plaats 2".
    EXPECT_EQ(wagennamen::plaats(1, GameModel::Leeg), "plaats 2: leeg");
    EXPECT_EQ(wagennamen::plaats(0, 3), "plaats 1: koeienwagen");
}
