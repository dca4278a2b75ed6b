// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "help/frmHelp.h"
#include "scores/frmScores1.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <qpa/qwindowsysteminterface.h>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Drives the windows around the game through a TestProgram: the farewell, the about screen, the
// quit question with its top ten, and the help windows. Each test makes its own program, or one
// per case, so no name, score or open window carries over by way of it. The memorise time moves
// only by t.klok.stap(), and the farewell's timer slot is called directly, so those seconds are
// not waited for. Answers to the quit question are queued in t.dialogs before the click that opens
// it; what must be seen while it is open is checked in whileOpen.
TEST(Farewell, GreetsByNameAsPlainTextAndEndsOnItsTimer)
{
    const struct {
        QString naam;
        QString shown;
    } cases[] = {{"", "vriendje"}, {"Mila", "Mila"}, {"<i>Bram</i> & co", "<i>Bram</i> & co"}};
    for (const auto& c : cases) {
        TestProgram t;
        t.program->setNaam(c.naam);
        frmEinde* einde = t.program->showEinde();
        EXPECT_EQ(ui(*einde).lblNaam->text(), c.shown);
        // text() gives back the string as it was set, whatever the format, so the line above alone
        // would pass on a label that draws the tagged name in italics. With Qt's default format,
        // which guesses, that name would count as rich text.
        EXPECT_EQ(ui(*einde).lblNaam->textFormat(), Qt::PlainText);
        EXPECT_TRUE(ui(*einde).imgEinde->hasPicture());
        EXPECT_EQ(frmEinde::afscheidTekst().size(), 134);
        EXPECT_EQ(ui(*einde).Label1->text(),
            "Vond je het de moeite waard ?\nFijn zo !\n"
            "Bedankt voor je moeite en ...\ntot een volgende keer !");
        EXPECT_TRUE(ui(*einde).Timer1.isActive());
        EXPECT_EQ(ui(*einde).Timer1.interval(), 3500);
        EXPECT_EQ(t.ends, 0);
        // The slot is called instead of waiting 3500 ms. The count of 0 before it and 1 after it
        // shows that the timer ends the program, not the showing of the window.
        einde->Timer1_Timer();
        EXPECT_EQ(t.ends, 1);
        delete einde;
    }
}

// Twelve runs, four names in three window sizes, wide and 4:3. Each lays the farewell out anew,
// then checks the name, its font and the places of both labels against the window.
TEST(Farewell, NameAndClosingTextFitTheWindowAtEverySize)
{
    // A short name, one of wide letters without a blank to break at, one far too long for the
    // window, and one of 324 characters that can wrap between words. The last ends in a blank,
    // which is why the check below compares with the trimmed name.
    const QString names[] = {"Mila", QString(40, 'W'), QString(600, 'm'),
                             QString("Anne-Sophie van den Berghe ").repeated(12)};
    for (const QSize client : {QSize(1366, 768), QSize(1920, 1080), QSize(1024, 768)}) {
        for (const QString& naam : names) {
            SCOPED_TRACE((naam.left(20) + QString(" %1x%2").arg(client.width()).arg(client.height()))
                             .toStdString());
            TestProgram t;
            t.program->setNaam(naam);
            frmEinde* einde = t.program->showEinde();
            // A maximised or full-screen window takes its size from the screen, so that state is
            // dropped before the resize.
            einde->showNormal();
            einde->resize(client);
            const QRect window = einde->rect();
            // Whole, or where it would not fit in a font a child can read (that of "Bedankt,",
            // down to 60 %), its beginning and "…".
            const QString shown = ui(*einde).lblNaam->text();
            // A shortened name loses its "…" by chopped(1), and the rest must be how the name
            // begins: "mmm…" passes for the 600 letters m, a name cut in the middle does not.
            EXPECT_TRUE(shown == naam.trimmed() || (shown.endsWith(u'…') && naam.startsWith(shown.chopped(1))))
                << shown.toStdString();
            // The product comes first in whole numbers: a font of 40 pixels gives 120 / 5 = 24.
            // With 3 / 5 worked out first the limit would be 0.
            EXPECT_GE(ui(*einde).lblNaam->font().pixelSize(), ui(*einde).Label2->font().pixelSize() * 3 / 5);
            EXPECT_TRUE(window.contains(ui(*einde).lblNaam->geometry()));
            // Every line of the name and of the closing text, descenders included.
            EXPECT_GE(ui(*einde).lblNaam->height(),
                ui(*einde).lblNaam->heightForWidth(ui(*einde).lblNaam->width()));
            const QFontMetrics fm(ui(*einde).Label1->font());
            // The text has four lines: three steps from one line to the next, and the full height
            // of the last.
            EXPECT_GE(ui(*einde).Label1->height(), 3 * fm.lineSpacing() + fm.height());
            // bottom() is the last row inside the rectangle: a name at y 100 and 50 high ends at
            // 149, and a text right under it starts at 150.
            EXPECT_GE(ui(*einde).Label1->y(), ui(*einde).lblNaam->geometry().bottom());
            EXPECT_TRUE(window.contains(ui(*einde).Label1->geometry()));
            delete einde;
        }
    }
}

TEST(About, HidesTheGameAndEscapeReturnsToItUnchanged)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    // Reads the six codes from the model at each call, so the lists taken before and after the
    // about screen can be compared.
    auto train = [g] {
        QList<int> codes;
        for (int k = 0; k < 6; ++k)
            codes << g->model().doel(k);
        return codes;
    };
    const QList<int> before = train();
    driver::click(ui(*g).imgInfo);
    EXPECT_FALSE(g->isVisible());
    // The game waits under the about screen: the child comes back to the train it was shown.
    EXPECT_FALSE(g->model().tijdLoopt());
    // Far more than the 9000 ms of memorise time: had the clock run on under the about screen, the
    // wagons would be showing below.
    t.klok.stap(60000);
    frmGebruik* about = nullptr;
    // The click hands back no pointer, so the about screen is looked up among the top-level
    // windows; a hidden one does not count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmGebruik*>(w); a && a->isVisible())
            about = a;
    ASSERT_NE(about, nullptr);
    QTest::keyClick(about, Qt::Key_Escape); // Escape goes back, as its button does
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(t.program->game(), g);
    EXPECT_EQ(train(), before);
    // isVisibleTo() asks whether the frame would show when the game does, so it tests the frame's
    // own state.
    EXPECT_FALSE(ui(*g).fraWagens->isVisibleTo(g));
    EXPECT_TRUE(ui(*g).imgTreintjeB[0]->hasPicture());
    EXPECT_EQ(g->model().restTijd(), 9000); // and goes on where it stood
    t.klok.stap(9000);
    EXPECT_TRUE(ui(*g).fraWagens->isVisibleTo(g));
}

TEST(About, LinksCarryAddressAndSubjectAndTheAgreementIsReadOnly)
{
    TestProgram t;
    frmGebruik* about = t.program->showGebruik();
    EXPECT_EQ(ui(*about).lblMail->text(), "info@dukavo.be");
    EXPECT_EQ(ui(*about).lblURL->text(), "http://www.dukavo.be");
    about->lblMail_Click();
    about->lblURL_Click();
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(t.urls.size(), 2);
    const QUrl mail = t.urls[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "info@dukavo.be");
    // The subject stands percent-encoded in the address; FullyDecoded turns it back into readable
    // text for the comparison.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
              "Een bedenking, een vraagje, ... voor DUKAVO.");
    EXPECT_FALSE(mail.toEncoded().contains(' '));
    // The label shows the address without a closing slash, the opened one has the path "/"; QUrl
    // holds these for two different addresses.
    EXPECT_EQ(t.urls[1], QUrl("http://www.dukavo.be/"));

    EXPECT_TRUE(ui(*about).Text2->isReadOnly());
    const QString text = ui(*about).Text2->toPlainText();
    EXPECT_EQ(text.count('\n'), 50);
    EXPECT_TRUE(text.startsWith("GEBRUIKSOVEREENKOMST") || text.size() > 5000);
    delete about;
}

TEST(About, AddressesComeFromTheSettingsFileAndOnlyWebPagesOpen)
{
    TestProgram t;
    QFile ini(t.path("Data/instellingen.ini"));
    // The settings are written before the about screen is made, and closed so that the buffered
    // bytes are in the file when it is read.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Over]\nemail=juf@school.example\nwebsite=file:///etc/passwd\n");
    ini.close();
    frmGebruik* about = t.program->showGebruik();
    EXPECT_EQ(ui(*about).lblMail->text(), "juf@school.example");
    // The address in the settings has the scheme file:, so the click must open nothing at all.
    about->lblURL_Click();
    EXPECT_TRUE(t.urls.isEmpty());
    delete about;

    // Without the file the built-in address is back in the same program: the settings are read
    // again for each about screen.
    QFile::remove(t.path("Data/instellingen.ini"));
    about = t.program->showGebruik();
    EXPECT_EQ(ui(*about).lblMail->text(), "info@dukavo.be");
    delete about;
}

namespace {
// Gives the first visible top-level window of type T, or nullptr. With several open, which one
// comes first is not fixed, so it serves where one at most is expected.
template <typename T>
T* visibleWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}
}

TEST(Quit, NoGoesStraightToTheFarewellAndClosesHelpWindows)
{
    TestProgram t;
    t.program->setNaam("Mila");
    frmWagonella* g = t.program->createGame();
    driver::click(ui(*g).imgHelp);
    driver::click(ui(*g).imgHelp);
    EXPECT_EQ(t.program->help().count(), 2);
    // An answer is the place of the button in the list checked below: 0 is Ja, 1 is Nee, 2 is
    // Verder spelen.
    t.dialogs.questionAnswers.push_back(1); // Nee
    driver::click(ui(*g).imgSluiten);
    ASSERT_EQ(t.dialogs.shown.size(), 1);
    EXPECT_EQ(t.dialogs.shown[0].text, "Wil je de 10 hoogste scores zien ?");
    EXPECT_EQ(t.dialogs.shown[0].title, "EINDE VAN 'WAGONELLA'.");
    EXPECT_EQ(t.dialogs.shown[0].flags, Dialogs::Information);
    EXPECT_EQ(t.dialogs.shown[0].buttons, QStringList({"&Ja", "&Nee", "&Verder spelen"}));
    EXPECT_EQ(t.program->help().count(), 0);
    EXPECT_FALSE(g->isVisible());
    frmEinde* einde = visibleWindow<frmEinde>();
    ASSERT_NE(einde, nullptr);
    EXPECT_EQ(ui(*einde).lblNaam->text(), "Mila");
    einde->Timer1_Timer();
    EXPECT_EQ(t.ends, 1);
}

TEST(Quit, YesShowsTheTopTenThenSluitenEnterEscapeOrTheCloseBoxLeadToTheFarewell)
{
    enum Weg { Knop, Enter, Escape, Sluitvak };
    // Each way out gets a fresh program, since the first one already leads to the farewell.
    for (Weg weg : {Knop, Enter, Escape, Sluitvak}) {
        SCOPED_TRACE(weg);
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        t.dialogs.questionAnswers.push_back(0); // Ja
        driver::click(ui(*g).imgSluiten);
        frmScores1* top = visibleWindow<frmScores1>();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->windowTitle(), "  WAGONELLA  -  DE  TOP  10");
        EXPECT_EQ(visibleWindow<frmEinde>(), nullptr);
        EXPECT_EQ(ui(*top).lstScores->count(), 10);
        // All ten rows fit the list, which cannot scroll.
        EXPECT_LE(ui(*top).lstScores->visualItemRect(ui(*top).lstScores->item(9)).bottom(),
            ui(*top).lstScores->viewport()->height());
        EXPECT_EQ(ui(*top).lstScores->item(9)->text(), "10." + QString(25, ' ') + "  0    0");
        // Listens from before the window closes: a button that asks for the farewell and then
        // closes the window could otherwise ask twice, once for each, without being noticed.
        QSignalSpy einde(top, &frmScores1::eindeRequested);
        top->activateWindow();
        switch (weg) {
        case Knop: driver::click(ui(*top).cmdSluiten); break;
        case Enter: QTest::keyClick(top, Qt::Key_Return); break;
        case Escape: QTest::keyClick(top, Qt::Key_Escape); break;
        case Sluitvak: top->close(); break;
        }
        EXPECT_NE(visibleWindow<frmEinde>(), nullptr);
        EXPECT_FALSE(top->isVisible());
        EXPECT_EQ(einde.count(), 1); // one farewell
    }
}

// "Verder spelen" is what Enter, Escape and the close box answer: the game goes on in the
// phase it was in, its memorise time standing still while the question was open.
TEST(Quit, VerderSpelenReturnsToTheGameWhereItWas)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    // A help window is opened first to show that staying leaves it open, where the answer Nee
    // closes them all.
    driver::click(ui(*g).imgHelp);
    GameModel& m = g->model();
    const int doel0 = m.doel(0);
    // Runs while the question is open, the one moment at which the standing clock can be seen.
    t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown& box) {
        EXPECT_EQ(box.buttons.value(2), "&Verder spelen");
        EXPECT_FALSE(m.tijdLoopt());
    };
    bool quit = false;
    QObject::connect(g, &frmWagonella::quitRequested, [&] { quit = true; });
    driver::click(ui(*g).imgSluiten); // no answer given: the default button
    ASSERT_EQ(t.dialogs.shown.size(), 1);
    EXPECT_FALSE(quit);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(t.program->help().count(), 1);
    EXPECT_EQ(m.fase(), GameModel::Fase::Onthouden);
    EXPECT_EQ(m.doel(0), doel0);
    EXPECT_EQ(m.restTijd(), 9000);
    EXPECT_TRUE(ui(*g).imgTreintje0->isVisible());
    EXPECT_EQ(visibleWindow<frmEinde>(), nullptr);
    EXPECT_EQ(visibleWindow<frmScores1>(), nullptr);
}

TEST(Quit, TheTopTenListTakesNoInput)
{
    TestProgram t;
    frmScores1* top = t.program->scores(true);
    top->show();
    EXPECT_FALSE(ui(*top).lstScores->isEnabled());
    // An item view gets its mouse events on its viewport, so the click goes there and not to the
    // list itself.
    QTest::mouseClick(ui(*top).lstScores->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(ui(*top).lstScores->selectedItems().isEmpty());
}

TEST(Help, BackgroundAndStationClicksCloseEveryHelpWindow)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    for (int i = 0; i < 3; ++i)
        driver::click(ui(*g).imgHelp);
    EXPECT_EQ(t.program->help().count(), 3);
    // A point 20 pixels in from the bottom right corner, on the background and not on a picture.
    QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(g->width() - 20, g->height() - 20));
    EXPECT_EQ(t.program->help().count(), 0);
    driver::click(ui(*g).imgHelp);
    driver::click(ui(*g).img01);
    EXPECT_EQ(t.program->help().count(), 0);
}

// Help windows are ordinary windows: a press anywhere on the game brings the game in front
// while they scroll on; "?" then puts a new one in front.
TEST(Help, APressOnTheGameBringsItInFrontAndTheHelpScrollsOn)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    driver::click(ui(*g).imgHelp);
    frmHelp* help = visibleWindow<frmHelp>();
    ASSERT_NE(help, nullptr);
    // An ordinary window without a parent: a window with one is commonly kept above it by the
    // window system, and the game could then not come in front.
    EXPECT_EQ(help->windowType(), Qt::Window);
    EXPECT_FALSE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }, 1000));

    // Press and release are sent apart, so the checks between them see what the press alone does:
    // the game comes in front and the help scrolls on. The release completes the click, which
    // opens the second window.
    QTest::mousePress(ui(*g).imgHelp, Qt::LeftButton, {}, ui(*g).imgHelp->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == g; }, 1000));
    EXPECT_TRUE(help->isVisible() && ui(*help).tmrVeld.isActive());
    QTest::mouseRelease(ui(*g).imgHelp, Qt::LeftButton, {}, ui(*g).imgHelp->rect().center());
    EXPECT_EQ(t.program->help().count(), 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<frmHelp*>(QApplication::activeWindow()) && QApplication::activeWindow() != help; },
        1000));
}

// Alt+F4 or the window manager's close on the game asks as the door does; the game waits
// under the question and goes on when the child stays.
TEST(Quit, AWindowManagerCloseAsksTheQuitQuestion)
{
    for (int answer : {2, 1}) { // Verder spelen, Nee
        SCOPED_TRACE(answer);
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->cmdStarten_Click();
        t.klok.stap(4000);
        bool waited = false;
        // Starts false and turns true only if the question came and the clock stood still under
        // it.
        t.dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) { waited = !g->model().tijdLoopt(); };
        t.dialogs.questionAnswers.push_back(answer);
        // Sent as the window system reports a close, not by calling close(); with synchronous
        // delivery it is handled before the call returns.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            g->windowHandle());
        driver::settle();
        ASSERT_EQ(t.dialogs.shown.size(), 1);
        EXPECT_EQ(t.dialogs.shown[0].text, "Wil je de 10 hoogste scores zien ?");
        EXPECT_TRUE(waited);
        if (answer == 2) {
            EXPECT_TRUE(g->isVisible());
            // 9000 ms less the 4000 that passed before the question.
            EXPECT_EQ(g->model().restTijd(), 5000);
            EXPECT_TRUE(g->model().tijdLoopt());
        } else {
            EXPECT_FALSE(g->isVisible());
            EXPECT_NE(visibleWindow<frmEinde>(), nullptr);
        }
    }
}

// The memorise time stands still while something covers the game, and runs on after.
TEST(Cover, TheGameWaitsUnderTheMusicChooserAndAHelpWindowInFront)
{
    // One way to cover the game and the way to uncover it again; the loop below runs the same
    // checks on the clock around both.
    struct Case {
        const char* what;
        std::function<void(TestProgram&, frmWagonella&)> open;
        std::function<void(TestProgram&, frmWagonella&)> close;
    };
    const Case cases[] = {
        {"music chooser",
         [](TestProgram&, frmWagonella& g) { driver::click(ui(g).imgMuziek2); },
         [](TestProgram&, frmWagonella& g) { driver::click(ui(g).cmdMuziekKeuze); }},
        {"help window in front",
         [](TestProgram& t, frmWagonella& g) {
             driver::click(ui(g).imgHelp);
             ASSERT_TRUE(QTest::qWaitFor(
                 [] { return qobject_cast<frmHelp*>(QApplication::activeWindow()); }, 1000));
         },
         [](TestProgram& t, frmWagonella& g) {
             QTest::mousePress(ui(g).imgTreintje0, Qt::LeftButton); // the game comes in front
             ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &g; }, 1000));
             QTest::mouseRelease(ui(g).imgTreintje0, Qt::LeftButton);
             EXPECT_EQ(t.program->help().count(), 1); // it scrolls on behind
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == g; }, 1000));
        g->cmdStarten_Click();
        t.klok.stap(2000);
        c.open(t, *g);
        EXPECT_FALSE(g->model().tijdLoopt());
        // A minute under the cover must cost nothing: of the 9000 ms only the 2000 from before are
        // gone, so 7000 are left after it closes.
        t.klok.stap(60000);
        EXPECT_EQ(g->model().fase(), GameModel::Fase::Onthouden);
        EXPECT_TRUE(ui(*g).imgTreintjeB[0]->hasPicture());
        c.close(t, *g);
        EXPECT_TRUE(g->model().tijdLoopt());
        EXPECT_EQ(g->model().restTijd(), 7000);
        t.klok.stap(7000);
        EXPECT_TRUE(ui(*g).fraWagens->isVisibleTo(g));
    }
}

// However fast the child clicks "?", each click opens one help window, not a double click two.
TEST(Help, ADoubleClickOnTheHelpPictureOpensOneWindow)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    // The event goes to the window and not to the picture, so the picture's centre is needed in
    // the game's coordinates; Qt then finds the widget under it, as with a real mouse.
    const QPoint at = ui(*g).imgHelp->mapTo(g, ui(*g).imgHelp->rect().center());
    QTest::mouseDClick(g->windowHandle(), Qt::LeftButton, {}, at);
    driver::settle();
    EXPECT_EQ(t.program->help().count(), 1);
    driver::click(ui(*g).imgHelp); // a later click opens the next
    EXPECT_EQ(t.program->help().count(), 2);
}
