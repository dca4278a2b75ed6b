// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Checks that the game form returns to one and the same start state, whether it was just created
// or is reset in the middle of play. The expected state is written once, in expectStartState, and
// the tests call it after creation, after a reset in the memorize phase and after Form_Load in the
// build phase. A last test compares the drawn window pixel by pixel. The level and the growing
// title are checked apart, because a reset does not bring them back to their first values.
struct Expect {
    const char* name;
    // Takes the form as an argument, so a row finds its control at the moment of the check. The
    // lambdas name QWidget* as return type because the controls have different classes.
    std::function<QWidget*(frmWagonella&)> control;
    bool visible;
};

void expectStartState(frmWagonella& g)
{
    const Expect table[] = {
        {"img01", [](frmWagonella& w) -> QWidget* { return ui(w).img01; }, true},
        {"cmdStarten", [](frmWagonella& w) -> QWidget* { return ui(w).cmdStarten; }, true},
        {"cmdControleer", [](frmWagonella& w) -> QWidget* { return ui(w).cmdControleer; }, false},
        {"imgTreintje(0)", [](frmWagonella& w) -> QWidget* { return ui(w).imgTreintje0; }, false},
        {"lblOpgave1", [](frmWagonella& w) -> QWidget* { return ui(w).lblOpgave1; }, false},
        {"lblOpgave2", [](frmWagonella& w) -> QWidget* { return ui(w).lblOpgave2; }, false},
        {"fraWagens", [](frmWagonella& w) -> QWidget* { return ui(w).fraWagens; }, false},
        {"fraAntwoord", [](frmWagonella& w) -> QWidget* { return ui(w).fraAntwoord; }, false},
        {"lblScore", [](frmWagonella& w) -> QWidget* { return ui(w).lblScore; }, false},
        {"lblAantalOef", [](frmWagonella& w) -> QWidget* { return ui(w).lblAantalOef; }, false},
        {"lbl1", [](frmWagonella& w) -> QWidget* { return ui(w).lbl1; }, false},
        {"lbl2", [](frmWagonella& w) -> QWidget* { return ui(w).lbl2; }, false},
        {"imgSluiten", [](frmWagonella& w) -> QWidget* { return ui(w).imgSluiten; }, true},
        {"imgInfo", [](frmWagonella& w) -> QWidget* { return ui(w).imgInfo; }, true},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names every control that is wrong.
    for (const Expect& e : table)
        EXPECT_EQ(e.control(g)->isVisibleTo(&g), e.visible) << e.name;
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(ui(g).imgTreintjeB[i]->isVisibleTo(&g)) << i;
        EXPECT_FALSE(ui(g).shpTreintjeB[i]->isVisibleTo(&g)) << i;
    }
    EXPECT_TRUE(ui(g).cmdStarten->isEnabled());
    // Hidden is not enough: the button must be disabled as well.
    EXPECT_FALSE(ui(g).cmdControleer->isEnabled());
    EXPECT_FALSE(g.model().tijdLoopt());
    EXPECT_FALSE(ui(g).tmrAnimGif.isActive());
    EXPECT_TRUE(ui(g).tmrTitel.isActive());
    EXPECT_EQ(g.model().punten(), 0);
    // Exercises count from 1, points from 0.
    EXPECT_EQ(g.model().oefening(), 1);
    EXPECT_EQ(g.model().meldingGetoond(), false);
    EXPECT_TRUE(ui(g).img01->hasPicture());
}
}

TEST(Reset, CreationShowsTheStartState)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    expectStartState(*g);
    EXPECT_EQ(ui(*g).Titel, QString(32, ' ') + "WAGONELLA");
    EXPECT_EQ(g->model().niveau(), 1);
    // The caption does not yet show Titel. Its two spaces plus the thirty that loading puts in
    // front make the 32 checked above.
    EXPECT_EQ(g->windowTitle(), "  WAGONELLA");
    EXPECT_EQ(ui(*g).tmrTitel.interval(), 600);
}

TEST(Reset, EveryResetAddsThirtySpacesAndReturnsToStartFromAnyPhase)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    EXPECT_TRUE(g->model().tijdLoopt());
    // Without this tick the caption would still be the short one from creation. Now it has 41
    // characters, and the reset must make a Titel of 30 + 41 = 71 from it.
    g->tmrTitel_Timer(); // the caption now holds the rotated text
    const QString caption = g->windowTitle();
    ui(*g).opt2->setChecked(true);
    g->cmdInstellen_Click(); // reset during the memorize phase
    expectStartState(*g);
    EXPECT_EQ(ui(*g).Titel, QString(30, ' ') + caption);
    EXPECT_EQ(g->model().niveau(), 2);
    EXPECT_TRUE(ui(*g).opt2->isChecked()); // settings survive a reset

    g->cmdStarten_Click();
    g->tmrTijd_Timer();
    driver::buildTrain(*g, 4); // points, and the hint shown
    driver::click(ui(*g).cmdControleer);
    // These two make sure there is something to clear; otherwise the zero points and the unset
    // hint after the reset would prove nothing.
    ASSERT_EQ(g->model().punten(), 4);
    ASSERT_TRUE(g->model().meldingGetoond());
    g->tmrTijd_Timer(); // build phase: pool and outlines shown
    // Brings the present Titel into the caption, from which the next load builds: 71 characters
    // become 101.
    g->tmrTitel_Timer();
    const int before = ui(*g).Titel.size();
    // Called directly, not through the settings button, and it must lead to the same start state.
    g->Form_Load();
    expectStartState(*g);
    EXPECT_EQ(ui(*g).Titel.size(), before + 30);
}

// After the settings' "Sluiten" the window looks exactly as it did before the first "Starten",
// whatever the little train was showing.
TEST(Reset, SettingsSluitenLeavesTheStartScreenAsAtStartUp)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->showNormal();
    // A fixed size, so that both pictures have the same dimensions and can be equal.
    g->resize(1366, 768);
    const QImage start = g->grab().toImage();
    g->cmdStarten_Click();
    // Leaves the little train somewhere in its animation, so a frame that stayed visible would
    // show in the second picture.
    for (int tick = 0; tick < 5; ++tick)
        g->tmrAnimGif_Timer();
    g->imgInstellen_Click();
    g->cmdInstellen_Click();
    // Compares the pixels of the window's contents. The caption is not part of a grab, so the
    // spaces added to the title do not matter.
    EXPECT_TRUE(g->grab().toImage() == start);
}
