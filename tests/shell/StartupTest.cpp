#include "audio/frmMuziek.h"
#include "game/frmWagonella.h"
#include "shell/frmIntro.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace {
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
        {QString("   "), "   "},                                    // only spaces: as typed
        {QString("Annemieke-Josephine"), "Annemieke-Josephine"},    // longer than 15: whole
        {QString("<b>Lotte</b>"), "<b>Lotte</b>"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.dialogs.inputAnswers.push_back(c.answer);
        t.program->startIntro();
        t.program->intro()->Timer1_Timer();
        EXPECT_EQ(t.program->Naam, c.naam);
    }
}

TEST(Startup, SplashWaitsThreeSecondsThenRunsOnceWhileNameBoxIsOpen)
{
    TestProgram t;
    frmIntro* intro = t.program->startIntro();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(intro->Timer1.isActive());
    EXPECT_EQ(intro->Timer1.interval(), 3000);
    EXPECT_EQ(t.program->game(), nullptr);

    bool checked = false;
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
        // The game window is on screen before the question, and nothing can start twice.
        EXPECT_FALSE(intro->Timer1.isActive());
        ASSERT_NE(t.program->game(), nullptr);
        EXPECT_TRUE(t.program->game()->isVisible());
        EXPECT_TRUE(t.program->game()->cmdStarten->isVisible());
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
    EXPECT_EQ(t.dialogs.shown.size(), 1);
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(gameWindows(), 1);
}

// The sound library stays off the path to the splash: it loads in the background once the
// splash has been painted, once; the start-up then finds it with the music player ready.
TEST(Startup, SoundLibraryLoadsOnceAfterTheSplashIsPainted)
{
    struct PaintCounter : QObject {
        std::atomic<int> paints{0};
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint && qobject_cast<frmIntro*>(watched);
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    std::atomic<int> loads{0}, paintsBeforeLoad{-1};
    TestProgram t;
    t.program->loadAudio = [&] {
        paintsBeforeLoad = counter.paints.load();
        ++loads;
        return AudioLoader::load({QStringLiteral(WAGONELLA_AUDIO_MODULE)});
    };
    frmIntro* intro = t.program->startIntro();
    EXPECT_EQ(loads, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 1; }, 5000));
    EXPECT_GE(paintsBeforeLoad, 1);
    t.dialogs.inputAnswers.push_back(QString("Mila"));
    intro->Timer1_Timer();
    EXPECT_EQ(loads, 1);
    ASSERT_NE(t.program->muziek(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return t.program->muziek()->MediaPlayer1->PlayState() == MusicPlayer::Playing; }));
}
