// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Controle.h"
#include "game/frmWagonella.h"
#include "help/frmHelp.h"
#include "history/frmVoortgang.h"
#include "scores/frmScores1.h"
#include "shell/RealDialogs.h"
#include "shell/ResultBox.h"
#include "shell/Taal.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "support/GameDriver.h"
#include "support/RecordingSpeech.h"
#include "support/TestProgram.h"
#include "support/TextFit.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
/// Saves `window` as <WAGONELLA_SHOTS>/<language>-<size>-<what>.png when that folder is set,
/// to look at.
void shoot(QWidget* window, const QString& what, const QSize& size)
{
    // An unset variable reads as an empty string, so an ordinary run writes no pictures.
    const QString folder = qEnvironmentVariable("WAGONELLA_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The language in the name is the one in use at this moment, and the size is the one passed
    // in, not the window's own, so a small box is filed with the round it belongs to:
    // fr-1366x768-quit.png.
    window->grab().save(QStringLiteral("%1/%2-%3x%4-%5.png")
                            .arg(folder, taal::huidig())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(what));
}

// One round through the windows in one language at one size. Faults are gathered instead of
// failing at the first, so one run reports them all together; the size serves only to name the
// pictures.
struct Walk {
    QSize size;
    QStringList faults;
    void look(QWidget* window, const QString& what)
    {
        // Showing and resizing leave events waiting; they are handled first, so that the texts are
        // measured in their final places.
        QApplication::processEvents();
        for (const QString& f : textfit::faults(window))
            faults << what + QStringLiteral(": ") + f;
        shoot(window, what, size);
    }
};
}

// Every window and panel, in every language, at a small laptop, a laptop, full HD and 4K:
// no text is cut off by its control or its window, and none lies over another.
TEST(Languages, NoTextIsCutInAnyWindow)
{
    for (const QString& code : taal::codes()) {
        taal::zet(code);
        for (const QSize size : {QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(code).arg(size.width()).arg(size.height()).toStdString());
            Walk walk{size, {}};
            // Made after the language is set and anew for each size, so every round walks through
            // windows of its own.
            TestProgram t;
            t.program->setNaam(QStringLiteral("Maximiliaan"));

            frmIntro* intro = t.program->startIntro();
            intro->finishContent();
            walk.look(intro, QStringLiteral("splash"));
            intro->close();

            frmWagonella* g = t.program->createGame();
            // Back to the normal state before the resize, since a maximised or full-screen window
            // takes its size from the screen. The about and farewell windows below are treated the
            // same way.
            g->showNormal();
            g->resize(size);
            walk.look(g, QStringLiteral("start"));
            g->imgInstellen_Click();
            walk.look(g, QStringLiteral("settings"));
            g->cmdInstellen_Click();
            g->imgMuziek2_Click();
            walk.look(g, QStringLiteral("music"));
            g->cmdMuziekKeuze_Click();
            g->cmdStarten_Click();
            walk.look(g, QStringLiteral("memorise"));
            // The timer's handler is called by hand, so the walk goes on to building without
            // waiting for the clock.
            g->tmrTijd_Timer();
            walk.look(g, QStringLiteral("build"));
            driver::buildTrain(*g, 1);
            walk.look(g, QStringLiteral("built"));

            for (const bool goed : {true, false}) {
                Dialogs::Result result;
                result.title = goed ? QStringLiteral("PRIMA !") : QStringLiteral("OEPS !");
                result.text = goed ? Controle::goedTekst() : Controle::foutTekst(1);
                // The font is read from the game window after its resize, so the box is measured
                // with the letters that go with this size.
                result.font = ui(*g).lblOpgave1->font();
                ResultBox box(result);
                // show() returns at once, unlike the blocking boxes further on, so this box can be
                // looked at directly.
                box.show();
                walk.look(&box, goed ? QStringLiteral("result-right") : QStringLiteral("result-wrong"));
            }

            // The boxes as the program shows them: each is looked at once open, then closed.
            RealDialogs boxes;
            // The factor is read once, here, and kept by value in the function.
            boxes.scale = [scale = g->layout().scale()] { return scale; };
            // Must be called just before the box it is meant for. That box blocks in an event loop
            // of its own, where the zero timer fires, finds it as the active modal widget, looks
            // at it and closes it; without the close the call would never return. The name is
            // captured by value because inBox has already returned by then.
            const auto inBox = [&](const QString& what) {
                QTimer::singleShot(0, [&walk, what] {
                    QWidget* box = QApplication::activeModalWidget();
                    ASSERT_NE(box, nullptr) << what.toStdString();
                    walk.look(box, what);
                    box->close();
                });
            };
            inBox(QStringLiteral("name"));
            boxes.inputBox(frmIntro::naamVraag(), frmIntro::tr("JE NAAM IS ..."), {}, [] {});
            inBox(QStringLiteral("quit"));
            g->imgSluiten_Click(); // through the scripted boxes: the words it asks with
            // The last question recorded, copied so that the real box below can show the same
            // words, buttons and pictures. The 2 passed there is the default answer counted from
            // 0, so the third button.
            const ScriptedDialogs::Shown vraag = t.dialogs.shown.back();
            boxes.question(vraag.text, vraag.title, vraag.buttons, 2, vraag.flags, vraag.gezegd,
                           vraag.beelden);
            inBox(QStringLiteral("full"));
            boxes.messageBox(Controle::meldingTekst(6), Dialogs::Information, vraag.title);

            frmScores1* top = t.program->scores(true);
            top->show();
            walk.look(top, QStringLiteral("topten"));

            frmHelp* help = t.program->help().open();
            for (int tick = 0; tick < 250; ++tick) // the first lines scroll into view
                help->tmrVeld_Timer();
            walk.look(help, QStringLiteral("help"));

            frmGebruik* about = t.program->showGebruik();
            about->showNormal();
            about->resize(size);
            walk.look(about, QStringLiteral("about"));

            frmEinde* einde = t.program->showEinde();
            einde->showNormal();
            einde->resize(size);
            walk.look(einde, QStringLiteral("farewell"));

            // Recorded before the page loads, so that the class has children to show; the child
            // page below asks for Maximiliaan by this same name.
            t.program->history().recordCheck(QStringLiteral("Mila"), 4, 3, 1);
            t.program->history().recordCheck(QStringLiteral("Maximiliaan"), 6, 5, 1);
            // Declared after t, so it is destroyed first, while the history and dialogs it was
            // given still exist.
            frmVoortgang page(t.program->history(), t.dialogs);
            page.show();
            page.resize(size);
            page.laad();
            walk.look(&page, QStringLiteral("class"));
            page.toonKind(QStringLiteral("Maximiliaan"));
            walk.look(&page, QStringLiteral("child"));

            // EXPECT and not ASSERT: after a fault the windows below are still deleted and the
            // other sizes still get their turn.
            EXPECT_TRUE(walk.faults.isEmpty()) << walk.faults.join('\n').toStdString();
            delete einde;
            delete about;
        }
    }
    // The language outlives this test, so the next one must find Dutch again.
    taal::zet(QStringLiteral("nl"));
}

// A language chosen in the settings: the game window speaks it at once, so do its boxes and
// the voice; the help windows close; the choice is kept in the user's settings.
TEST(Languages, ChosenInTheSettingsTheGameFollowsAtOnceAndKeepsIt)
{
    TestProgram t;
    RecordingSpeech* speech = nullptr;
    // Set before startSpeech, so that the voice made is this one. The caller owns it; the test
    // keeps only a bare pointer, to read the locale from later.
    t.omgeving.spraak = [&speech] {
        auto s = std::make_unique<RecordingSpeech>();
        speech = s.get();
        return s;
    };
    t.program->startSpeech();
    frmWagonella* g = t.program->createGame();
    // Open before the first choice, so that the count of 0 in the loop shows that choosing a
    // language closed it.
    t.program->help().open();
    g->imgInstellen_Click();
    QComboBox* keuze = ui(*g).cboTaal;
    // isVisibleTo asks whether the list would be seen if the window were, so it holds even when
    // the window itself is not on screen.
    ASSERT_TRUE(keuze->isVisibleTo(g));
    EXPECT_EQ(keuze->currentText(), "Nederlands");
    EXPECT_EQ(ui(*g).cmdStarten->text(), "Starten");

    // Dutch is in use at the start, so it comes last and each round is a real change. German and
    // Dutch both say Starten; there the code and the voice tell them apart.
    const struct {
        const char* code;
        const char* naam;
        const char* starten;
        QLocale::Language stem;
    } cases[] = {{"fr", "Français", "Démarrer", QLocale::French},
                 {"de", "Deutsch", "Starten", QLocale::German},
                 {"en", "English", "Start", QLocale::English},
                 {"nl", "Nederlands", "Starten", QLocale::Dutch}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Looked up by name, so the order of the list is free; a missing language gives -1 and
        // stops the test.
        const int index = keuze->findText(QString::fromUtf8(c.naam));
        ASSERT_GE(index, 0);
        keuze->setCurrentIndex(index);
        // Qt sends activated only when a user picks an item, not on setCurrentIndex, so the test
        // sends it itself.
        emit keuze->activated(index);
        QApplication::processEvents(); // the windows hear of the new language
        EXPECT_EQ(taal::huidig(), c.code);
        EXPECT_EQ(ui(*g).cmdStarten->text(), QString::fromUtf8(c.starten));
        EXPECT_EQ(speech->locale.language(), c.stem);
        EXPECT_EQ(t.program->help().count(), 0);
        EXPECT_EQ(QSettings(t.userFolder() + "/wagonella.conf", QSettings::IniFormat).value("taal"),
                  c.code);
    }
    // Each language's boxes: the quit question's answers.
    taal::zet("fr");
    g->imgSluiten_Click();
    // value(0) gives an empty string when there are no buttons, which fails the comparison instead
    // of crashing. The & only marks the shortcut letter and is taken out first.
    EXPECT_EQ(t.dialogs.shown.back().buttons.value(0).remove('&'), "Oui");
    taal::zet("nl");
}
