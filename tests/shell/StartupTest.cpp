// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/frmMuziek.h"
#include "game/frmWagonella.h"
#include "shell/PictureBox.h"
#include "shell/Groei.h"
#include "shell/frmIntro.h"
#include "shell/Draden.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <future>
#include <optional>
#include <gtest/gtest.h>

namespace {
bool imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

int gameWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<frmWagonella*>(w) != nullptr;
    return n;
}
}

TEST(Startup, NameAnswersGiveNaam)
{
    struct Case {
        std::optional<QString> answer;
        QString naam;
    };
    const Case cases[] = {
        {QString(), "vriendje"},                                    // empty answer
        {std::nullopt, "vriendje"},                                 // cancelled box
        {QString("   "), "vriendje"},                               // only blanks: no name
        {QString(" Emma "), "Emma"},                                // blanks around: trimmed
        {QString("Annemieke-Josephine"), "Annemieke-Josep"},        // the 15 characters asked
        {QString(1000, 'm'), QString(15, 'm')},
        {QString::fromUtf8("Zoë 👨‍👩‍👧 Ayşe Νίκος"), QString::fromUtf8("Zoë 👨‍👩‍👧 Ayşe Νίκο")}, // as read
        {QString("<b>Lotte</b>"), "<b>Lotte</b>"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.dialogs.inputAnswers.push_back(c.answer);
        t.program->startIntro();
        t.program->intro()->Timer1_Timer();
        EXPECT_EQ(t.program->naam(), c.naam);
        // A child with a name is offered its own picture; the nameless child is many children,
        // asked its name once more instead.
        ASSERT_EQ(t.dialogs.shown.size(), 2);
        EXPECT_EQ(t.dialogs.shown[1].raster, c.naam != "vriendje");
        EXPECT_EQ(t.dialogs.shown.front().maxTekens, 15);
    }
}

// The names in the history are offered while typing; one of them typed in another case or
// with blanks is that child, a new name is taken as typed.
TEST(Startup, NameQuestionOffersTheNamesOfTheHistory)
{
    const struct {
        QString answer, naam;
    } cases[] = {{"emma", "Emma"}, {" ZOË ", QString::fromUtf8("Zoë")}, {"Emmanuel", "Emmanuel"}};
    for (const auto& c : cases) {
        TestProgram t;
        ASSERT_TRUE(t.program->history().recordCheck("Emma", 4, 4, 1));
        ASSERT_TRUE(t.program->history().recordCheck(QString::fromUtf8("Zoë"), 4, 4, 1));
        t.dialogs.inputAnswers.push_back(c.answer);
        t.program->startIntro();
        t.program->intro()->Timer1_Timer();
        EXPECT_EQ(t.program->naam(), c.naam);
        ASSERT_GE(t.dialogs.shown.size(), 1);
        EXPECT_EQ(t.dialogs.shown[0].completions, QStringList({QString::fromUtf8("Zoë"), "Emma"}));
        EXPECT_EQ(t.dialogs.shown[0].title, "JE NAAM IS ...");
    }
}

// A new child chooses its own picture once, from the 28 wagons, those of the other children
// pale; from then on the name question shows each child who chose one by its picture, and a
// press on it is that child. A grid closed without a choice is offered again the next time.
TEST(Startup, EachChildIsKnownByItsOwnPicture)
{
    TestProgram t;
    const auto speel = [&](const std::optional<QString>& antwoord, std::optional<int> beeld = std::nullopt) {
        t.dialogs.shown.clear();
        t.dialogs.inputAnswers.push_back(antwoord);
        if (beeld)
            t.dialogs.beeldAnswers.push_back(*beeld);
        Program p(AppPaths(t.dir.path()), t.dialogs, 1, t.userFolder(), &t.omgeving);
        p.startIntro();
        p.intro()->Timer1_Timer();
        // The history knows the child from its first check.
        EXPECT_TRUE(p.history().recordCheck(p.naam(), 4, 4, 1));
        return p.naam();
    };
    const GroeiStanden standen(t.userFolder() + "/" + GroeiStanden::FileName);

    EXPECT_EQ(speel(QString("Mila"), 7), "Mila");
    ASSERT_EQ(t.dialogs.shown.size(), 2);
    EXPECT_TRUE(t.dialogs.shown[0].kinderen.isEmpty());
    const ScriptedDialogs::Shown& raster = t.dialogs.shown[1];
    EXPECT_TRUE(raster.raster);
    EXPECT_EQ(raster.title, "JOUW PLAATJE");
    ASSERT_EQ(raster.gezegd.size(), 28);
    EXPECT_EQ(raster.gezegd[0], "reizigerswagen");
    EXPECT_EQ(raster.vrij, QVector<bool>(28, true));
    EXPECT_EQ(standen.beeld("mila"), 7);

    // Noor closes the grid: no picture, and the next time it is offered again.
    EXPECT_EQ(speel(QString("Noor"), -1), "Noor");
    EXPECT_EQ(standen.beeld("Noor"), -1);
    ASSERT_EQ(t.dialogs.shown.size(), 2);
    EXPECT_EQ(t.dialogs.shown[0].kinderen, QStringList{"Mila"});
    EXPECT_FALSE(t.dialogs.shown[1].vrij[7]); // Mila's
    EXPECT_EQ(t.dialogs.shown[1].bezet.value(7), "Dat plaatje is van Mila");
    EXPECT_EQ(t.dialogs.shown[1].bezet.count(QString()), 27);
    EXPECT_EQ(t.dialogs.shown[1].vrij.count(false), 1);
    // Noor, without a picture, stands on the name question by her name: pressed, it offers
    // the grid again.
    EXPECT_EQ(speel(QString("noor"), 2), "Noor");
    EXPECT_EQ(t.dialogs.shown[0].kinderen, QStringList({"Mila", "Noor"}));
    ASSERT_EQ(t.dialogs.shown.size(), 2);
    EXPECT_TRUE(t.dialogs.shown[1].raster);
    EXPECT_EQ(standen.beeld("Noor"), 2);

    // Mila presses her picture: no grid; the nameless child gets none either.
    EXPECT_EQ(speel(QString("Mila")), "Mila");
    EXPECT_EQ(t.dialogs.shown.size(), 1);
    EXPECT_EQ(t.dialogs.shown[0].kinderen, QStringList({"Mila", "Noor"}));
    EXPECT_EQ(speel(QString()), "vriendje");
    ASSERT_EQ(t.dialogs.shown.size(), 2); // the name asked once more, no grid
    EXPECT_FALSE(t.dialogs.shown[1].raster);
    EXPECT_EQ(standen.beeld("vriendje"), -1);
}

// A picture is taken from the moment it is chosen: before its child checked a train, and on
// another computer of the class (its copy in the class folder's mirror).
TEST(Startup, APictureIsTakenFromTheMomentItIsChosen)
{
    TestProgram t;
    const auto speel = [&t](const QString& naam, std::optional<int> beeld = std::nullopt) {
        t.dialogs.shown.clear();
        t.dialogs.inputAnswers.push_back(naam);
        if (beeld)
            t.dialogs.beeldAnswers.push_back(*beeld);
        t.program->startIntro();
        t.program->intro()->Timer1_Timer();
    };
    GroeiStanden hier(t.userFolder() + "/" + GroeiStanden::FileName);
    ASSERT_TRUE(hier.bewaarBeeld("Bram", 4)); // chose, then quit before a train
    // A copy another computer left: Ben chose picture 11 there.
    QTemporaryDir klas;
    GroeiStanden daar(klas.filePath(QStringLiteral("pc-2") + GroeiStanden::KlasSuffix));
    ASSERT_TRUE(daar.bewaarBeeld("Ben", 11));
    GroeiStanden samen(hier.bestand());
    samen.setKlasMap(klas.path(), {});
    QStringList verwacht(28, QString());
    verwacht[4] = "Bram";
    verwacht[11] = "Ben";
    EXPECT_EQ(samen.eigenaars(), verwacht);

    // The grid of a new child on this computer, without a class folder: Bram's is pale.
    speel("Emma", 6);
    ASSERT_EQ(t.dialogs.shown.size(), 2);
    ASSERT_TRUE(t.dialogs.shown[1].raster);
    EXPECT_EQ(t.dialogs.shown[1].vrij.count(false), 1);
    EXPECT_FALSE(t.dialogs.shown[1].vrij.value(4, true));
    EXPECT_EQ(t.dialogs.shown[1].bezet.value(4), "Dat plaatje is van Bram");
    // Emma's is kept at once, Bram's stays his.
    verwacht[6] = "Emma";
    verwacht[11].clear();
    EXPECT_EQ(hier.eigenaars(), verwacht);

    // Dirk took Ben's picture on this computer at the moment Ben chose it on the other: it is
    // Ben's, who chose first (by name on a tie).
    ASSERT_TRUE(hier.bewaarBeeld("Dirk", 11));
    EXPECT_EQ(samen.eigenaars().value(11), "Ben");
    // So with Bram's: Dirk, returning, is asked to choose again.
    ASSERT_TRUE(hier.bewaarBeeld("Dirk", 4));
    EXPECT_EQ(hier.eigenaars().value(4), "Bram");
    speel("Dirk", 12);
    ASSERT_EQ(t.dialogs.shown.size(), 2);
    EXPECT_TRUE(t.dialogs.shown[1].raster);
    EXPECT_EQ(t.dialogs.shown[1].bezet.value(4), "Dat plaatje is van Bram");
    EXPECT_EQ(hier.beeld("Dirk"), 12);
    // Bram, whose picture is his alone, is not asked.
    speel("Bram");
    EXPECT_EQ(t.dialogs.shown.size(), 1);
}

TEST(Startup, SplashWaitsThreeSecondsThenRunsOnceWhileNameBoxIsOpen)
{
    TestProgram t;
    frmIntro* intro = t.program->startIntro();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(ui(*intro).Timer1.isActive());
    EXPECT_EQ(ui(*intro).Timer1.interval(), 3000);
    EXPECT_EQ(t.program->game(), nullptr);

    bool checked = false;
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
        if (box.raster)
            return;
        // The game window is on screen before the question, and nothing can start twice.
        EXPECT_FALSE(ui(*intro).Timer1.isActive());
        ASSERT_NE(t.program->game(), nullptr);
        EXPECT_TRUE(t.program->game()->isVisible());
        EXPECT_TRUE(ui(*t.program->game()).cmdStarten->isVisible());
        EXPECT_EQ(gameWindows(), 1);
        EXPECT_EQ(box.title, "JE NAAM IS ...");
        EXPECT_EQ(box.text, "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                            "Gebruik in dit scherm even de knop 'HELP'\r\n"
                            "voor iets meer uitleg bij dit programma.");
        // Minutes pass: timers tick, but the start-up does not come again.
        QCoreApplication::processEvents();
        EXPECT_EQ(gameWindows(), 1);
        checked = true;
    };
    t.dialogs.inputAnswers.push_back(QString("Mila"));
    intro->Timer1_Timer();
    EXPECT_TRUE(checked);
    EXPECT_EQ(t.dialogs.shown.size(), 2); // the name, then the new child's picture
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(gameWindows(), 1);
}

// The name question has the "Help" its text speaks of: it opens a help window and the
// question stays open for the answer.
TEST(Startup, NameQuestionHelpOpensTheHelpAndTheQuestionStays)
{
    TestProgram t;
    frmIntro* intro = t.program->startIntro();
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
        if (box.raster)
            return;
        ASSERT_TRUE(box.help);
        box.help();
        EXPECT_EQ(t.program->help().count(), 1);
    };
    t.dialogs.inputAnswers.push_back(QString("Mila"));
    intro->Timer1_Timer();
    EXPECT_EQ(t.program->naam(), "Mila");
    EXPECT_EQ(t.program->help().count(), 1);
}

// Everything on the splash is read with Qt's own decoders: no image plugin has to load first.
TEST(Startup, SplashNeedsNoImagePlugin)
{
    if (imagePluginsLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded them";
    TestProgram t;
    frmIntro* intro = t.program->startIntro();
    intro->finishContent(); // what runs right after the splash is shown
    EXPECT_TRUE(ui(*intro).imgLogo->hasPicture());
    EXPECT_FALSE(imagePluginsLoaded());
}

// Once the splash is on the screen, and before it is first painted, its title shrinks to the
// largest size at which it fits its box, and the version line gets the size of its text.
TEST(Startup, SplashTitleFitsItsBoxAtTheLargestSize)
{
    struct FirstPaint : QObject {
        int paints = 0, unfinished = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* intro = qobject_cast<frmIntro*>(watched); intro && event->type() == QEvent::Paint) {
                ++paints;
                unfinished += !intro->contentFinished();
            }
            return false;
        }
    } firstPaint;
    qApp->installEventFilter(&firstPaint);
    TestProgram t;
    frmIntro* intro = t.program->startIntro();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.paints > 0; }));
    qApp->removeEventFilter(&firstPaint);
    EXPECT_TRUE(intro->contentFinished());
    EXPECT_EQ(firstPaint.unfinished, 0);
    EXPECT_EQ(ui(*intro).lblVersion->size(), ui(*intro).lblVersion->sizeHint());
    // The whole text, as the label centres it: its closing space too.
    const QString text = ui(*intro).Label1->text();
    ASSERT_EQ(text, "Wagonella ");
    QFont font = ui(*intro).Label1->font();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), ui(*intro).Label1->width());
    EXPECT_LE(QFontMetrics(font).boundingRect(text).width(), ui(*intro).Label1->width());
    font.setPixelSize(font.pixelSize() + 1);
    EXPECT_GT(std::max(QFontMetrics(font).horizontalAdvance(text),
                  QFontMetrics(font).boundingRect(text).width()),
        ui(*intro).Label1->width());
}

// What the start-up tick needs stays off the path to the splash: once the splash has been
// painted, the sound library loads in the background (once) and the game window is made,
// hidden. The tick then only shows it, painted before the name question opens over it.
TEST(Startup, SoundLibraryAndGameWindowAreMadeOnceTheSplashIsPainted)
{
    struct PaintCounter : QObject {
        std::atomic<int> paints{0}, gamePaints{0};
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                paints += qobject_cast<frmIntro*>(watched) != nullptr;
                const auto* game = qobject_cast<frmWagonella*>(watched);
                gamePaints += game && game->isVisible(); // not the off-screen rendering
            }
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    std::atomic<int> loads{0}, paintsBeforeLoad{-1};
    TestProgram t;
    t.omgeving.audio = [&] {
        paintsBeforeLoad = counter.paints.load();
        ++loads;
        return AudioLoader::load({QStringLiteral(WAGONELLA_AUDIO_MODULE)});
    };
    frmIntro* intro = t.program->startIntro();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(t.program->game(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 1 && t.program->game(); }, 5000));
    EXPECT_GE(paintsBeforeLoad, 1);
    EXPECT_FALSE(t.program->game()->isVisible());
    int gamePaintsAtQuestion = -1;
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) { gamePaintsAtQuestion = counter.gamePaints; };
    t.dialogs.inputAnswers.push_back(QString("Mila"));
    const frmWagonella* prepared = t.program->game();
    intro->Timer1_Timer();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(t.program->game(), prepared);
    EXPECT_GE(gamePaintsAtQuestion, 1);
    ASSERT_NE(t.program->muziek(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return t.program->muziek()->player().PlayState() == MusicPlayer::Playing; }));
}

// A quit in the first moments, while the sound library is still loading, does not wait for it.
TEST(Startup, QuitDoesNotWaitForTheSoundLibraryToLoad)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto loading = std::make_shared<std::atomic<bool>>(false);
    auto loaded = std::make_shared<std::atomic<bool>>(false);
    int losgelatenVooraf = -1;
    {
        TestProgram t;
        // It holds what it needs itself: the load outlives the program.
        t.omgeving.audio = [released, loading, loaded]() -> std::unique_ptr<AudioBackend> {
            *loading = true;
            released.wait_for(std::chrono::seconds(10));
            *loaded = true;
            return nullptr;
        };
        t.program->startIntro();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loading->load(); }, 5000));
        losgelatenVooraf = draden::losgelatenAantal();
    }
    // The program is gone while its load still waits to be released, and says it let it go.
    EXPECT_FALSE(loaded->load());
    EXPECT_EQ(draden::losgelatenAantal(), losgelatenVooraf + 1);
    release.set_value();
}

// A thread let go at the quit ends the process with the program's own status, before anything
// it may still use is destroyed.
TEST(StartupDeathTest, ALetGoThreadEndsTheProcessWithTheProgramsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            draden::losgelaten();
            draden::eindigAlsLosgelaten(5);
            std::exit(9); // not reached
        },
        testing::ExitedWithCode(5), "");
}
