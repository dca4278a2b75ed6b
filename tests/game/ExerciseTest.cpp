// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Aftellen.h"
#include "game/Teken.h"
#include "game/frmWagonella.h"
#include "scores/frmScores1.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace driver;

namespace {
// Plays exercises through the game window and checks that the window shows what the GameModel
// holds. Most tests take the same path: startGame begins an exercise, a direct call of
// tmrTijd_Timer ends the memorising time, buildTrain fills the places with a given number of right
// wagons, and the check button brings the result box and then the next exercise. The order
// matters, since the places can be filled only once the memorising time is over. Message boxes go
// through t.dialogs, which records them in shown and calls whileOpen while one is open, so the
// window can be examined behind it.
frmWagonella* startGame(TestProgram& t, int wagons = 4)
{
    frmWagonella* g = t.program->createGame();
    // The name under which the score is kept; the score test looks for it in the file and in the
    // top ten.
    t.program->setNaam("Mila");
    (wagons == 4 ? ui(*g).opt1 : ui(*g).opt2)->setChecked(true);
    g->cmdStarten_Click();
    return g;
}

// Codes count from 0 and picture files from 1: code 5 gives wagen6.gif.
QImage wagen(TestProgram& t, int code)
{
    return t.program->beeld(QString("wagen%1.gif").arg(code + 1));
}
}

TEST(Exercise, WindowDrawsTheTrainToRememberAndThePool)
{
    // Both train lengths, because the two boxes left over at four wagons must stay empty.
    for (int wagons : {4, 6}) {
        SCOPED_TRACE(wagons);
        TestProgram t;
        frmWagonella* g = startGame(t, wagons);
        GameModel& m = g->model();
        EXPECT_TRUE(ui(*g).lblOpgave1->isVisibleTo(g));
        EXPECT_TRUE(ui(*g).imgTreintje0->isVisibleTo(g));
        EXPECT_FALSE(ui(*g).fraWagens->isVisibleTo(g));
        EXPECT_FALSE(ui(*g).img01->isVisibleTo(g));
        EXPECT_FALSE(ui(*g).cmdStarten->isVisibleTo(g));
        EXPECT_EQ(ui(*g).lblScore->text(), "0");
        EXPECT_EQ(ui(*g).lblAantalOef->text(), "1");
        EXPECT_EQ(ui(*g).imgTreintje0->picture(),
            t.program->beeld(QString("trein%1.gif").arg(m.locomotief())));
        // The train of the answer frame is filled along with the child's row, long before that
        // frame is shown.
        EXPECT_EQ(ui(*g).imgTreintje0->picture(), ui(*g).imgTreintje2_0->picture());
        // All six boxes are visible even at four wagons; an unused one is told apart by having no
        // picture, and its outline stays hidden too.
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(ui(*g).imgTreintjeB[k]->isVisibleTo(g));
            EXPECT_FALSE(ui(*g).shpTreintjeB[k]->isVisibleTo(g));
            EXPECT_EQ(ui(*g).imgTreintjeB[k]->hasPicture(), k < wagons) << k;
            if (k < wagons) {
                EXPECT_EQ(ui(*g).imgTreintjeB[k]->picture(), wagen(t, m.doel(k)));
            }
            // Holds for unused boxes as well, where both pictures are empty.
            EXPECT_EQ(ui(*g).imgTreintjeB[k]->picture(), ui(*g).imgTreintjeB2[k]->picture());
        }
        for (int i = 0; i < 28; ++i) {
            // The tag carries the wagon's code as text, so the picture and the code of a pool box
            // must come from the same entry of the model.
            EXPECT_EQ(ui(*g).imgWagen[i]->Tag, QString::number(m.pool(i)));
            EXPECT_EQ(ui(*g).imgWagen[i]->picture(), wagen(t, m.pool(i)));
        }
    }
}

// The correct train of the answer frame stands as the child's row: every picture as large,
// and as far from the locomotive, at every window size.
TEST(Exercise, CorrectTrainHasTheSizesOfTheChildsRow)
{
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        // Leaves a maximised or full-screen state first, so that the resize decides the size.
        g->showNormal();
        g->resize(size);
        // Each row rounds its own twips to pixels: one pixel apart at most.
        const auto gelijk = [](QWidget* antwoord, QWidget* kind, QPoint van, QPoint tot) {
            // Moving each rectangle back by its own locomotive's position makes the two rows
            // comparable: a wagon at x 500 behind a locomotive at 100 and one at 620 behind a
            // locomotive at 220 both come to 400.
            const QRect a = antwoord->geometry().translated(-van), k = kind->geometry().translated(-tot);
            return std::abs(a.x() - k.x()) <= 1 && std::abs(a.y() - k.y()) <= 1
                && std::abs(a.width() - k.width()) <= 1 && std::abs(a.height() - k.height()) <= 1;
        };
        // Read after the resize, as the positions change with the window.
        const QPoint antwoord = ui(*g).imgTreintje2_0->pos(), kind = ui(*g).imgTreintje0->pos();
        // Both locomotives are moved to the origin here, so this compares only their sizes.
        EXPECT_TRUE(gelijk(ui(*g).imgTreintje2_0, ui(*g).imgTreintje0, antwoord, kind));
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(gelijk(ui(*g).imgTreintjeB2[k], ui(*g).imgTreintjeB[k], antwoord, kind))
                << k;
    }
}

TEST(Exercise, MemorizeTimeOverShowsThePoolAndEmptyPlacesWithOutlines)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    g->tmrTijd_Timer();
    EXPECT_EQ(ui(*g).lblOpgave2->text(),
        "Sleep deze wagentjes met de muis om het treintje na te maken :");
    EXPECT_TRUE(ui(*g).lblOpgave1->isVisibleTo(g));
    EXPECT_TRUE(ui(*g).lblOpgave2->isVisibleTo(g));
    EXPECT_TRUE(ui(*g).fraWagens->isVisibleTo(g));
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(ui(*g).imgTreintjeB[k]->hasPicture());
        // The outlines mark where a wagon can go: places 0 to 3 at four wagons, none for the two
        // places not in play.
        EXPECT_EQ(ui(*g).shpTreintjeB[k]->isVisibleTo(g), k < 4);
    }
    // The check button waits for a full train, and the places have only just been emptied.
    EXPECT_FALSE(ui(*g).cmdControleer->isVisibleTo(g));
}

TEST(Exercise, CheckShowsItsBoxWithTheCorrectTrainThenTheNextExercise)
{
    struct Case {
        int wagons;
        int right;
        QString title;
        QString line3; // empty for the success text
    };
    // One right wagon takes the singular "wagen", while 0 and 5 take "wagens"; 5 of 6 shows that a
    // nearly right train still fails.
    const Case cases[] = {
        {4, 4, "PRIMA !", ""},
        {4, 1, "OEPS !", "Je hebt maar 1 wagen juist nagemaakt."},
        {6, 0, "OEPS !", "Je hebt maar 0 wagens juist nagemaakt."},
        {6, 5, "OEPS !", "Je hebt maar 5 wagens juist nagemaakt."},
    };
    for (const Case& c : cases) {
        // Puts both numbers in one trace value: 4 wagons with 1 right shows as 41.
        SCOPED_TRACE(c.wagons * 10 + c.right);
        TestProgram t;
        frmWagonella* g = startGame(t, c.wagons);
        g->tmrTijd_Timer();
        buildTrain(*g, c.right);
        ASSERT_TRUE(ui(*g).cmdControleer->isVisibleTo(g));
        // The checks on the open box sit in a callback; without this flag they could be passed
        // over unnoticed.
        bool boxSeen = false;
        // Set after buildTrain, so a box shown while the train is being completed does not come
        // through here.
        t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
            if (box.title != c.title)
                return;
            boxSeen = true;
            const bool wrong = c.right < c.wagons;
            // The correct train shows exactly while the failure box is open.
            EXPECT_EQ(ui(*g).fraAntwoord->isVisibleTo(g), wrong);
            // The pool is away during the box in both outcomes, unlike the answer frame, which
            // shows after a mistake only.
            EXPECT_FALSE(ui(*g).fraWagens->isVisibleTo(g));
            EXPECT_EQ(ui(*g).lblScore->text(), "0"); // updated only after the box
            if (wrong) {
                EXPECT_EQ(ui(*g).lblOpgave2->text(), "Zo zag het gevraagde treintje uit :");
            }
            for (int k = 0; k < c.wagons; ++k) // the child's own train stays in view
                EXPECT_TRUE(ui(*g).imgTreintjeB[k]->hasPicture()) << k;
        };
        click(ui(*g).cmdControleer);
        ASSERT_TRUE(boxSeen);
        // The last box shown is the result, as dealing the next exercise opens none.
        const ScriptedDialogs::Shown& box = t.dialogs.shown.back();
        if (c.line3.isEmpty()) {
            EXPECT_EQ(box.flags, 64);
            EXPECT_EQ(box.text, "Je hebt het treintje JUIST nagemaakt.\r\n\r\n"
                                "Probeer het volgende treintje eens na te maken.");
        } else {
            EXPECT_EQ(box.flags, 48);
            EXPECT_EQ(box.text, "Je hebt het treintje NIET JUIST nagemaakt.\r\n\r\n" + c.line3 +
                                    "\r\n\r\nKijk maar eens naar het juiste treintje !\r\n\r\n"
                                    "Probeer het volgende treintje eens na te maken.");
        }
        // Each right wagon gives a point, also in a train that is wrong as a whole: 5 of 6 scores
        // 5.
        EXPECT_EQ(ui(*g).lblScore->text(), QString::number(c.right));
        EXPECT_EQ(ui(*g).lblAantalOef->text(), "2");
        EXPECT_FALSE(ui(*g).fraAntwoord->isVisibleTo(g));
        EXPECT_FALSE(ui(*g).imgControle->isVisibleTo(g));
        EXPECT_FALSE(ui(*g).cmdControleer->isVisibleTo(g));
        // Closing the box has already started the next exercise, so its time is running.
        EXPECT_TRUE(g->model().tijdLoopt());
    }
}

TEST(Exercise, EachWagonCarriesItsMarkWhileTheResultIsTold)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    g->tmrTijd_Timer();
    buildTrain(*g, 2); // two right, two wrong
    QVector<Teken::Soort> seen;
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
        if (box.title != "OEPS !")
            return;
        for (int k = 0; k < 6; ++k) {
            Teken* teken = ui(*g).imgTeken[k];
            // A hidden mark is noted as Geen whatever kind it last had, so the list holds what the
            // child can see.
            seen.append(teken->isVisibleTo(g) ? teken->soort() : Teken::Geen);
            if (teken->isVisibleTo(g)) { // drawn: not just a state
                EXPECT_FALSE(teken->grab().toImage().allGray());
                // Under the load, between the wheels: the upper two thirds stay in view.
                const QRect wagen = ui(*g).imgTreintjeB[k]->geometry();
                EXPECT_TRUE(wagen.intersects(teken->geometry())) << k;
                // With a wagon 90 high whose top is at 300, the mark may begin at 360 at the
                // earliest.
                EXPECT_GE(teken->geometry().top(), wagen.top() + wagen.height() * 2 / 3) << k;
                EXPECT_GT(teken->geometry().bottom(), wagen.bottom()) << k;
            }
        }
    };
    click(ui(*g).cmdControleer);
    // Six entries mean that the failure box was open exactly once; a second time would add six
    // more. The two right wagons come first, then the two wrong ones, then the two places not in
    // play.
    EXPECT_EQ(seen, (QVector<Teken::Soort>{Teken::Goed, Teken::Goed, Teken::Fout, Teken::Fout,
                                           Teken::Geen, Teken::Geen}));
    for (Teken* teken : ui(*g).imgTeken) // gone with the next exercise
        EXPECT_FALSE(teken->isVisibleTo(g));
}

TEST(Exercise, HintBoxComesBeforeTheButton)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 6);
    g->tmrTijd_Timer();
    // Starts as true, so the test fails if no box opens while the train is being built.
    bool buttonDuringHint = true;
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) {
        buttonDuringHint = ui(*g).cmdControleer->isVisibleTo(g);
    };
    buildTrain(*g, 6);
    // Counted right after building: completing the train brings one box, and the wagons before the
    // last bring none.
    ASSERT_EQ(t.dialogs.shown.size(), 1);
    EXPECT_EQ(t.dialogs.shown.back().title, "HET TREINTJE IS AF.");
    EXPECT_EQ(t.dialogs.shown.back().flags, 64);
    EXPECT_EQ(t.dialogs.shown.back().text,
              "Je hebt zes wagons achter het treintje geplaatst.\r\n\r\n"
              "Als je denkt dat het treintje OK is,\r\nklik dan op de knop 'Juist ?'.");
    EXPECT_FALSE(buttonDuringHint);
    EXPECT_TRUE(ui(*g).cmdControleer->isVisibleTo(g));
}

TEST(Exercise, DropsReplaceRepeatAndMissTheSlots)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    GameModel& m = g->model();
    g->tmrTijd_Timer();
    // Two different codes, so that replacing one by the other is visible in the model and in the
    // picture.
    const int a = poolIndexOf(*g, "5");
    const int b = poolIndexOf(*g, "9");

    // Beside the slots: nothing changes, and the wagon is let go.
    dragTo(*g, a, QPoint(g->slotRect(3).right() + 200, g->slotRect(3).center().y()));
    EXPECT_FALSE(m.houdtVast());
    EXPECT_EQ(m.geplaatst(0), GameModel::Leeg);
    EXPECT_TRUE(ui(*g).shpTreintjeB[0]->isVisibleTo(g));

    // One picture dragged twice fills two slots (any button); the pool picture stays.
    dragToSlot(*g, a, 0, Qt::RightButton);
    dragToSlot(*g, a, 1);
    EXPECT_EQ(m.geplaatst(0), 5);
    EXPECT_EQ(m.geplaatst(1), 5);
    EXPECT_EQ(ui(*g).imgTreintjeB[1]->picture(), ui(*g).imgWagen[a]->picture());
    EXPECT_TRUE(ui(*g).imgWagen[a]->hasPicture());

    // Replacing a wagon: new picture and code, the outline stays hidden.
    dragToSlot(*g, b, 1);
    EXPECT_EQ(m.geplaatst(1), 9);
    EXPECT_EQ(ui(*g).imgTreintjeB[1]->picture(), ui(*g).imgWagen[b]->picture());
    EXPECT_FALSE(ui(*g).shpTreintjeB[1]->isVisibleTo(g));

    // At 4 wagons the hidden slot 5 refuses a drop, as empty ground does.
    dragToSlot(*g, a, 5);
    EXPECT_FALSE(ui(*g).imgTreintjeB[5]->hasPicture());
    EXPECT_EQ(m.geplaatst(5), GameModel::Leeg);
    // Two of the four places are filled at this point, too few for the button or the hint box.
    EXPECT_FALSE(ui(*g).cmdControleer->isVisibleTo(g));
    EXPECT_TRUE(t.dialogs.shown.isEmpty());
}

TEST(Exercise, PanelSettingsReachTheModel)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    int plays = 0;
    // Counts the model's requests for a sound, so the test needs no audio device.
    QObject::connect(&g->model(), &GameModel::geluidNodig, [&] { ++plays; });
    click(ui(*g).imgInstellen);
    click(ui(*g).chkGeluid); // without "Sluiten"
    click(ui(*g).opt2);
    EXPECT_FALSE(g->model().geluidAan());
    // The chosen number changes at once, but the running exercise goes on with the number it was
    // dealt with.
    EXPECT_EQ(g->model().gekozenWagens(), 6);
    EXPECT_EQ(g->model().wagens(), 4); // the exercise in progress keeps its count
    g->tmrTijd_Timer();
    buildTrain(*g, 4);
    click(ui(*g).cmdControleer);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(t.dialogs.shown.back().title, "PRIMA !");
    // Place 5 has a picture only in a train of six, so the choice made during the last exercise
    // has taken effect.
    EXPECT_TRUE(ui(*g).imgTreintjeB[5]->hasPicture()); // the next train has six wagons
}

TEST(Exercise, MissingPicturesLeaveEmptyBoxesAndTheGameGoesOn)
{
    TestProgram t;
    // The files are removed before the game is made, because a picture that was decoded earlier
    // would still be shown.
    for (int n = 1; n <= 6; ++n)
        QFile::remove(t.path(QString("Beeld/trein%1.gif").arg(n)));
    // Belongs to code 6; the pool and the train may still contain that wagon, without a picture.
    QFile::remove(t.path("Beeld/wagen7.gif"));
    QFile::remove(t.path("Beeld/station.jpg"));
    frmWagonella* g = startGame(t, 4);
    EXPECT_FALSE(ui(*g).imgTreintje0->hasPicture());
    g->tmrTijd_Timer();
    buildTrain(*g, 4);
    click(ui(*g).cmdControleer);
    // Points follow from the codes in the model, so a wagon that cannot be drawn still counts as
    // right.
    EXPECT_EQ(g->model().punten(), 4);
}

TEST(Exercise, PicturesDecodeOnceHoweverLongWePlay)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 6);
    for (int round = 0; round < 5; ++round) {
        g->tmrTijd_Timer();
        buildTrain(*g, 6);
        click(ui(*g).cmdControleer);
    }
    // station, at most six locomotives and 28 wagons
    EXPECT_LE(t.program->pictures().decodeCount(), 1 + 6 + 28);
}

// After every check the running score is merged into the file, and the top-ten window lists
// the table as read back, also when it was created hidden by that check.
TEST(Exercise, EveryCheckMergesTheScoreAndTheTopTenListsIt)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    for (int right : {4, 0, 2}) {
        g->tmrTijd_Timer();
        buildTrain(*g, right);
        // Called directly instead of through a click; settle then lets the result and the next
        // exercise run before the following round.
        g->cmdControleer_Click();
        settle(); // the result, then the next exercise
    }
    QFile file(t.path("Data/scores1.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The 6 is the running score, 4 + 0 + 2. Three checks leave a single line for Mila, so each
    // one replaces the line of its game, and the next entry is still empty.
    EXPECT_TRUE(file.readAll().startsWith("\"Mila\",6,1\r\n\"\",0,0\r\n")); // one line per game
    frmScores1* top = t.program->scores(false);
    ASSERT_NE(top, nullptr);
    // Asking for the window with false must not bring it into view.
    EXPECT_TRUE(top->isHidden());
    ASSERT_EQ(ui(*top).lstScores->count(), 10);
    // The name column is 25 characters wide: the 4 letters of Mila and 21 spaces.
    EXPECT_EQ(ui(*top).lstScores->item(0)->text(), "1. Mila" + QString(21, u' ') + "  6    1");
    EXPECT_EQ(g->model().top().rijen().at(0), ui(*top).lstScores->item(0)->text());
}

// The result boxes speak to a child: the large sign, the text at least as large as the
// game's labels, at every window size.
TEST(Exercise, ResultBoxesShowTheLargeSignInTheLabelsFont)
{
    struct Case {
        QSize window;
        int right;
    };
    const Case cases[] = {{{1366, 768}, 4}, {{1920, 1080}, 2}, {{3840, 2160}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        TestProgram t;
        frmWagonella* g = startGame(t, 4);
        // Resized while the exercise is running, so the font of the box has to follow the window
        // as it is now.
        g->resize(c.window);
        g->tmrTijd_Timer();
        buildTrain(*g, c.right);
        click(ui(*g).cmdControleer);
        const ScriptedDialogs::Shown& box = t.dialogs.shown.back();
        const bool good = c.right == 4;
        EXPECT_EQ(box.title, good ? "PRIMA !" : "OEPS !");
        EXPECT_EQ(box.picture, good ? ui(*g).imgGoedGroot : ui(*g).imgFoutGroot);
        EXPECT_GE(box.picture.width(), 512);
        // QFontInfo gives the size of the font really used, in pixels, so the two compare even if
        // they were set in different units.
        EXPECT_GE(
            QFontInfo(box.font).pixelSize(), QFontInfo(ui(*g).lblOpgave1->font()).pixelSize());
        // Whole-number division: more than 25 pixels at a height of 768, more than 36 at 1080 and
        // more than 72 at 2160.
        EXPECT_GT(QFontInfo(box.font).pixelSize(), c.window.height() / 30);
        EXPECT_EQ(ui(*g).lblAantalOef->text(), "2"); // closing the box dealt the next exercise
    }
}

TEST(Exercise, TheCountdownShowsWhileMemorisingAndEndsAsThePlacesEmpty)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    EXPECT_TRUE(ui(*g).aftellen->isVisibleTo(g));
    EXPECT_EQ(ui(*g).aftellen->rest(), 9000);
    EXPECT_FALSE(ui(*g).aftellen->grab().toImage().allGray()); // drawn in colour
    // Becomes true only if a change is reported at which the first outline is visible while the
    // countdown is gone and at 0.
    bool togetherWithThePlaces = false;
    // Looks inside the model's signal, so a countdown that disappears one update later than the
    // places empty is noticed. Qt calls slots in the order of connection, so this one sees the
    // window as the slots connected earlier have left it.
    QObject::connect(&g->model(), &GameModel::changed, g, [&] {
        if (ui(*g).shpTreintjeB[0]->isVisibleTo(g))
            togetherWithThePlaces
                = !ui(*g).aftellen->isVisibleTo(g) && ui(*g).aftellen->rest() == 0;
    });
    g->tmrTijd_Timer();
    EXPECT_TRUE(togetherWithThePlaces);
    EXPECT_FALSE(ui(*g).aftellen->isVisibleTo(g));
}
