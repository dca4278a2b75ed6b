// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/frmMuziek.h"
#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace driver;

TEST(Settings, PanelOpensOverThePlayAndSluitenStartsAfresh)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    click(g->imgInstellen);
    EXPECT_TRUE(g->fraInstellen2->isVisibleTo(g));
    EXPECT_TRUE(g->fraInstellen3->isVisibleTo(g));
    click(g->opt2);
    EXPECT_TRUE(g->opt2->isChecked());
    EXPECT_FALSE(g->opt1->isChecked());
    g->model().tmrTijd_Timer();
    EXPECT_FALSE(g->shpTreintjeB[5]->isVisibleTo(g)); // this train keeps its four places
    buildTrain(*g, 4);
    click(g->cmdControleer);
    EXPECT_EQ(g->model().Punten, 4);
    EXPECT_TRUE(g->imgTreintjeB[5]->hasPicture()); // the next train has six wagons
    click(g->cmdInstellen);
    EXPECT_FALSE(g->fraInstellen2->isVisibleTo(g));
    EXPECT_EQ(g->model().Niveau, 2);
    EXPECT_EQ(g->model().Punten, 0);
    EXPECT_TRUE(g->cmdStarten->isVisibleTo(g));
}

TEST(Settings, TitleRunsLeftAndComesBackAfterItsLength)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->tmrTitel_Timer();
    EXPECT_EQ(g->windowTitle(), QString(31, ' ') + "WAGONELLA ");
    const QString start = g->windowTitle();
    for (int i = 0; i < g->Titel.size(); ++i)
        g->tmrTitel_Timer();
    EXPECT_EQ(g->windowTitle(), start);
}

TEST(Music, ChooserPanelPassesTheTagAndOkStartsTheChoice)
{
    TestProgram t;
    t.program->startMuziek();
    frmMuziek* host = t.program->muziek();
    ASSERT_NE(host, nullptr);
    frmWagonella* g = t.program->createGame();
    click(g->imgMuziek2);
    EXPECT_FALSE(g->imgMuziek2->isEnabled());
    EXPECT_TRUE(g->fraMuziek->isVisibleTo(g));
    for (QRadioButton* o : g->optMuziek)
        EXPECT_FALSE(o->isChecked());
    click(g->imgMuziek2); // disabled: nothing happens
    click(g->optMuziek[4]);
    EXPECT_EQ(host->keuze(), 4);
    click(g->optMuziek[6]);
    EXPECT_EQ(host->keuze(), 6);
    EXPECT_TRUE(g->optMuziek[6]->isChecked());
    click(g->cmdMuziekKeuze);
    EXPECT_FALSE(g->fraMuziek->isVisibleTo(g));
    EXPECT_TRUE(g->imgMuziek2->isEnabled());
}

TEST(Animation, StartenSetsTheLittleTrainMovingWithItsOwnDelays)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    EXPECT_EQ(g->txtAnimGif, t.path("Beeld/treintje1.gif"));
    ASSERT_GE(g->imgAnimGif.size(), 8u);
    EXPECT_TRUE(g->tmrAnimGif.isActive());
    EXPECT_EQ(g->tmrAnimGif.interval(), g->imgAnimGif[0]->Tag.toInt());
    const int n = int(g->imgAnimGif.size());
    for (int tick = 0; tick < n + 2; ++tick)
        g->tmrAnimGif_Timer();
    int visible = 0;
    for (PictureBox* frame : g->imgAnimGif)
        visible += frame->isVisibleTo(g);
    EXPECT_EQ(visible, 1); // from the second cycle on one frame at a time
    g->cmdInstellen_Click();
    EXPECT_FALSE(g->tmrAnimGif.isActive()); // the reset stops the decoration
    g->cmdStarten_Click();                  // and a new start splits the file anew
    EXPECT_EQ(int(g->imgAnimGif.size()), n);
    EXPECT_TRUE(g->tmrAnimGif.isActive());
}
