// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/frmMuziek.h"
#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "shell/Taal.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

using namespace driver;

// Plays the game form through its clicks and timer handlers and checks what surrounds the
// exercise: settings panel, running title, music chooser, little train and scan-seconds box. Each
// test builds its own TestProgram and takes the form from createGame. Time passes by calling a
// timer's handler directly or by stepping the program's clock, so the tests need not wait for real
// seconds. The game's language is set apart from the TestProgram, which is why the last test puts
// it back.
TEST(Settings, PanelOpensOverThePlayAndSluitenStartsAfresh)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    click(ui(*g).imgInstellen);
    // isVisibleTo(g) asks whether the control would show if the form were shown, so the form
    // itself can stay hidden here.
    EXPECT_TRUE(ui(*g).fraInstellen2->isVisibleTo(g));
    EXPECT_TRUE(ui(*g).fraInstellen3->isVisibleTo(g));
    click(ui(*g).opt2);
    EXPECT_TRUE(ui(*g).opt2->isChecked());
    EXPECT_FALSE(ui(*g).opt1->isChecked());
    // Ends the memorize phase by hand. The level was changed during that phase, and the sixth
    // place must still stay away until the next train.
    g->tmrTijd_Timer();
    EXPECT_FALSE(ui(*g).shpTreintjeB[5]->isVisibleTo(g)); // this train keeps its four places
    buildTrain(*g, 4);
    click(ui(*g).cmdControleer);
    EXPECT_EQ(g->model().punten(), 4);
    EXPECT_TRUE(ui(*g).imgTreintjeB[5]->hasPicture()); // the next train has six wagons
    click(ui(*g).cmdInstellen);
    EXPECT_FALSE(ui(*g).fraInstellen2->isVisibleTo(g));
    // The chosen level outlives the reset while the 4 points just earned go back to 0.
    EXPECT_EQ(g->model().niveau(), 2);
    EXPECT_EQ(g->model().punten(), 0);
    EXPECT_TRUE(ui(*g).cmdStarten->isVisibleTo(g));
}

TEST(Settings, TitleRunsLeftAndComesBackAfterItsLength)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    const QString titel = ui(*g).Titel;
    ASSERT_EQ(titel, QString(32, ' ') + "WAGONELLA");
    g->tmrTitel_Timer();
    // One tick moves the first of the 32 spaces to the end, so 31 stand before the word and one
    // after it.
    EXPECT_EQ(g->windowTitle(), QString(31, ' ') + "WAGONELLA ");
    // Every tick moves it one character to the left; after its length it stands as at first.
    const int n = int(titel.size());
    // Starts at 2 because the first tick was checked above. The text has 32 + 9 = 41 characters;
    // at k = 41 the remainder is 0, so mid(0) + left(0) is the whole title again.
    for (int k = 2; k <= n; ++k) {
        g->tmrTitel_Timer();
        ASSERT_EQ(g->windowTitle(), titel.mid(k % n) + titel.left(k % n)) << k;
        // No earlier tick may show the starting text, so the cycle is exactly the full length.
        if (k < n)
            EXPECT_NE(g->windowTitle(), titel) << k;
    }
    EXPECT_EQ(g->windowTitle(), titel);
}

TEST(Music, ChooserPanelPassesTheTagAndOkStartsTheChoice)
{
    TestProgram t;
    t.program->startMuziek();
    frmMuziek* host = t.program->muziek();
    ASSERT_NE(host, nullptr);
    frmWagonella* g = t.program->createGame();
    click(ui(*g).imgMuziek2);
    EXPECT_FALSE(ui(*g).imgMuziek2->isEnabled());
    EXPECT_TRUE(ui(*g).fraMuziek->isVisibleTo(g));
    // The chooser opens with no button checked, so the numbers read below come from the clicks.
    for (QRadioButton* o : ui(*g).optMuziek)
        EXPECT_FALSE(o->isChecked());
    click(ui(*g).imgMuziek2); // disabled: nothing happens
    click(ui(*g).optMuziek[4]);
    EXPECT_EQ(host->keuze(), 4);
    // A second click replaces the first choice: the host goes from 4 to 6 before the panel is
    // closed.
    click(ui(*g).optMuziek[6]);
    EXPECT_EQ(host->keuze(), 6);
    EXPECT_TRUE(ui(*g).optMuziek[6]->isChecked());
    click(ui(*g).cmdMuziekKeuze);
    EXPECT_FALSE(ui(*g).fraMuziek->isVisibleTo(g));
    EXPECT_TRUE(ui(*g).imgMuziek2->isEnabled());
}

TEST(Music, TheGameWaitsUnderTheChooserAndUnderTheAboutScreenUntilTheLastGoes)
{
    struct Case {
        const char* what;
        bool overInfo;     // the about screen is opened over the chooser
        // Has a meaning only when overInfo is true; with the chooser alone it is not looked at.
        bool infoEerst;    // of the two, the about screen goes first
    };
    const Case cases[] = {
        {"the chooser alone", false, false},
        {"the about screen goes first", true, true},
        {"the chooser goes first", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->show();
        g->cmdStarten_Click();
        t.klok.stap(1000);
        click(ui(*g).imgMuziek2);
        if (c.overInfo)
            click(ui(*g).imgInfo);
        // One second was played before the chooser opened, which leaves 8000 ms. A whole minute
        // under the covers must take nothing off that.
        t.klok.stap(60000);
        EXPECT_EQ(g->model().restTijd(), 8000);
        // Showing the game form again stands for leaving the about screen.
        const std::function<void()> sluitInfo = [&] { g->show(); };
        const std::function<void()> sluitMuziek = [&] { click(ui(*g).cmdMuziekKeuze); };
        // With two covers, one goes here and the other after this block, in the order infoEerst
        // gives. With the chooser alone the block is skipped and the later line closes it.
        if (c.overInfo) {
            (c.infoEerst ? sluitInfo : sluitMuziek)();
            t.klok.stap(60000);
            EXPECT_EQ(g->model().restTijd(), 8000); // one cover still stands
            EXPECT_TRUE(g->model().gepauzeerd());
        }
        (c.overInfo && !c.infoEerst ? sluitInfo : sluitMuziek)();
        EXPECT_FALSE(g->model().gepauzeerd());
        // 8000 - 7999 leaves 1 ms, so the clock went on from where it stopped and the memorize
        // phase has not ended yet.
        t.klok.stap(7999);
        EXPECT_EQ(g->model().restTijd(), 1);
        EXPECT_EQ(g->model().fase(), GameModel::Fase::Onthouden);
    }
}

TEST(Animation, StartenSetsTheLittleTrainMovingWithItsOwnDelays)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    EXPECT_EQ(ui(*g).txtAnimGif, t.path("Beeld/treintje1.gif"));
    ASSERT_GE(ui(*g).imgAnimGif.size(), 8u);
    EXPECT_TRUE(ui(*g).tmrAnimGif.isActive());
    // Reads the same file independently of the form. The first frame has to be read before
    // nextImageDelay is asked, since the delay goes with the reader's position.
    QImageReader gif(ui(*g).txtAnimGif);
    ASSERT_FALSE(gif.read().isNull());
    EXPECT_EQ(ui(*g).tmrAnimGif.interval(), gif.nextImageDelay()); // the first frame's own
    const int n = int(ui(*g).imgAnimGif.size());
    // Two ticks more than there are frames, to get past the first cycle whatever the file's frame
    // count.
    for (int tick = 0; tick < n + 2; ++tick)
        g->tmrAnimGif_Timer();
    int visible = 0;
    for (PictureBox* frame : ui(*g).imgAnimGif)
        visible += frame->isVisibleTo(g);
    EXPECT_EQ(visible, 1); // from the second cycle on one frame at a time
    g->cmdInstellen_Click();
    EXPECT_FALSE(ui(*g).tmrAnimGif.isActive()); // the reset stops the decoration
    g->cmdStarten_Click();                  // and a new start splits the file anew
    // The same count as before: frames of the first split must not stay in the list beside the new
    // ones.
    EXPECT_EQ(int(ui(*g).imgAnimGif.size()), n);
    EXPECT_TRUE(ui(*g).tmrAnimGif.isActive());
}

// The seconds of "vanzelf ?" are written as the game's language writes a number.
TEST(Panels, TheScanSecondsAreWrittenInTheGamesLanguage)
{
    const struct {
        const char* taal;
        const char* tekst;
    } rows[] = {{"nl", "1,5 s"}, {"fr", "1,5 s"}, {"de", "1,5 s"}, {"en", "1.5 s"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.taal);
        // Set before the program and its form are made, so that the spin box is built under this
        // language.
        taal::zet(QString::fromLatin1(row.taal));
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        ui(*g).spnScan->setValue(1.5);
        // text() includes the suffix, so the decimal sign and the " s" are compared together.
        EXPECT_EQ(ui(*g).spnScan->text().toStdString(), row.tekst);
    }
    // The setting outlives each TestProgram, and without this line later tests in the same run
    // would start in English.
    taal::zet(QStringLiteral("nl"));
}
