// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"

#include "shell/FrameBox.h"

#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace driver;

TEST(Layout, EveryControlIsItsTwipsRectangleTimesOneFactor)
{
    const struct {
        QSize client;
        double factor;
    } cases[] = {{{1272, 916}, 1.0}, {{1920, 1080}, 1080.0 / 916}, {{1024, 768}, 1024.0 / 1272}};
    for (const auto& c : cases) {
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->showNormal();
        g->resize(c.client);
        EXPECT_DOUBLE_EQ(g->layout().scale(), c.factor);
        const QWidget* controls[] = {g->img01, g->cmdStarten, g->imgTreintjeB[3], g->imgWagen[27],
                                     g->imgSluiten, g->lbl2, g->fraWagens, g->fraMuziek};
        for (const QWidget* w : controls) {
            const QRect tw = g->layout().twipsRect(w);
            const QRect px = w->geometry();
            EXPECT_NEAR(px.left(), tw.left() * c.factor / 15, 1.0) << w->metaObject()->className();
            EXPECT_NEAR(px.top(), tw.top() * c.factor / 15, 1.0);
            EXPECT_NEAR(px.width(), tw.width() * c.factor / 15, 1.0);
            EXPECT_NEAR(px.height(), tw.height() * c.factor / 15, 1.0);
        }
        // Nothing is cut off: the whole play area and toolbar lie inside the window.
        EXPECT_LE(g->imgWagen[27]->mapTo(g, QPoint(0, 0)).x() + g->imgWagen[27]->width(),
                  c.client.width());
        EXPECT_LE(g->lblAantalOef->geometry().bottom(), c.client.height());
        // The drag still drops into the right slot.
        g->cmdStarten_Click();
        g->tmrTijd_Timer();
        dragToSlot(*g, poolIndexOf(*g, "11"), 2);
        EXPECT_EQ(g->txtKeuze2[2], "11");
        EXPECT_FALSE(g->shpTreintjeB[2]->isVisibleTo(g));
        EXPECT_TRUE(g->shpTreintjeB[1]->isVisibleTo(g));
    }
}

TEST(Layout, AFingerDragsLikeTheMouse)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->showNormal();
    g->resize(1272, 916);
    g->cmdStarten_Click();
    g->tmrTijd_Timer();
    static QPointingDevice* screen = QTest::createTouchDevice();
    const int i = poolIndexOf(*g, "20");
    const QPoint from = g->imgWagen[i]->mapTo(g, g->imgWagen[i]->rect().center());
    const QPoint to = g->slotRect(1).center();
    QTest::touchEvent(g, screen).press(0, from, g);
    QTest::touchEvent(g, screen).move(0, (from + to) / 2, g);
    QTest::touchEvent(g, screen).move(0, to, g);
    QTest::touchEvent(g, screen).release(0, to, g);
    EXPECT_EQ(g->txtKeuze2[1], "20");
    EXPECT_FALSE(g->shpTreintjeB[1]->isVisibleTo(g));
}
