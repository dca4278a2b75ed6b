// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/AppPaths.h"
#include "shell/Cp1252.h"
#include "shell/PictureCache.h"
#include "shell/Twips.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Toolkit, PathsNeverDoubleTheSeparator)
{
    EXPECT_EQ(AppPaths("/opt/wagonella").beeld("station.jpg"), "/opt/wagonella/Beeld/station.jpg");
    EXPECT_EQ(AppPaths("/opt/wagonella/").data("Help.txt"), "/opt/wagonella/Data/Help.txt");
    EXPECT_EQ(AppPaths("/").join("Beeld", "treintje1.gif"), "/Beeld/treintje1.gif");
}

TEST(Toolkit, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(twips::color(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(twips::color(0x00C0FFFF), QColor(255, 255, 0xC0));
    EXPECT_EQ(twips::color(0x00800000), QColor(0, 0, 0x80));
}

TEST(Toolkit, TwipsPlaceControlsAtFifteenPerPixelAndScaleTogether)
{
    QWidget parent;
    QWidget* slot = new QWidget(&parent);
    QWidget* next = new QWidget(&parent);
    TwipsLayout layout;
    layout.place(slot, 2520, 600, 1575, 945);
    layout.place(next, 4080, 600, 1575, 945);
    EXPECT_EQ(slot->geometry(), QRect(168, 40, 105, 63));
    EXPECT_EQ(next->geometry().left(), 272); // neighbours overlap by one pixel
    layout.setScale(2.0);
    EXPECT_EQ(slot->geometry(), QRect(336, 80, 210, 126));
}

TEST(Toolkit, PicturesDecodeOnceAndMissingOnesAreEmpty)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png");
    QImage(4, 3, QImage::Format_RGB32).save(png);
    QFile junk(dir.filePath("kapot.gif"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("GIF89a not really");
    junk.close();

    PictureCache cache;
    EXPECT_EQ(cache.load(png).size(), QSize(4, 3));
    EXPECT_EQ(cache.load(png).size(), QSize(4, 3));
    EXPECT_TRUE(cache.load(dir.filePath("weg.gif")).isNull());
    EXPECT_TRUE(cache.load(dir.filePath("kapot.gif")).isNull());
    EXPECT_TRUE(cache.load(QString()).isNull());
    EXPECT_EQ(cache.decodeCount(), 3);
}

TEST(Toolkit, Windows1252RoundTrips)
{
    const QByteArray bytes("Andr\xe9 \x80 \x93ok\x94", 12);
    const QString text = cp1252::decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("André € “ok”"));
    EXPECT_EQ(cp1252::encode(text), bytes);
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("日本")), QByteArray("??"));
}
