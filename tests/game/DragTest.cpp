// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QRadioButton>
#include <gtest/gtest.h>

using namespace driver;

namespace {
/// A game of four wagons, building, in a window of 1366 x 768.
frmWagonella* bouwen(TestProgram& t)
{
    frmWagonella* g = t.program->createGame();
    g->resize(1366, 768);
    // The number of wagons is chosen before the start, because an exercise keeps the count it
    // began with.
    ui(*g).opt1->setChecked(true);
    g->cmdStarten_Click();
    // Calling the timer's handler directly ends the memorising time at once; the places are then
    // empty and the pool is shown.
    g->tmrTijd_Timer();
    return g;
}

/// Where to release a wagon held at its centre so that its picture lies `dx`, `dy` (parts of
/// a place) off place `k`.
QPoint naast(frmWagonella& g, int k, double dx, double dy)
{
    const QRect r = g.slotRect(k);
    // The parts are cut to whole pixels towards zero: on a place 100 wide, 0.7 gives 70 pixels to
    // the right.
    return r.center() + QPoint(int(r.width() * dx), int(r.height() * dy));
}
}

TEST(Drag, AWagonLandsOnThePlaceItMostlyCoversAndThatPlaceLightsUp)
{
    struct Case {
        const char* what;
        double dx, dy;
        int plaats; // -1: lost
    };
    // Taking the picture to be as large as a place, 0.6 down leaves 40% on it and the wagon lands,
    // while 0.8 leaves 20% and it is lost. At 0.7 to the right 30% is left on place 1, so place 2
    // wins.
    const Case cases[] = {
        {"centre below the place, more than a third on it", 0.0, 0.6, 1},
        {"a little to the right", 0.3, 0.0, 1},
        {"more on the next place", 0.7, 0.0, 2},
        {"hardly on it", 0.0, 0.8, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram t;
        frmWagonella* g = bouwen(t);
        const int i = poolIndexOf(*g, "5");
        bool licht = false;
        QRect lichtOp;
        // The callback runs while the wagon is still held, the one moment at which the light can
        // be seen.
        dragFrom(*g, ui(*g).imgWagen[i], naast(*g, 1, c.dx, c.dy), Qt::LeftButton, {}, [&] {
            licht = ui(*g).doelLicht->isVisibleTo(g);
            lichtOp = ui(*g).doelLicht->geometry();
        });
        EXPECT_EQ(licht, c.plaats >= 0);
        if (c.plaats >= 0) {
            EXPECT_EQ(lichtOp, g->slotRect(c.plaats));
        }
        EXPECT_FALSE(ui(*g).doelLicht->isVisibleTo(g)); // gone with the drop
        // Looks at the four places in play, so a wagon that landed on a wrong one is noticed as
        // well; 5 is the code of the dragged wagon.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(g->model().geplaatst(k), k == c.plaats ? 5 : GameModel::Leeg) << k;
    }
}

TEST(Drag, HiddenPlacesTakeNoWagon)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    for (int k : {4, 5}) {
        // Starts as true, so the test also fails if the callback never runs.
        bool licht = true;
        dragFrom(*g, ui(*g).imgWagen[0], g->slotRect(k).center(), Qt::LeftButton, {},
            [&] { licht = ui(*g).doelLicht->isVisibleTo(g); });
        EXPECT_FALSE(licht);
        EXPECT_EQ(g->model().geplaatst(k), GameModel::Leeg);
        EXPECT_FALSE(ui(*g).imgTreintjeB[k]->hasPicture());
    }
}

TEST(Drag, APlacedWagonSwapsWithAnotherOrGoesBackToThePool)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    GameModel& m = g->model();
    // Puts code k on place k, giving the train 0, 1, 2, 3, so each later move can be read from the
    // codes.
    for (int k = 0; k < 4; ++k)
        dragToSlot(*g, poolIndexOf(*g, QString::number(k)), k);
    ASSERT_TRUE(ui(*g).cmdControleer->isVisibleTo(g));

    dragFrom(*g, ui(*g).imgTreintjeB[0], naast(*g, 2, 0.0, 0.2)); // onto the third place
    EXPECT_EQ(m.geplaatst(0), 2);
    EXPECT_EQ(m.geplaatst(2), 0);
    // Codes count from 0 and picture files from 1, so code 0 is wagen1.gif.
    EXPECT_EQ(ui(*g).imgTreintjeB[2]->picture(), t.program->beeld("wagen1.gif"));
    // A swap leaves no gap, so the train stays complete and the button stays.
    EXPECT_TRUE(ui(*g).cmdControleer->isVisibleTo(g));

    dragFrom(*g, ui(*g).imgTreintjeB[1], ui(*g).fraWagens->geometry().center()); // back to the pool
    EXPECT_EQ(m.geplaatst(1), GameModel::Leeg);
    EXPECT_TRUE(ui(*g).shpTreintjeB[1]->isVisibleTo(g));
    EXPECT_FALSE(ui(*g).imgTreintjeB[1]->hasPicture());
    // One empty place is enough to take the button away again.
    EXPECT_FALSE(ui(*g).cmdControleer->isVisibleTo(g));

    bool leegTijdensSlepen = false;
    // Two place heights above the train is neither a place nor the pool; there a placed wagon
    // returns, whereas over the pool it is taken off.
    dragFrom(*g, ui(*g).imgTreintjeB[3], naast(*g, 3, 0.0, -2.0), Qt::LeftButton, {}, [&] {
        leegTijdensSlepen
            = !ui(*g).imgTreintjeB[3]->hasPicture() && ui(*g).shpTreintjeB[3]->isVisible();
    });
    EXPECT_TRUE(leegTijdensSlepen); // lifted off its place
    EXPECT_EQ(m.geplaatst(3), 3); // dropped above the train: back in its place
    EXPECT_TRUE(ui(*g).imgTreintjeB[3]->hasPicture());
    EXPECT_FALSE(ui(*g).shpTreintjeB[3]->isVisible());
}
