// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../animgif/TestGif.h"
#include "game/frmWagonella.h"
#include "shell/FrameBox.h"
#include "shell/PictureBox.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

namespace {
void replaceTreintje(TestProgram& t, const QByteArray* bytes)
{
    const QString path = t.path("Beeld/treintje1.gif");
    QFile::remove(path);
    QFile gif(path);
    if (bytes) {
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly) && gif.write(*bytes) == bytes->size());
    }
}
}

// The loader reports; the game window shows the box (error icon, no title of its own) and
// goes on with the exercise.
TEST(StartAnimation, TheWindowShowsTheLoadErrorInABox)
{
    QByteArray cutFrame = testgif::header() + testgif::controlExtension(10) + testgif::image({});
    cutFrame += testgif::controlExtension(20) + QByteArray("\x2C\x00", 2) + '\x3B';
    const QByteArray notGif = "geen plaatje";
    const struct {
        const char* what;
        const QByteArray* bytes; // no file when null
        QString text;
    } rows[] = {
        {"missing", nullptr, "File %1 not found"},
        {"not a GIF", &notGif, "This file is not a *.gif file"},
        {"undecodable frame", &cutFrame, "Error No. 481 when reading file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TestProgram t;
        replaceTreintje(t, row.bytes);
        frmWagonella* g = t.program->createGame();
        g->cmdStarten_Click();
        ASSERT_EQ(t.dialogs.shown.size(), 1);
        EXPECT_EQ(t.dialogs.shown[0].text, QString(row.text).arg(ui(*g).txtAnimGif));
        EXPECT_EQ(t.dialogs.shown[0].flags, Dialogs::Error);
        EXPECT_TRUE(t.dialogs.shown[0].title.isEmpty());
        EXPECT_FALSE(ui(*g).tmrAnimGif.isActive());
        EXPECT_TRUE(g->model().tijdLoopt()); // the exercise runs
    }
}

// A hostile treintje1.gif: 500 KB of 20,000 tiny frames. "Starten" answers at once and the
// decoration gets the capped number of frames.
TEST(StartAnimation, TwentyThousandFramesAreCapped)
{
    TestProgram t;
    const QByteArray many = testgif::gif(QVector<testgif::Frame>(20000));
    replaceTreintje(t, &many);
    frmWagonella* g = t.program->createGame();
    g->cmdStarten_Click();
    // Decoding stops at the cap: decoding every frame froze it for 8 s (figure: bench/animgif_bench).
    EXPECT_EQ(int(ui(*g).imgAnimGif.size()), AnimGif::MaxBeelden);
    EXPECT_TRUE(ui(*g).tmrAnimGif.isActive());
    EXPECT_TRUE(t.dialogs.shown.isEmpty());
}

// Clicks that arrive while "Starten" loads the decoration wait until the exercise is set up:
// the cogwheel's "Sluiten" then resets the game once, and nothing undoes the reset.
TEST(StartAnimation, ClicksDuringASlowLoadWaitForIt)
{
    TestProgram t;
    const QByteArray many = testgif::gif(QVector<testgif::Frame>(20000));
    replaceTreintje(t, &many);
    frmWagonella* g = t.program->createGame();
    QWindow* window = g->windowHandle();
    ASSERT_NE(window, nullptr);
    // As a display delivers them: queued, to be taken in by the next pass of the event loop.
    const auto queueClick = [&](QWidget* w) {
        const QPointF at = g->mapFromGlobal(w->mapToGlobal(w->rect().center()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, at, window->mapToGlobal(at),
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                type);
    };
    queueClick(ui(*g).imgInstellen);
    queueClick(ui(*g).cmdInstellen); // under the panel the cogwheel opens

    g->cmdStarten_Click();
    EXPECT_EQ(g->model().fase(), GameModel::Fase::Onthouden);
    EXPECT_TRUE(ui(*g).tmrAnimGif.isActive());
    EXPECT_FALSE(ui(*g).fraInstellen3->isVisible());

    QCoreApplication::processEvents();
    EXPECT_EQ(g->model().fase(), GameModel::Fase::Start);
    EXPECT_FALSE(g->model().tijdLoopt());
    EXPECT_FALSE(ui(*g).tmrAnimGif.isActive());
    EXPECT_TRUE(ui(*g).cmdStarten->isVisible());
    EXPECT_FALSE(ui(*g).fraInstellen3->isVisible());
}
