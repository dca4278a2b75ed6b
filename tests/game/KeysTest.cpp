// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Wagennamen.h"
#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "shell/Instellingen.h"
#include "speech/Voorlezer.h"
#include "support/GameDriver.h"
#include "support/RecordingSpeech.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

using namespace driver;

namespace {
/// A program whose voice records what it says, reading aloud on.
struct SprekendProgramma : TestProgram {
    // Borrowed: the program gets the owning pointer. Null until the factory below has run.
    RecordingSpeech* speech = nullptr;
    SprekendProgramma()
    {
        // The base constructor has already made the program, so the factory can still be swapped
        // here, but only before startSpeech. The raw pointer is taken while `s` still owns the
        // object, as returning it hands the ownership on.
        omgeving.spraak = [this] {
            auto s = std::make_unique<RecordingSpeech>(true);
            speech = s.get();
            return s;
        };
        program->startSpeech();
        program->voorlezer().setAan(true);
    }
};

/// A game of `wagens` wagons for Mila, building.
frmWagonella* bouwen(TestProgram& t, int wagens = 4)
{
    // Any count other than 4 takes the second option. The option is set before the start, and the
    // direct timer call then ends the memorise time, so the caller gets a window that is ready for
    // building.
    frmWagonella* g = t.program->createGame();
    g->resize(1366, 768);
    t.program->setNaam("Mila");
    (wagens == 4 ? ui(*g).opt1 : ui(*g).opt2)->setChecked(true);
    g->cmdStarten_Click();
    g->tmrTijd_Timer();
    return g;
}

void toets(frmWagonella& g, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    // The focus widget is looked up for each key, because the key before it may have moved the
    // focus. It must not be null here.
    QTest::keyClick(g.focusWidget(), key, mods);
    settle();
}

/// Moves the ring over the pool to picture `i` with the arrows.
void ringNaar(frmWagonella& g, int i)
{
    // The ring is read again after each key: from picture 0 to picture 3 takes three times Right.
    // The limit of 40 steps lets a ring that is stuck end in the checks below instead of looping
    // forever. A failed ASSERT leaves only this helper, not the test that called it.
    for (int stap = 0; stap < 40 && g.toetsen().ring().index != i; ++stap)
        toets(g, g.toetsen().ring().index < i ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(g.toetsen().ring().vak, Toetsen::Vak::Pool);
    ASSERT_EQ(g.toetsen().ring().index, i);
}

/// The rectangle of pool picture `i` in the window.
QRect poolRect(frmWagonella& g, int i)
{
    // A widget's own position is relative to its parent, so it is mapped to the window, where it
    // can be compared with the ring and with slotRect.
    QWidget* w = ui(g).imgWagen[i];
    return QRect(w->mapTo(&g, QPoint()), w->size());
}

QRect ringRect(frmWagonella& g)
{
    return ui(g).ring->geometry();
}

/// The code of the wagon that belongs in place `k`: right for the first `right`.
int wagenVoor(frmWagonella& g, int k, int right)
{
    const GameModel& m = g.model();
    // A wrong wagon is the next code, taken modulo the pool size so that the last code wraps to 0
    // and stays a valid wagon. With `right` 3, places 0 to 2 get their own wagon, and a place 3
    // that wants code 5 gets 6.
    return k < right ? m.doel(k) : (m.doel(k) + 1) % GameModel::PoolGrootte;
}

QString naam(QWidget* w)
{
    // Asks Qt's accessibility layer, as a screen reader would, and not the widget. Without an
    // interface the name is empty, which the test of all controls counts as nameless.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

QAccessible::Role rol(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->role() : QAccessible::NoRole;
}
}

TEST(Keys, ATrainByDragsByKeysAndByTapsGetsTheSameChecksAndPoints)
{
    // The enumerator Toetsen hides the class of that name in this test. Toetsen::Ring still
    // compiles, since before `::` C++ looks only for namespaces and types.
    enum Manier { Slepen, Toetsen, Tikken };
    struct Uit {
        std::vector<int> trein;
        qint64 punten;
        QString uitslag;
    };
    std::vector<Uit> uitkomsten;
    for (Manier manier : {Slepen, Toetsen, Tikken}) {
        SCOPED_TRACE(manier);
        // A new program for each way of playing. Comparing the trains afterwards counts on each of
        // them dealing the same train.
        TestProgram t;
        frmWagonella* g = bouwen(t);
        GameModel& m = g->model();
        for (int k = 0; k < m.wagens(); ++k) {
            // The train is given in wagon codes, while drags, keys and taps need an index in the
            // pool. With 3 right, only the wagon of the fourth place is a wrong one.
            const int i = poolIndexOf(*g, QString::number(wagenVoor(*g, k, 3)));
            switch (manier) {
            case Slepen:
                dragToSlot(*g, i, k);
                break;
            case Toetsen:
                ringNaar(*g, i);
                toets(*g, Qt::Key_Space);
                // Places are filled from left to right, so the first empty one is place k and
                // Enter can lay the wagon without moving the ring. Enter must also bring the ring
                // back to the pool, or ringNaar fails in the next round.
                ASSERT_EQ(g->toetsen().ring(), (Toetsen::Ring{Toetsen::Vak::Plaatsen, k}));
                toets(*g, Qt::Key_Enter);
                break;
            case Tikken:
                // A tap names no place: the wagon lands in place k only because the loop fills the
                // places in order.
                click(ui(*g).imgWagen[i]);
                break;
            }
        }
        ASSERT_TRUE(m.juistZichtbaar());
        if (manier == Toetsen) {
            // The full train takes the keys to "Juist ?", which Space presses; Shift+Tab goes
            // back to the wagons, Tab on to "Juist ?" again.
            ASSERT_EQ(g->focusWidget(), ui(*g).cmdControleer);
            QTest::keyClick(g->focusWidget(), Qt::Key_Backtab);
            settle();
            EXPECT_EQ(g->focusWidget(), ui(*g).fraWagens);
            // The pool and the places share one focus widget, so a Tab may move between them
            // without changing the focus. Hence up to three tries.
            for (int tab = 0; tab < 3 && g->focusWidget() == ui(*g).fraWagens; ++tab)
                toets(*g, Qt::Key_Tab);
            ASSERT_EQ(g->focusWidget(), ui(*g).cmdControleer);
            Uit uit{{}, 0, {}};
            // Read before the check, because closing the result brings up the next train and the
            // placed wagons of this one are gone.
            for (int k = 0; k < m.wagens(); ++k)
                uit.trein.push_back(m.geplaatst(k));
            toets(*g, Qt::Key_Space);
            uit.punten = m.punten();
            uit.uitslag = t.dialogs.shown.back().text;
            uitkomsten.push_back(uit);
        } else {
            Uit uit{{}, 0, {}};
            for (int k = 0; k < m.wagens(); ++k)
                uit.trein.push_back(m.geplaatst(k));
            click(ui(*g).cmdControleer);
            uit.punten = m.punten();
            uit.uitslag = t.dialogs.shown.back().text;
            uitkomsten.push_back(uit);
        }
    }
    // The lines below index the list, so all three ways must have delivered a result.
    ASSERT_EQ(uitkomsten.size(), 3u);
    // Three of the four wagons are right, one point each. Only the dragged train is held against
    // fixed values; the other two are compared with it.
    EXPECT_EQ(uitkomsten[0].punten, 3);
    EXPECT_TRUE(uitkomsten[0].uitslag.contains("Je hebt maar 3 wagens juist nagemaakt."))
        << uitkomsten[0].uitslag.toStdString();
    for (int w : {1, 2}) {
        EXPECT_EQ(uitkomsten[w].trein, uitkomsten[0].trein) << w;
        EXPECT_EQ(uitkomsten[w].punten, uitkomsten[0].punten) << w;
        EXPECT_EQ(uitkomsten[w].uitslag, uitkomsten[0].uitslag) << w;
    }
}

TEST(Keys, TheRingShowsOnceAKeyIsUsedOverThePictureOrPlaceAndTheHeldWagonOverItsPlace)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    ASSERT_EQ(g->focusWidget(), ui(*g).fraWagens); // the pool takes the keys when it shows
    EXPECT_FALSE(ui(*g).ring->isVisibleTo(g)); // a mouse player sees no ring
    toets(*g, Qt::Key_Right);
    ASSERT_TRUE(ui(*g).ring->isVisibleTo(g));
    const QRect r = ringRect(*g);
    EXPECT_TRUE(r.contains(poolRect(*g, 1)));
    // The ring reaches outside its picture and may touch the edge of the neighbour. So only the
    // left half of picture 0 must stay free: of a picture 100 px wide, the first 50 px.
    EXPECT_FALSE(r.intersects(poolRect(*g, 0).adjusted(0, 0, -poolRect(*g, 0).width() / 2, 0)));
    // 3 px outside on the left and 3 px on the right make the 6.
    EXPECT_GE(r.width() - poolRect(*g, 1).width(), 6); // thick: 6 px, half of it outside
    // Up from picture 1 leads to place 1, and Down brings the ring back to the pool.
    toets(*g, Qt::Key_Up);
    EXPECT_TRUE(ringRect(*g).contains(g->slotRect(1)));
    toets(*g, Qt::Key_Down);
    toets(*g, Qt::Key_Space); // picked: the ring on the first empty place, the wagon above it
    EXPECT_TRUE(ringRect(*g).contains(g->slotRect(0)));
    EXPECT_TRUE(ui(*g).doelLicht->isVisibleTo(g));
    // The light fits the place exactly, whereas the ring only has to surround it.
    EXPECT_EQ(ui(*g).doelLicht->geometry(), g->slotRect(0));
    toets(*g, Qt::Key_Escape); // put back: nothing held, nothing placed
    EXPECT_FALSE(ui(*g).doelLicht->isVisibleTo(g));
    EXPECT_TRUE(ringRect(*g).contains(poolRect(*g, 1)));
    EXPECT_EQ(g->model().geplaatst(0), GameModel::Leeg);
    // A press of the mouse on a wagon: the mouse plays again, the ring goes.
    dragToSlot(*g, 3, 2);
    EXPECT_FALSE(ui(*g).ring->isVisibleTo(g));
    // Places 0 and 1 are still empty: unlike a tap, a drag fills the place it is let go over.
    EXPECT_EQ(g->model().geplaatst(2), g->model().pool(3));
}

TEST(Keys, WhileTheNextTrainIsShownSpacePressesNoToolbarPicture)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    // The first Space of each pair picks up the wagon under the ring, the second lays it in the
    // first empty place. Four rounds fill the train.
    for (int k = 0; k < 4; ++k)
        toets(*g, Qt::Key_Space), toets(*g, Qt::Key_Space);
    ASSERT_EQ(g->focusWidget(), ui(*g).cmdControleer); // the full train took the keys there
    toets(*g, Qt::Key_Space); // checked; the result closed: the next train is shown
    ASSERT_EQ(g->model().fase(), GameModel::Fase::Onthouden);
    // The cast also gives null when nothing has the focus, so both no focus and focus on another
    // kind of widget pass.
    EXPECT_FALSE(qobject_cast<PictureBox*>(g->focusWidget()));
    QSignalSpy info(g, &frmWagonella::aboutRequested);
    // Sent to the window itself and not through `toets`, which needs a focus widget that may be
    // missing in this phase.
    QTest::keyClick(g, Qt::Key_Space);
    settle();
    EXPECT_EQ(info.count(), 0);
    g->tmrTijd_Timer();
    EXPECT_EQ(g->focusWidget(), ui(*g).fraWagens); // and the keys are back on the pool
}

TEST(Keys, TabReachesJuistAndTheToolbarWhosePicturesWorkWithSpaceAndEnter)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    const std::vector<QWidget*> keten{ui(*g).imgInfo,  ui(*g).imgMuziek,    ui(*g).imgMuziek2,
                                      ui(*g).imgHelp, ui(*g).imgInstellen, ui(*g).imgSluiten};
    // "Juist ?" hidden: from the places straight to the toolbar.
    toets(*g, Qt::Key_Tab);
    // Two Tabs: the first goes from the pool to the places, the second leaves them for the
    // toolbar.
    toets(*g, Qt::Key_Tab);
    for (QWidget* w : keten) {
        EXPECT_EQ(g->focusWidget(), w) << w->accessibleName().toStdString();
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
        toets(*g, Qt::Key_Tab);
    }
    QSignalSpy hulp(g, &frmWagonella::helpRequested);
    // The last Tab of the loop moved on past the final picture, so the focus is set by hand.
    ui(*g).imgHelp->setFocus();
    toets(*g, Qt::Key_Return);
    EXPECT_EQ(hulp.count(), 1);
    ui(*g).imgInstellen->setFocus();
    toets(*g, Qt::Key_Space);
    EXPECT_TRUE(ui(*g).fraInstellen2->isVisibleTo(g));
    EXPECT_TRUE(ui(*g).fraScan->isVisibleTo(g));
    ui(*g).cmdInstellen->click();
    EXPECT_FALSE(ui(*g).fraScan->isVisibleTo(g));
}

TEST(Taps, APoolWagonGoesToTheFirstEmptyPlaceAndAPlacedOneBackToThePool)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    GameModel& m = g->model();
    // Reads the places anew at each call, so every comparison sees the train as it is then.
    const auto trein = [&] {
        std::vector<int> uit;
        for (int k = 0; k < m.wagens(); ++k)
            uit.push_back(m.geplaatst(k));
        return uit;
    };
    const int L = GameModel::Leeg;
    click(ui(*g).imgWagen[5]);
    click(ui(*g).imgWagen[6]);
    EXPECT_EQ(trein(), (std::vector<int>{m.pool(5), m.pool(6), L, L}));
    EXPECT_FALSE(ui(*g).doelLicht->isVisibleTo(g));
    click(ui(*g).imgTreintjeB[0]); // back to the pool
    // The other wagon stays in place 1: emptying a place does not shift the train.
    EXPECT_EQ(trein(), (std::vector<int>{L, m.pool(6), L, L}));
    EXPECT_TRUE(ui(*g).shpTreintjeB[0]->isVisibleTo(g));
    click(ui(*g).imgWagen[7]); // the first empty place is place 0 again
    EXPECT_EQ(trein(), (std::vector<int>{m.pool(7), m.pool(6), L, L}));
    // A press that moves a little is still a tap; one that moves past the drag distance
    // and comes back is a drag let go over the pool: nothing placed.
    QWidget* w = ui(*g).imgWagen[8];
    const QPoint c = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, c);
    QTest::mouseRelease(w, Qt::LeftButton, {}, c + QPoint(1, 0));
    settle();
    EXPECT_EQ(m.geplaatst(2), m.pool(8));
    QTest::mousePress(w, Qt::LeftButton, {}, c);
    // Out to three times the drag distance, 30 px at Qt's usual 10, and back to the starting
    // point.
    for (const QPoint at : {c + QPoint(0, QApplication::startDragDistance() * 3), c}) {
        // The event says itself that the left button is held, while a move has no button that
        // changes.
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // Let go exactly where it was pressed, so only the path in between tells this drag from a tap.
    QTest::mouseRelease(w, Qt::LeftButton, {}, c);
    settle();
    // Place 3 is the only empty one left, so a drag mistaken for a tap would show up here.
    EXPECT_EQ(m.geplaatst(3), L);
    click(ui(*g).imgWagen[9]);
    EXPECT_EQ(m.geplaatst(3), m.pool(9));
    const std::vector<int> vol = trein();
    click(ui(*g).imgWagen[10]); // no empty place: nothing changes
    EXPECT_EQ(trein(), vol);
}

TEST(Scan, TheRingStepsByItselfOnTheClockSpaceChoosesAndTheChoiceIsKept)
{
    SprekendProgramma t;
    frmWagonella* g = bouwen(t);
    GameModel& m = g->model();
    EXPECT_FALSE(g->scanAan()); // off unless chosen
    // Ten seconds, far more than a step, must leave the ring where it started.
    t.klok.stap(10000);
    EXPECT_EQ(g->toetsen().ring(), (Toetsen::Ring{Toetsen::Vak::Pool, 0}));

    g->imgInstellen_Click();
    ui(*g).chkScan->setChecked(true);
    ui(*g).cmdInstellen->click(); // a new game: start it again
    g->cmdStarten_Click();
    g->tmrTijd_Timer();
    ASSERT_EQ(m.fase(), GameModel::Fase::Bouwen);
    EXPECT_TRUE(ui(*g).ring->isVisibleTo(g)); // the scan shows its ring at once
    // Emptied so that the last entry can only come from the scan step and not from starting the
    // game.
    t.speech->log.clear();
    // A step takes 1500 ms unless chosen otherwise: after 1499 ms the ring still stands, and one
    // more moves it.
    t.klok.stap(1499);
    EXPECT_EQ(g->toetsen().ring().index, 0);
    t.klok.stap(1);
    EXPECT_EQ(g->toetsen().ring(), (Toetsen::Ring{Toetsen::Vak::Pool, 1}));
    EXPECT_TRUE(ringRect(*g).contains(poolRect(*g, 1)));
    ASSERT_FALSE(t.speech->log.isEmpty());
    EXPECT_EQ(t.speech->log.back(), wagennamen::naam(m.pool(1))); // said by its name
    // Two more steps, from picture 1 to picture 3.
    t.klok.stap(1500 * 2);
    EXPECT_EQ(g->toetsen().ring().index, 3);
    toets(*g, Qt::Key_Space); // chosen: held, the ring on the first empty place
    EXPECT_EQ(g->toetsen().ring(), (Toetsen::Ring{Toetsen::Vak::Plaatsen, 0}));
    EXPECT_EQ(t.speech->log.back(), wagennamen::plaats(0, GameModel::Leeg));
    t.klok.stap(1500);
    EXPECT_EQ(g->toetsen().ring(), (Toetsen::Ring{Toetsen::Vak::Plaatsen, 1}));
    toets(*g, Qt::Key_Space);
    // The wagon comes from picture 3, where the first Space fell, and its place from the ring at
    // the second Space.
    EXPECT_EQ(m.geplaatst(1), m.pool(3));
    // Covered by a box, it waits.
    {
        // The window counts as covered for as long as this object lives, so the end of the block
        // lifts it again.
        const GameModel::Dekking box = m.bedek();
        const Toetsen::Ring stil = g->toetsen().ring();
        // Time for four steps of 1500 ms, of which none may happen.
        t.klok.stap(6000);
        EXPECT_EQ(g->toetsen().ring(), stil);
    }

    // Slower: 2.5 s a step; kept for the next start with the choice to scan.
    ui(*g).spnScan->setValue(2.5);
    // The box holds seconds, the game milliseconds: 2.5 becomes 2500.
    EXPECT_EQ(g->scanTijd(), 2500);
    const Toetsen::Ring voor = g->toetsen().ring();
    // The new time runs in full from the change: nothing after 2499 ms, a step at 2500.
    t.klok.stap(2499);
    EXPECT_EQ(g->toetsen().ring(), voor);
    t.klok.stap(1);
    EXPECT_FALSE(g->toetsen().ring() == voor);
    const QString conf = t.userFolder() + "/wagonella.conf";
    // Read while the first program still runs, so the choice must be written when it is made and
    // not at closing.
    EXPECT_TRUE(instellingen::lees(conf, "spel/scan").toBool());
    EXPECT_EQ(instellingen::lees(conf, "spel/scantijd").toInt(), 2500);
    TestProgram weer;
    // Its dialogs and surroundings are its own, but the folders are those of `t`, so it starts
    // with the settings saved there.
    weer.program = std::make_unique<Program>(AppPaths(t.dir.path()), weer.dialogs, 1,
                                             t.userFolder(), &weer.omgeving);
    frmWagonella* g2 = weer.program->createGame();
    EXPECT_TRUE(g2->scanAan());
    EXPECT_EQ(g2->scanTijd(), 2500);
    EXPECT_TRUE(ui(*g2).chkScan->isChecked());

    // Off: the ring stands still.
    ui(*g).chkScan->setChecked(false);
    const Toetsen::Ring uit = g->toetsen().ring();
    // Time for eight steps at 2500 ms.
    t.klok.stap(20000);
    EXPECT_EQ(g->toetsen().ring(), uit);
}

TEST(Scan, AfterAFullTrainTheScanStopsOnJuistWhichSpaceChecks)
{
    TestProgram t;
    frmWagonella* g = bouwen(t);
    GameModel& m = g->model();
    g->kiesScan(true, 1000);
    for (int k = 0; k < 4; ++k)
        click(ui(*g).imgWagen[k]);
    ASSERT_TRUE(m.juistZichtbaar());
    // The focus goes back to the wagons and the scan is chosen again, so that the loop below sees
    // the scan itself reach the button rather than find the focus already there.
    ui(*g).fraWagens->setFocus();
    g->kiesScan(true, 1000);
    bool opJuist = false;
    // Looks after every single step, since a further one could leave the button again. The limit
    // ends the loop if the scan does not get there.
    for (int stap = 0; stap < 40 && !opJuist; ++stap) {
        t.klok.stap(1000);
        opJuist = g->focusWidget() == ui(*g).cmdControleer;
    }
    ASSERT_TRUE(opJuist);
    EXPECT_FALSE(ui(*g).ring->isVisibleTo(g));
    toets(*g, Qt::Key_Space);
    EXPECT_EQ(m.fase(), GameModel::Fase::Onthouden); // checked, the result closed, a new train
    // The first four pool pictures were taken without looking at the wanted train, so the score is
    // open. Four points means every wagon was right; any other score gives the other title.
    EXPECT_EQ(t.dialogs.shown.back().title, m.punten() == 4 ? "PRIMA !" : "OEPS !");
}

TEST(Access, EveryControlAndPictureOfTheGameHasANameAndARole)
{
    SprekendProgramma t;
    frmWagonella* g = bouwen(t);
    GameModel& m = g->model();
    g->imgInstellen_Click(); // the settings' controls too
    QStringList naamloos;
    // Collects every nameless control with its class and position, so that one run reports them
    // all instead of stopping at the first.
    for (QWidget* w : g->findChildren<QWidget*>()) {
        const bool control = qobject_cast<PictureBox*>(w) || qobject_cast<QAbstractButton*>(w)
                             || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                             || qobject_cast<FrameBox*>(w);
        // Hidden controls are skipped, which is why the settings are opened first. A name made
        // only of spaces counts as none.
        if (control && w->isVisibleTo(g) && naam(w).trimmed().isEmpty())
            naamloos << QString::fromLatin1(w->metaObject()->className()) + " "
                            + QString::number(w->x()) + "," + QString::number(w->y());
    }
    EXPECT_TRUE(naamloos.isEmpty()) << naamloos.join(", ").toStdString();
    struct Case {
        QWidget* w;
        QString naam;
        QAccessible::Role rol;
    };
    // Spoken places count from 1, so index 1 is "plaats 2".
    const Case cases[] = {
        {ui(*g).imgWagen[0], wagennamen::naam(m.pool(0)), QAccessible::Button},
        {ui(*g).imgWagen[27], wagennamen::naam(m.pool(27)), QAccessible::Button},
        {ui(*g).imgTreintjeB[1], "plaats 2: leeg", QAccessible::Button},
        {ui(*g).imgSluiten, "afsluiten", QAccessible::Button},
        {ui(*g).imgHelp, "uitleg", QAccessible::Button},
        {ui(*g).imgTreintje0, "locomotief", QAccessible::Graphic},
        {ui(*g).chkGeluid, "geluid aan?", QAccessible::CheckBox},
        {ui(*g).chkVoorlezen, "voorlezen aan?", QAccessible::CheckBox},
        {ui(*g).chkScan, "vanzelf kiezen aan?", QAccessible::CheckBox},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(naam(c.w), c.naam);
        EXPECT_EQ(rol(c.w), c.rol) << c.naam.toStdString();
    }
    ui(*g).cmdInstellen->click();
    g->cmdStarten_Click();
    g->tmrTijd_Timer();
    click(ui(*g).imgWagen[4]);
    // A filled place adds the wagon's name to its own, in place of "leeg".
    EXPECT_EQ(naam(ui(*g).imgTreintjeB[0]), "plaats 1: " + wagennamen::naam(m.pool(4)));
    // The wagon under the ring is said by its name.
    t.speech->log.clear();
    // The tap on picture 4 did not take the ring along: one step to the right leads from picture 0
    // to picture 1.
    toets(*g, Qt::Key_Right);
    ASSERT_FALSE(t.speech->log.isEmpty());
    EXPECT_EQ(t.speech->log.back(), wagennamen::naam(m.pool(1)));
}
