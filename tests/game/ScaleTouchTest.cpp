// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "shell/PictureBox.h"
#include "support/GameDriver.h"
#include "support/TestProgram.h"

#include "shell/FrameBox.h"
#include "support/Ui.h"

#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QResizeEvent>
#include <gtest/gtest.h>

using namespace driver;

TEST(Layout, ContentFillsTheWindowCentredAndDropsLandWhereTheWagonIsSeen)
{
    const struct {
        const char* what;
        QSize client;
        double factor;
        QRect content; // pixels: the station picture to the toolbar and counters, with margin
    } cases[] = {
        {"reference 1272x916", {1272, 916}, 1272 * 15.0 / 12270, {0, 22, 1272, 872}},
        {"laptop 1366x768", {1366, 768}, 768 * 15.0 / 8415, {123, 0, 1120, 768}},
        {"full HD", {1920, 1080}, 1080 * 15.0 / 8415, {172, 0, 1575, 1080}},
        {"4K", {3840, 2160}, 2160 * 15.0 / 8415, {345, 0, 3150, 2160}},
        {"4:3 1024x768", {1024, 768}, 1024 * 15.0 / 12270, {0, 33, 1024, 702}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->showNormal();
        g->resize(c.client);
        EXPECT_DOUBLE_EQ(g->layout().scale(), c.factor);
        EXPECT_EQ(g->layout().offset(), c.content.topLeft());
        // The station picture stands one margin inside the content; so does the counter.
        EXPECT_NEAR(ui(*g).img01->x(), c.content.x() + 120 * c.factor / 15, 1.0);
        EXPECT_NEAR(ui(*g).img01->y(), c.content.y() + 120 * c.factor / 15, 1.0);
        EXPECT_NEAR(ui(*g).lblAantalOef->geometry().right() + 1,
            c.content.right() + 1 - 120 * c.factor / 15, 1.5);
        EXPECT_NEAR(ui(*g).shp1->geometry().bottom() + 1,
            c.content.bottom() + 1 - 120 * c.factor / 15, 1.5);
        const QWidget* controls[] = {ui(*g).img01, ui(*g).cmdStarten, ui(*g).imgTreintjeB[3],
            ui(*g).imgSluiten, ui(*g).lbl2, ui(*g).fraWagens, ui(*g).fraMuziek};
        for (const QWidget* w : controls) {
            const QRect tw = g->layout().twipsRect(w);
            const QRect px = w->geometry().translated(-c.content.topLeft());
            EXPECT_NEAR(px.left(), tw.left() * c.factor / 15, 1.0) << w->metaObject()->className();
            EXPECT_NEAR(px.top(), tw.top() * c.factor / 15, 1.0);
            EXPECT_NEAR(px.width(), tw.width() * c.factor / 15, 1.0);
            EXPECT_NEAR(px.height(), tw.height() * c.factor / 15, 1.0);
        }
        // The wagon is taken near its right end and let go with the pointer over slot 3,
        // while the wagon itself, seen under the pointer, covers slot 2 for the most part.
        g->cmdStarten_Click();
        g->tmrTijd_Timer();
        const int i = poolIndexOf(*g, "11");
        const QPoint grip(ui(*g).imgWagen[i]->width() - 5, ui(*g).imgWagen[i]->height() / 2);
        const QRect slot2 = g->slotRect(2);
        dragTo(*g, i, QPoint(slot2.right() + 10, slot2.center().y()), Qt::LeftButton, grip);
        EXPECT_EQ(g->model().geplaatst(2), 11);
        EXPECT_EQ(g->model().geplaatst(3), GameModel::Leeg);
        EXPECT_FALSE(ui(*g).shpTreintjeB[2]->isVisibleTo(g));
    }
}

// The "i" is called as the splash calls it: in its tooltip and in a caption under it, whole
// and inside the toolbar's box at every size.
TEST(Layout, InfoPictureCarriesItsName)
{
    for (const QSize size : {QSize(1272, 916), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080),
             QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        TestProgram t;
        frmWagonella* g = t.program->createGame();
        g->showNormal();
        g->resize(size);
        EXPECT_EQ(ui(*g).imgInfo->toolTip(), "INFO DUKAVO");
        ASSERT_NE(ui(*g).lblInfo, nullptr);
        EXPECT_EQ(ui(*g).lblInfo->text(), "INFO DUKAVO");
        EXPECT_TRUE(ui(*g).lblInfo->isVisible());
        const QRect onder = ui(*g).lblInfo->geometry(), info = ui(*g).imgInfo->geometry();
        EXPECT_GE(onder.top(), info.bottom() - 1);
        EXPECT_NEAR(onder.center().x(), info.center().x(), 1);
        EXPECT_TRUE(g->rect().contains(onder));
        EXPECT_TRUE(ui(*g).shp1->geometry().contains(onder)) << ui(*g).shp1->geometry().bottom();
        for (QWidget* icoon : {ui(*g).imgInfo, ui(*g).imgSluiten})
            EXPECT_TRUE(ui(*g).shp1->geometry().contains(icoon->geometry()));
        const QFontMetrics fm(ui(*g).lblInfo->font());
        EXPECT_LE(fm.horizontalAdvance(ui(*g).lblInfo->text()), onder.width());
        EXPECT_LE(fm.height(), onder.height());
    }
}

TEST(Layout, CountersShowSixDigitsWhole)
{
    TestProgram t;
    frmWagonella* g = t.program->createGame();
    g->showNormal();
    g->resize(1366, 768);
    g->cmdStarten_Click();
    // Numbers that long take days of play: the counters are given them as the window shows a
    // score, and the window fits them as it does on every redraw and resize.
    const auto toon = [g](qint64 punten, qint64 oefening) {
        ui(*g).lblScore->setText(QString::number(punten));
        ui(*g).lblAantalOef->setText(QString::number(oefening));
        QResizeEvent resize(g->size(), g->size());
        QApplication::sendEvent(g, &resize);
    };
    for (qint64 n : {100, 4567, 999999}) {
        SCOPED_TRACE(n);
        toon(n, n);
        for (QLabel* counter : {ui(*g).lblScore, ui(*g).lblAantalOef}) {
            EXPECT_LE(counter->fontMetrics().horizontalAdvance(counter->text()), counter->width());
            EXPECT_LE(counter->geometry().right(), g->width());
        }
    }
    // Seen on screen: the three digits of 100 stand whole in the counter's box.
    toon(100, 1);
    const QImage shot = ui(*g).lblScore->grab().toImage();
    const QColor ink = ui(*g).lblScore->palette().color(QPalette::WindowText);
    int lastInkColumn = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixelColor(x, y) == ink)
                lastInkColumn = x;
    const QFontMetrics fm(ui(*g).lblScore->font());
    EXPECT_GE(lastInkColumn, fm.horizontalAdvance("10")); // the last 0 is drawn
    EXPECT_LT(lastInkColumn, shot.width() - 1);           // and not cut at the edge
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
    const QPoint from = ui(*g).imgWagen[i]->mapTo(g, ui(*g).imgWagen[i]->rect().center());
    const QPoint to = g->slotRect(1).center();
    QTest::touchEvent(g, screen).press(0, from, g);
    QTest::touchEvent(g, screen).move(0, (from + to) / 2, g);
    QTest::touchEvent(g, screen).move(0, to, g);
    QTest::touchEvent(g, screen).release(0, to, g);
    EXPECT_EQ(g->model().geplaatst(1), 20);
    EXPECT_FALSE(ui(*g).shpTreintjeB[1]->isVisibleTo(g));
}
