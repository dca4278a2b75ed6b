#include "game/frmWagonella.h"
#include "scores/frmScores1.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <gtest/gtest.h>

using namespace driver;

namespace {
frmWagonella* startGame(TestProgram& t, int wagons = 4)
{
    frmWagonella* g = t.program->createGame();
    t.program->Naam = "Mila";
    (wagons == 4 ? g->opt1 : g->opt2)->setChecked(true);
    g->cmdStarten_Click();
    return g;
}
}

TEST(Exercise, SetupShowsTheTrainAndDealsTheWholePool)
{
    for (int wagons : {4, 6}) {
        TestProgram t;
        frmWagonella* g = startGame(t, wagons);
        EXPECT_TRUE(g->lblOpgave1->isVisibleTo(g));
        EXPECT_TRUE(g->imgTreintje0->isVisibleTo(g));
        EXPECT_FALSE(g->fraWagens->isVisibleTo(g));
        EXPECT_FALSE(g->img01->isVisibleTo(g));
        EXPECT_EQ(g->lblScore->text(), "0");
        EXPECT_EQ(g->lblAantalOef->text(), "1");
        EXPECT_TRUE(g->tmrTijd.isActive());
        EXPECT_EQ(g->tmrTijd.interval(), 9000);
        EXPECT_EQ(g->imgTreintje0->picture(), g->imgTreintje2_0->picture());
        EXPECT_FALSE(g->imgTreintje0->picture().isNull());
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(g->imgTreintjeB[k]->isVisibleTo(g));
            EXPECT_FALSE(g->shpTreintjeB[k]->isVisibleTo(g));
            EXPECT_EQ(g->imgTreintjeB[k]->picture(), g->imgTreintjeB2[k]->picture());
            EXPECT_EQ(g->imgTreintjeB[k]->hasPicture(), k < wagons) << k;
        }
        QSet<QString> codes;
        for (int i = 0; i < 28; ++i) {
            codes.insert(g->imgWagen[i]->Tag);
            EXPECT_EQ(g->imgWagen[i]->Tag, g->lstGetallen1.at(i));
            EXPECT_EQ(g->imgWagen[i]->picture(),
                      t.program->beeld(QString("wagen%1.gif").arg(g->imgWagen[i]->Tag.toInt() + 1)));
        }
        EXPECT_EQ(codes.size(), 28);
        for (int k = 0; k < wagons; ++k)
            EXPECT_EQ(g->imgTreintjeB[k]->picture(),
                      t.program->beeld(QString("wagen%1.gif").arg(g->txtKeuze[k].toInt() + 1)));
    }
}

TEST(Exercise, MemorizeTimeOverShowsThePoolAndEmptiesTheSlotsInPlay)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    g->tmrTijd_Timer();
    EXPECT_FALSE(g->tmrTijd.isActive());
    EXPECT_EQ(g->lblOpgave2->text(), "Sleep deze wagentjes met de muis om het treintje na te maken :");
    EXPECT_TRUE(g->lblOpgave1->isVisibleTo(g));
    EXPECT_TRUE(g->lblOpgave2->isVisibleTo(g));
    EXPECT_TRUE(g->fraWagens->isVisibleTo(g));
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(g->imgTreintjeB[k]->hasPicture());
        EXPECT_EQ(g->shpTreintjeB[k]->isVisibleTo(g), k < 4);
    }
    EXPECT_FALSE(g->cmdControleer->isVisibleTo(g));
}

TEST(Exercise, CheckScoresPlaceByPlaceWithItsMessages)
{
    struct Case {
        int wagons;
        int right;
        QString title;
        QString line3; // empty for the success text
    };
    const Case cases[] = {
        {4, 4, "PRIMA !", ""},
        {6, 6, "PRIMA !", ""},
        {4, 0, "OEPS !", "Je hebt maar 0 wagens juist nagemaakt."},
        {4, 1, "OEPS !", "Je hebt maar 1 wagen juist nagemaakt."},
        {4, 3, "OEPS !", "Je hebt maar 3 wagens juist nagemaakt."},
        {6, 5, "OEPS !", "Je hebt maar 5 wagens juist nagemaakt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wagons * 10 + c.right);
        TestProgram t;
        frmWagonella* g = startGame(t, c.wagons);
        g->Punten = 10;
        g->lblScore->setText("10");
        g->tmrTijd_Timer();
        buildTrain(*g, c.right);
        ASSERT_TRUE(g->cmdControleer->isVisibleTo(g));
        bool boxSeen = false;
        t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
            if (box.title != c.title)
                return;
            boxSeen = true;
            const bool wrong = c.right < c.wagons;
            // The correct train shows exactly while the failure box is open.
            EXPECT_EQ(g->fraAntwoord->isVisibleTo(g), wrong);
            EXPECT_FALSE(g->fraWagens->isVisibleTo(g));
            EXPECT_EQ(g->lblScore->text(), "10"); // updated only after the box
            if (wrong) {
                EXPECT_EQ(g->lblOpgave2->text(), "Zo zag het gevraagde treintje uit :");
            }
        };
        click(g->cmdControleer);
        ASSERT_TRUE(boxSeen);
        const ScriptedDialogs::Shown& box = t.dialogs.shown.back();
        if (c.line3.isEmpty()) {
            EXPECT_EQ(box.flags, 64);
            EXPECT_EQ(box.text, "Je hebt het treintje JUIST nagemaakt.\r\n\r\n"
                                "Probeer het volgende treintje eens na te maken.");
            EXPECT_EQ(g->txtKlaar, "1");
        } else {
            EXPECT_EQ(box.flags, 48);
            EXPECT_EQ(box.text, "Je hebt het treintje NIET JUIST nagemaakt.\r\n\r\n" + c.line3 +
                                    "\r\n\r\nKijk maar eens naar het juiste treintje !\r\n\r\n"
                                    "Probeer het volgende treintje eens na te maken.");
            EXPECT_EQ(g->txtKlaar, "0");
        }
        EXPECT_EQ(g->Punten, 10 + c.right);
        EXPECT_EQ(g->Oefening, 2);
        // The next exercise is set up at once.
        EXPECT_EQ(g->lblScore->text(), QString::number(10 + c.right));
        EXPECT_EQ(g->lblAantalOef->text(), "2");
        EXPECT_EQ(g->txtTotaal, "0");
        EXPECT_FALSE(g->fraAntwoord->isVisibleTo(g));
        EXPECT_FALSE(g->imgControle->isVisibleTo(g));
        EXPECT_TRUE(g->tmrTijd.isActive());
    }
}

TEST(Exercise, WagonsInOtherPlacesScoreNothing)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    g->tmrTijd_Timer();
    // Put the four target wagons in rotated order; unequal codes make every place wrong.
    g->txtKeuze = {"1", "2", "3", "4", "0", "0"};
    for (int k = 0; k < 4; ++k)
        dragToSlot(*g, poolIndexOf(*g, QString::number((k + 1) % 4 + 1)), k);
    click(g->cmdControleer);
    EXPECT_EQ(g->Punten, 0);
}

TEST(Exercise, HintOnlyOnceBetweenResets)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    auto hints = [&] {
        int n = 0;
        for (const auto& box : t.dialogs.shown)
            n += box.title == "HET TREINTJE IS AF.";
        return n;
    };
    g->tmrTijd_Timer();
    buildTrain(*g, 4);
    ASSERT_EQ(hints(), 1);
    EXPECT_EQ(t.dialogs.shown.back().flags, 64);
    EXPECT_EQ(t.dialogs.shown.back().text,
              "Je hebt vier wagons achter het treintje geplaatst.\r\n\r\n"
              "Als je denkt dat het treintje OK is,\r\nklik dan op de knop 'Juist ?'.");
    click(g->cmdControleer);
    g->tmrTijd_Timer();
    buildTrain(*g, 2);
    EXPECT_EQ(hints(), 1);
    EXPECT_TRUE(g->cmdControleer->isVisibleTo(g));

    g->opt2->setChecked(true);
    g->cmdInstellen_Click();
    g->cmdStarten_Click();
    g->tmrTijd_Timer();
    buildTrain(*g, 0);
    ASSERT_EQ(hints(), 2);
    EXPECT_TRUE(t.dialogs.shown.back().text.startsWith("Je hebt zes wagons"));
}

TEST(Exercise, DropsReplaceRepeatAndMissTheSlots)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    g->tmrTijd_Timer();
    const int a = poolIndexOf(*g, "5");
    const int b = poolIndexOf(*g, "9");

    // Beside the slots: nothing changes, but the pressed wagon is remembered.
    dragTo(*g, a, QPoint(g->slotRect(3).right() + 200, g->slotRect(3).center().y()));
    EXPECT_EQ(g->txtKeuze3, "5");
    EXPECT_EQ(g->txtKeuze2[0], "0");
    EXPECT_TRUE(g->shpTreintjeB[0]->isVisibleTo(g));

    // One picture dragged twice fills two slots; the pool picture stays.
    dragToSlot(*g, a, 0, Qt::RightButton);
    dragToSlot(*g, a, 1);
    EXPECT_EQ(g->txtKeuze2[0], "5");
    EXPECT_EQ(g->txtKeuze2[1], "5");
    EXPECT_EQ(g->imgTreintjeB[1]->picture(), g->imgWagen[a]->picture());
    EXPECT_TRUE(g->imgWagen[a]->hasPicture());

    // Replacing a wagon: new picture and code, the outline stays hidden.
    dragToSlot(*g, b, 1);
    EXPECT_EQ(g->txtKeuze2[1], "9");
    EXPECT_EQ(g->imgTreintjeB[1]->picture(), g->imgWagen[b]->picture());
    EXPECT_FALSE(g->shpTreintjeB[1]->isVisibleTo(g));

    // At 4 wagons slots 4 and 5 take drops but do not complete the train.
    dragToSlot(*g, b, 4);
    dragToSlot(*g, a, 5);
    EXPECT_EQ(g->txtKeuze2[4], "9");
    EXPECT_EQ(g->txtKeuze2[5], "5");
    EXPECT_TRUE(g->imgTreintjeB[5]->hasPicture());
    EXPECT_FALSE(g->cmdControleer->isVisibleTo(g));
    EXPECT_TRUE(t.dialogs.shown.isEmpty());
}

TEST(Exercise, RepeatedTargetWagonIsBuiltFromOnePoolPicture)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    g->tmrTijd_Timer();
    g->txtKeuze = {"12", "12", "3", "12", "0", "0"}; // a train with one wagon three times
    for (int k = 0; k < 4; ++k)
        dragToSlot(*g, poolIndexOf(*g, g->txtKeuze[k]), k);
    click(g->cmdControleer);
    EXPECT_EQ(g->Punten, 4);
}

TEST(Exercise, SoundSettingIsReadAtTheCheck)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    int plays = 0;
    t.program->onPlay = [&](const QByteArray&) { ++plays; };
    g->tmrTijd_Timer();
    buildTrain(*g, 4);
    click(g->cmdControleer);
    EXPECT_EQ(plays, 1);
    g->chkGeluid->setChecked(false); // without "Sluiten"
    g->tmrTijd_Timer();
    buildTrain(*g, 1);
    click(g->cmdControleer);
    EXPECT_EQ(plays, 1);
}

TEST(Exercise, MissingPicturesLeaveEmptyBoxesAndTheGameGoesOn)
{
    TestProgram t;
    for (int n = 1; n <= 6; ++n)
        QFile::remove(t.path(QString("Beeld/trein%1.gif").arg(n)));
    QFile::remove(t.path("Beeld/wagen7.gif"));
    QFile::remove(t.path("Beeld/station.jpg"));
    frmWagonella* g = startGame(t, 4);
    EXPECT_FALSE(g->imgTreintje0->hasPicture());
    g->tmrTijd_Timer();
    buildTrain(*g, 4);
    click(g->cmdControleer);
    EXPECT_EQ(g->Punten, 4);
}

TEST(Exercise, ExerciseNumberCountsPast32767AndPicturesDecodeOnce)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 6);
    g->Oefening = 32767;
    for (int round = 0; round < 3; ++round) {
        g->tmrTijd_Timer();
        buildTrain(*g, 6);
        click(g->cmdControleer);
    }
    EXPECT_EQ(g->Oefening, 32770);
    EXPECT_EQ(g->lblAantalOef->text(), "32770");
    // station, at most six locomotives and 28 wagons: each decoded once however long we play
    EXPECT_LE(t.program->pictures().decodeCount(), 1 + 6 + 28);
}

// After every check the running score is merged into the file, and the top-ten window lists
// the table as read back, also when it was created hidden by that check.
TEST(Exercise, EveryCheckMergesTheScoreAndTheTopTenListsIt)
{
    TestProgram t;
    frmWagonella* g = startGame(t, 4);
    for (int right : {4, 0}) {
        g->tmrTijd_Timer();
        buildTrain(*g, right);
        g->cmdControleer_Click();
    }
    QFile file(t.path("Data/scores1.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\"Mila\",4,1\r\n\"Mila\",4,1\r\n"));
    frmScores1* top = t.program->scores(false);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isHidden());
    ASSERT_EQ(top->lstScores->count(), 10);
    EXPECT_EQ(top->lstScores->item(1)->text(), "2. Mila" + QString(21, u' ') + "  4    1");
    EXPECT_EQ(g->Top.rijen().at(1), top->lstScores->item(1)->text());
}
