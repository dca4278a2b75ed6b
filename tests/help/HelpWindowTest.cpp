// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpDrawing.h"
#include "help/HelpText.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "audio/AudioTestSupport.h"
#include "support/Ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An application folder whose Data/Help.txt holds `text` (no file when `text` is null).
class HelpWindow : public ::testing::Test {
protected:
    AppPaths folder(const char* text)
    {
        QDir(m_dir.path()).mkpath("Data");
        if (text) {
            QFile f(m_dir.filePath("Data/Help.txt"));
            f.open(QIODevice::WriteOnly);
            f.write(text);
        }
        return AppPaths(m_dir.path());
    }

    // Puts the last line's top at `y` for the next tick.
    static void lastLineAt(frmHelp& w, int y)
    {
        ui(w).Verschuiving = y - help::RegelAfstand * ui(w).AantalRegels;
    }

    QTemporaryDir m_dir;
};
}

TEST_F(HelpWindow, SetUpReadsTheTextAndStartsTheTimer)
{
    frmHelp w(folder("Treintjes\r\n\r\nSleep de wagens.\r\n"));
    EXPECT_EQ(ui(w).Regels, (QStringList{"Treintjes", "", "Sleep de wagens."}));
    EXPECT_EQ(ui(w).AantalRegels, 3);
    EXPECT_EQ(ui(w).Verschuiving, 281);
    EXPECT_EQ(ui(w).picBuffer.size(), QSize(561, 281));
    EXPECT_EQ(ui(w).picEinde->geometry(), QRect(0, 0, 561, 281));
    EXPECT_EQ(w.size(), QSize(561, 328));
    EXPECT_EQ(w.pos(), QPoint(200, 160));
    EXPECT_EQ(w.windowTitle(), "   UITLEG  BIJ    WAGONELLA");
    EXPECT_EQ(ui(w).cmdEinde->text(), "Sluiten");
    EXPECT_EQ(ui(w).cmdEinde->geometry(), QRect(248, 288, 81, 33));
    EXPECT_TRUE(ui(w).cmdEinde->isHidden());
    EXPECT_TRUE(ui(w).tmrVeld.isActive());
    EXPECT_EQ(ui(w).tmrVeld.interval(), 100);
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowMaximizeButtonHint));
}

TEST_F(HelpWindow, TickShowsTheBufferAndScrollsOnePixel)
{
    frmHelp w(folder("Trein\r\n"));
    ui(w).Verschuiving = 100 - help::RegelAfstand; // line 1 at y = 100
    w.tmrVeld_Timer();
    EXPECT_EQ(ui(w).Verschuiving, 99 - help::RegelAfstand);
    EXPECT_TRUE(ui(w).picEinde->picture() == ui(w).picBuffer);
    EXPECT_FALSE(ui(w).picBuffer == ui(w).picBackBuffer); // the line was printed
    EXPECT_EQ(ui(w).picBuffer.pixelColor(0, 100), ui(w).picBackBuffer.pixelColor(0, 100));
}

TEST_F(HelpWindow, RestartsOnTheFirstTickWithTheLastLineBelowMinus25)
{
    frmHelp w(folder("een\r\ntwee\r\ndrie\r\n"));
    w.show();
    lastLineAt(w, -25);
    w.move(10, 10);
    w.tmrVeld_Timer();
    EXPECT_TRUE(ui(w).cmdEinde->isHidden());
    EXPECT_EQ(w.pos(), QPoint(10, 10));

    w.tmrVeld_Timer(); // the last line at -26
    EXPECT_TRUE(ui(w).cmdEinde->isVisible());
    EXPECT_EQ(w.pos(), QPoint(200, 160));
    EXPECT_EQ(ui(w).Verschuiving, 281 - 1); // reset by the set-up, then this tick's step
    EXPECT_TRUE(ui(w).tmrVeld.isActive());
    EXPECT_EQ(ui(w).tmrVeld.interval(), 100);

    w.tmrVeld_Timer(); // the repeat pass keeps "Sluiten"
    EXPECT_TRUE(ui(w).cmdEinde->isVisible());
    EXPECT_EQ(ui(w).Verschuiving, 281 - 2);
}

// A restart reads the help file again when it changed (and only then: it may be large).
TEST_F(HelpWindow, RestartReadsAChangedText)
{
    frmHelp w(folder("een\r\n"));
    folder("twee\r\ndrie\r\n");
    lastLineAt(w, -26);
    w.tmrVeld_Timer();
    EXPECT_EQ(ui(w).Regels, (QStringList{"twee", "drie"}));
    EXPECT_EQ(ui(w).AantalRegels, 2);
}

// A missing text, and one with nothing to read, show the one-line text instead: it scrolls
// and restarts, so "Sluiten" comes after one pass.
TEST_F(HelpWindow, MissingOrBlankTextShowsOneLineThatScrollsAndRestarts)
{
    const struct {
        const char* what;
        const char* text;
    } rows[] = {{"missing", nullptr}, {"empty", ""}, {"empty lines", "\r\n\r\n"},
                {"white space", " \t \r\n\xA0\r\n   "}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(m_dir.filePath("Data/Help.txt"));
        frmHelp w(folder(row.text));
        w.show();
        EXPECT_EQ(ui(w).Regels, QStringList{"De helptekst is niet gevonden."});
        EXPECT_EQ(ui(w).AantalRegels, 1);
        int ticks = 0;
        while (ui(w).cmdEinde->isHidden() && ticks < 1000) {
            w.tmrVeld_Timer();
            ++ticks;
            ASSERT_TRUE(ui(w).picEinde->picture() == ui(w).picBuffer) << "tick " << ticks;
            if (ticks == 200) { // the line at y = 299 - 199 = 100
                EXPECT_FALSE(ui(w).picBuffer == ui(w).picBackBuffer);
            }
        }
        // The line's top goes from 299 up by one a tick and restarts at -26.
        EXPECT_EQ(ticks, 299 + 26 + 1);
        EXPECT_TRUE(ui(w).cmdEinde->isVisible());
    }
}

// A help text of one line of 10 MB: the line is cut when it is read, so every tick handles a
// short line (it took 6 s; figure: bench/help_tick_bench), and restarts do not read the file again.
TEST_F(HelpWindow, TenMegabyteLineKeepsEveryTickShort)
{
    QByteArray text;
    text.reserve(10 << 20);
    while (text.size() < (10 << 20))
        text += "Sleep de wagentjes naar het treintje. ";
    audiotest::WarningCatcher warnings; // each read says that it cut the line
    frmHelp w(folder(text.constData()));
    w.show();
    ASSERT_EQ(ui(w).AantalRegels, 1);
    EXPECT_EQ(ui(w).Regels.first().size(), help::MaxTekens);
    for (int tick = 0; tick < 2 * 326; ++tick) // two passes, a restart in each
        w.tmrVeld_Timer();
    EXPECT_TRUE(ui(w).cmdEinde->isVisible());
    EXPECT_EQ(warnings.warnings().filter("are cut to").size(), 1) << warnings.warnings().join('\n').toStdString();
}

TEST_F(HelpWindow, KeepsTheFirst3000Lines)
{
    QByteArray text;
    for (int i = 1; i <= 3100; ++i)
        text += "regel " + QByteArray::number(i) + "\r\n";
    frmHelp w(folder(text.constData()));
    EXPECT_EQ(ui(w).AantalRegels, 3000);
    EXPECT_EQ(ui(w).Regels.last(), "regel 3000");
    lastLineAt(w, -26);
    w.tmrVeld_Timer();
    EXPECT_FALSE(ui(w).cmdEinde->isHidden());
}

TEST_F(HelpWindow, EveryOpenAddsAWindowAndSluitHelpVenstersClosesAll)
{
    HelpVensters vensters(folder("Trein\r\n"));
    vensters.SluitHelpVensters(); // none open: nothing happens
    QPointer<frmHelp> w[3];
    for (auto& p : w)
        p = vensters.open();
    EXPECT_EQ(vensters.count(), 3);
    EXPECT_TRUE(w[0] != w[1] && w[1] != w[2] && w[0] != w[2]);
    for (auto& p : w) {
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(p->isModal());
        EXPECT_TRUE(ui(*p).tmrVeld.isActive());
    }

    vensters.SluitHelpVensters();
    EXPECT_EQ(vensters.count(), 0);
    for (auto& p : w) {
        ASSERT_TRUE(p); // deleted only when the event loop runs
        EXPECT_FALSE(p->isVisible());
        EXPECT_FALSE(ui(*p).tmrVeld.isActive());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto& p : w)
        EXPECT_TRUE(p.isNull());
}

// A child who keeps clicking "?": never more than three windows; each further click brings
// the oldest forward and starts it again. Closed, none stays behind.
TEST_F(HelpWindow, AtMostThreeWindowsAndTheOldestComesBack)
{
    const auto helpWidgets = [] {
        QList<frmHelp*> alive;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<frmHelp*>(w))
                alive << h;
        return alive;
    };
    HelpVensters vensters(folder("Trein\r\n"));
    QPointer<frmHelp> w[3];
    for (auto& p : w)
        p = vensters.open();
    const int begin = ui(*w[0]).Verschuiving;
    w[0]->tmrVeld_Timer();
    ASSERT_NE(ui(*w[0]).Verschuiving, begin);

    EXPECT_EQ(vensters.open(), w[0].data());
    EXPECT_EQ(ui(*w[0]).Verschuiving, begin);
    EXPECT_EQ(vensters.open(), w[1].data());
    for (int klik = 0; klik < 100; ++klik)
        vensters.open();
    EXPECT_EQ(vensters.count(), 3);
    EXPECT_EQ(helpWidgets().size(), 3);

    vensters.SluitHelpVensters();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(helpWidgets().isEmpty());
}

TEST_F(HelpWindow, SluitenClosesOneWindowWhileTheOthersScrollOn)
{
    HelpVensters vensters(folder("Trein\r\n"));
    frmHelp* a = vensters.open();
    QPointer<frmHelp> b = vensters.open();
    frmHelp* c = vensters.open();
    lastLineAt(*b, -26);
    b->tmrVeld_Timer(); // restart: "Sluiten" appears
    ASSERT_TRUE(ui(*b).cmdEinde->isVisible());
    ui(*b).cmdEinde->click();
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(ui(*b).tmrVeld.isActive());
    EXPECT_EQ(vensters.count(), 2);

    const int before = ui(*a).Verschuiving;
    a->tmrVeld_Timer();
    EXPECT_EQ(ui(*a).Verschuiving, before - 1);
    EXPECT_TRUE(a->isVisible() && c->isVisible());
    EXPECT_TRUE(ui(*a).tmrVeld.isActive() && ui(*c).tmrVeld.isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(vensters.count(), 2);
    vensters.SluitHelpVensters();
    EXPECT_EQ(vensters.count(), 0);
}

TEST_F(HelpWindow, GrowsWithTheGameWindowAndScrollsTheSameText)
{
    const AppPaths paths = folder("Treintjes\r\nSleep de wagens.\r\n");
    frmHelp klein(paths, 1.0);
    frmHelp groot(paths, 2.0);
    EXPECT_EQ(groot.size(), QSize(1122, 656));
    EXPECT_EQ(ui(groot).picBuffer.size(), QSize(1122, 562));
    EXPECT_EQ(ui(groot).Verschuiving, ui(klein).Verschuiving); // in the window's own units
    EXPECT_EQ(groot.pos(), QPoint(400, 320));
    // The same lines at the same place, drawn at twice the size: the first row of white
    // text stands twice as low, and the text is as wide again.
    const auto inkt = [](const QImage& picture) {
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) > 200)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    for (int tick = 0; tick < 60; ++tick) {
        klein.tmrVeld_Timer();
        groot.tmrVeld_Timer();
    }
    const QRect a = inkt(ui(klein).picEinde->picture()), b = inkt(ui(groot).picEinde->picture());
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(b.top(), 2 * a.top(), 3);
    EXPECT_NEAR(b.width(), 2 * a.width(), 6);
    EXPECT_DOUBLE_EQ(ui(groot).picEinde->ratio(), 1.0); // drawn pixel for pixel: sharp
}
