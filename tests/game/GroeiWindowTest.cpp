// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"
#include "game/Aftellen.h"
#include "game/Feest.h"
#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/StapAnimaties.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace driver;

namespace {
/// One whole train from its memorise time to its result: all right, or none.
void speel(frmWagonella& g, bool goed)
{
    // The timer slot is called directly, so the memorise time ends at once without waiting on a
    // clock. It must come before building, and the wagon count is read afresh for each train.
    g.tmrTijd_Timer();
    buildTrain(g, goed ? g.model().wagens() : 0);
    click(ui(g).cmdControleer);
}
}

TEST(Groei, AThirdChoiceThatIsKeptWithTheSoundsForTheNextStart)
{
    // The inner block keeps the first window pointer from outliving its program, which is
    // destroyed right after it.
    TestProgram t;
    {
        frmWagonella* g = t.program->createGame();
        click(ui(*g).imgInstellen);
        ASSERT_TRUE(ui(*g).opt3->isVisibleTo(g));
        EXPECT_EQ(ui(*g).opt3->text(), "groeit mee");
        click(ui(*g).opt3);
        EXPECT_FALSE(ui(*g).opt1->isChecked());
        EXPECT_FALSE(ui(*g).opt2->isChecked());
        // One click flips the sounds, so the unchecked box expected after the restart counts on
        // them being on at first.
        click(ui(*g).chkGeluid);
        click(ui(*g).cmdInstellen);
        g->cmdStarten_Click();
        // A child new to the game: three wagons, the other places hidden.
        EXPECT_EQ(g->model().wagens(), 3);
        // Places count from 0: index 2 is the third and last place in use, index 3 the first one
        // that must stay hidden.
        EXPECT_TRUE(ui(*g).imgTreintjeB[2]->hasPicture());
        EXPECT_FALSE(ui(*g).imgTreintjeB[3]->hasPicture());
        g->tmrTijd_Timer();
        EXPECT_TRUE(ui(*g).shpTreintjeB[2]->isVisibleTo(g));
        EXPECT_FALSE(ui(*g).shpTreintjeB[3]->isVisibleTo(g));
    }
    // The next start, for the same user.
    t.program.reset();
    // The old program is destroyed first, because a plain assignment would build the new one while
    // the old one still lived. Both get the same folders, which is how the choices carry over.
    t.program = std::make_unique<Program>(AppPaths(t.dir.path()), t.dialogs, 7, t.userFolder(),
                                          &t.omgeving);
    frmWagonella* g = t.program->createGame();
    EXPECT_TRUE(ui(*g).opt3->isChecked());
    EXPECT_FALSE(ui(*g).chkGeluid->isChecked());
    EXPECT_EQ(g->model().gekozenWagens(), groei::GroeitMee);
    EXPECT_FALSE(g->model().geluidAan());
}

TEST(Groei, NogEensAfterAWrongTrainShowsTheSameTrainAgain)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    // Kept before the check, to compare with the train shown afterwards.
    const int locomotief = g->model().locomotief();
    const int eerste = g->model().doel(0);
    // The completion hint, then "nog eens" in the result box.
    t.dialogs.messageAnswers = {Dialogs::AnswerOk, Dialogs::AnswerRetry};
    // Both answers are queued beforehand, because the boxes open inside this call, while the check
    // runs.
    speel(*g, false);
    const auto& uitslag = t.dialogs.shown.last();
    EXPECT_EQ(uitslag.title, "OEPS !");
    EXPECT_EQ(uitslag.buttons, QStringList{"&nog eens"});
    EXPECT_EQ(g->model().fase(), GameModel::Fase::Onthouden);
    EXPECT_TRUE(g->model().tweedeKans());
    EXPECT_EQ(g->model().locomotief(), locomotief);
    EXPECT_TRUE(ui(*g).aftellen->isVisibleTo(g));
    EXPECT_FALSE(ui(*g).fraAntwoord->isVisibleTo(g));
    EXPECT_EQ(g->model().inPlaats(0), eerste);
    // The label reads 2 while the repeat is shown, although the train itself has not changed.
    EXPECT_EQ(ui(*g).lblAantalOef->text(), "2");
    // A right train offers no second try.
    speel(*g, true);
    EXPECT_EQ(t.dialogs.shown.last().title, "PRIMA !");
    EXPECT_TRUE(t.dialogs.shown.last().buttons.isEmpty());
    EXPECT_FALSE(g->model().tweedeKans());
}

TEST(Groei, TheCelebrationDrivesAcrossTheWindowAndAClickOrAKeyEndsIt)
{
    for (const bool metToets : {false, true}) {
        SCOPED_TRACE(metToets ? "key" : "click");
        // Declared before the program, so it is destroyed after it and outlives the window's
        // animations.
        StapAnimaties animaties;
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->resize(1366, 768);
        g->cmdStarten_Click();
        for (int i = 0; i < 4; ++i)
            speel(*g, true);
        Feest* feest = ui(*g).feest;
        // Four right trains in a row are not enough: this pins the limit at five from below.
        EXPECT_FALSE(feest->speelt());
        speel(*g, true); // the fifth right train in a row
        ASSERT_TRUE(feest->speelt());
        EXPECT_EQ(g->model().fase(), GameModel::Fase::Feest);
        EXPECT_EQ(feest->geometry(), g->rect());
        EXPECT_FALSE(ui(*g).aftellen->isVisibleTo(g)); // the next train waits for it
        const int begin = feest->positie();
        animaties.stap(200);
        EXPECT_LT(feest->positie(), begin); // it drives
        // Had the drive ended by itself, the click or key below would prove nothing.
        ASSERT_TRUE(feest->speelt());
        if (metToets)
            QTest::keyClick(feest, Qt::Key_Space);
        else
            QTest::mouseClick(feest, Qt::LeftButton, {}, feest->rect().center());
        settle();
        EXPECT_FALSE(feest->speelt());
        EXPECT_EQ(g->model().fase(), GameModel::Fase::Onthouden);
        EXPECT_TRUE(ui(*g).aftellen->isVisibleTo(g));
    }
}
