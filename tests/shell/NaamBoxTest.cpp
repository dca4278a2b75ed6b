// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/NaamBox.h"
#include "shell/RealDialogs.h"
#include "shell/SpelerNaam.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {
QImage kleur(Qt::GlobalColor c)
{
    QImage beeld(240, 144, QImage::Format_RGB32);
    beeld.fill(c);
    return beeld;
}

/// Runs `doe` on the modal box of type T as soon as it is open and has the keys; a box that
/// `doe` left open (a failed step) is closed.
template <class T>
void zodraOpen(std::function<void(T&)> doe)
{
    QTimer::singleShot(0, [doe] {
        auto* box = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        doe(*box);
        if (box->isVisible())
            box->reject();
    });
}

Dialogs::NaamVraag vraagMet(const QStringList& namen)
{
    Dialogs::NaamVraag vraag;
    vraag.prompt = QStringLiteral("Vul even je naam in.");
    vraag.title = QStringLiteral("JE NAAM IS ...");
    vraag.namen = namen;
    const Qt::GlobalColor kleuren[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < namen.size(); ++i)
        vraag.kinderen.push_back({namen[i], kleur(kleuren[i % 4])});
    vraag.maxTekens = 15;
    return vraag;
}
}

// A first letter offers no classmate's name; the letters that fit one child alone, or three
// letters, do.
TEST(NaamVraag, NamesAreOfferedOnceTheLettersFitOneChildOrAreThree)
{
    const QStringList klas{"Lina", "Levi", "Lucas", "Liam", "Lucie", "Lotte", "Noor", "Ayşe"};
    const struct {
        const char* getypt;
        QStringList aangeboden;
    } cases[] = {
        {"", {}},
        {"L", {}},                   // six children
        {"Lu", {}},                  // two, and two letters
        {"Luc", {"Lucas", "Lucie"}}, // three letters
        {"Lo", {"Lotte"}},           // one child alone
        {"n", {"Noor"}},             // one child alone, any case
        {"  AY", {"Ayşe"}},          // blanks before
        {"Lisa", {}},                // nobody
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpelerNaam::aanvulling(klas, QString::fromUtf8(c.getypt)), c.aangeboden) << c.getypt;
    // Two spellings of one child are one child.
    EXPECT_EQ(SpelerNaam::aanvulling({"Emma", "EMMA "}, "e"), QStringList({"Emma", "EMMA "}));

    // The box shows the list as the rule says, while typing.
    RealDialogs dialogs;
    QStringList bijL, bijLo;
    zodraOpen<NaamBox>([&](NaamBox& box) {
        box.veld()->setFocus();
        QTest::keyClicks(box.veld(), "L");
        bijL = box.aangeboden();
        QTest::keyClicks(box.veld(), "o");
        bijLo = box.aangeboden();
        box.reject();
    });
    Dialogs::NaamVraag vraag = vraagMet({});
    vraag.namen = klas;
    EXPECT_EQ(dialogs.naamVraag(vraag), QString());
    EXPECT_TRUE(bijL.isEmpty()) << bijL.join(',').toStdString();
    EXPECT_EQ(bijLo, QStringList{"Lotte"});
}

// A child presses its own picture, by mouse, finger or keys; typing and Enter still answer
// the name typed; each picture says its child's name as it is pointed at.
TEST(NaamVraag, AChildAnswersByItsPicture)
{
    const QStringList namen{"Mila", "Noor", "Ayşe"};
    enum class Doe { KlikTweede, PijlEnter, TypEnter, Annuleer };
    const struct {
        const char* what;
        Doe doe;
        QString antwoord;
        const char* getypt = "Bram";
        bool kiesUitLijst = false; // the name marked in the offered list before the Return
    } cases[] = {
        {"click", Doe::KlikTweede, "Noor"},
        {"arrow and Enter on a picture", Doe::PijlEnter, "Noor"},
        {"typed and Enter", Doe::TypEnter, "Bram"},
        {"a known name typed whole and one Return", Doe::TypEnter, "Noor", "Noor"},
        {"a name marked in the list and one Return", Doe::TypEnter, "Noor", "no", true},
        {"letters with the list open and one Return", Doe::TypEnter, "Ay", "Ay"},
        {"cancelled", Doe::Annuleer, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RealDialogs dialogs;
        QStringList gezegd;
        dialogs.zeg = [&gezegd](const QString& t) { gezegd << t; };
        zodraOpen<NaamBox>([&](NaamBox& box) {
            const QList<QToolButton*>& knoppen = box.kinderKnoppen();
            ASSERT_EQ(knoppen.size(), 3);
            EXPECT_EQ(knoppen[1]->text(), "Noor");
            EXPECT_EQ(knoppen[1]->accessibleName(), "Noor");
            // The typed answer has the keys when the box opens.
            EXPECT_TRUE(box.veld()->hasFocus());
            switch (c.doe) {
            case Doe::KlikTweede:
                QTest::mouseClick(knoppen[1], Qt::LeftButton);
                break;
            case Doe::PijlEnter:
                knoppen[0]->setFocus();
                QTest::keyClick(knoppen[0], Qt::Key_Right);
                ASSERT_TRUE(knoppen[1]->hasFocus());
                QTest::keyClick(knoppen[1], Qt::Key_Return);
                break;
            case Doe::TypEnter: {
                QTest::keyClicks(box.veld(), QString::fromUtf8(c.getypt));
                // While the list of names is open, it has the keys, as on a screen.
                QWidget* lijst = QApplication::activePopupWidget();
                EXPECT_EQ(lijst != nullptr, c.antwoord != "Bram");
                if (c.kiesUitLijst && lijst)
                    QTest::keyClick(lijst, Qt::Key_Down);
                QTest::keyClick(lijst ? lijst : box.veld(), Qt::Key_Return);
                break;
            }
            case Doe::Annuleer:
                QTest::keyClick(&box, Qt::Key_Escape);
                break;
            }
            // Enter on a picture pressed it; the box is closed, or closes after the click's
            // animation.
            QTRY_VERIFY(!box.isVisible());
        });
        EXPECT_EQ(dialogs.naamVraag(vraagMet(namen)), c.antwoord);
        if (c.doe == Doe::PijlEnter)
            EXPECT_TRUE(gezegd.contains("Noor")) << gezegd.join('|').toStdString();
    }
}

// The pictures grow with the game: at twice the size they are twice as large, and with many
// children the buttons scroll instead of leaving the screen.
TEST(NaamVraag, PicturesGrowWithTheGameAndManyChildrenScroll)
{
    QSize klein, groot;
    int hoogte = 0;
    for (const double factor : {1.0, 2.0}) {
        RealDialogs dialogs;
        dialogs.scale = [factor] { return factor; };
        zodraOpen<NaamBox>([&](NaamBox& box) {
            (factor == 1.0 ? klein : groot) = box.kinderKnoppen().first()->iconSize();
            if (factor == 2.0)
                hoogte = box.height();
            box.reject();
        });
        QStringList klas;
        for (int i = 0; i < 30; ++i)
            klas << QStringLiteral("Kind %1").arg(i + 1);
        dialogs.naamVraag(vraagMet(factor == 1.0 ? klas.mid(0, 3) : klas));
    }
    EXPECT_GE(klein.height(), 48);
    // Four lines of text high: twice the font gives twice the lines, give or take how the
    // system's font rounds its line spacing at each size.
    EXPECT_NEAR(double(groot.height()) / klein.height(), 2.0, 0.08);
    ASSERT_NE(QApplication::primaryScreen(), nullptr);
    EXPECT_LE(hoogte, QApplication::primaryScreen()->availableGeometry().height());
}

// The grid of pictures: seven in a row, another child's picture pale and not to be chosen,
// the arrows and Enter choose as a click does, Escape chooses none.
TEST(NaamVraag, PictureGridChoosesByClickOrKeys)
{
    enum class Doe { KlikBleek, KlikDerde, PijlEnter, Escape };
    const struct {
        const char* what;
        Doe doe;
        int keuze;
    } cases[] = {
        {"a pale one clicked", Doe::KlikBleek, -1},
        {"clicked", Doe::KlikDerde, 2},
        {"keys", Doe::PijlEnter, 8},
        {"Escape", Doe::Escape, -1},
    };
    Dialogs::BeeldKeuze keuze;
    keuze.title = QStringLiteral("JOUW PLAATJE");
    keuze.text = QStringLiteral("Kies je eigen plaatje.");
    for (int i = 0; i < 28; ++i) {
        keuze.beelden << kleur(i % 2 ? Qt::red : Qt::blue);
        keuze.namen << QStringLiteral("wagen %1").arg(i + 1);
    }
    keuze.vrij = QVector<bool>(28, true);
    keuze.vrij[0] = false;
    keuze.vrij[5] = false;
    keuze.bezet = QStringList(28, QString());
    keuze.bezet[5] = QStringLiteral("Dat plaatje is van Emma");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RealDialogs dialogs;
        QStringList gezegd;
        dialogs.zeg = [&gezegd](const QString& t) { gezegd << t; };
        zodraOpen<BeeldRaster>([&](BeeldRaster& box) {
            const QList<QToolButton*>& knoppen = box.beeldKnoppen();
            ASSERT_EQ(knoppen.size(), 28);
            EXPECT_EQ(knoppen[6]->y(), knoppen[0]->y()); // seven in a row
            EXPECT_GT(knoppen[7]->y(), knoppen[0]->y());
            EXPECT_FALSE(knoppen[0]->isEnabled());
            EXPECT_EQ(knoppen[3]->accessibleName(), "wagen 4");
            switch (c.doe) {
            case Doe::KlikBleek: {
                gezegd.clear(); // the name of the picture with the ring
                QTest::mouseClick(knoppen[0], Qt::LeftButton);
                EXPECT_TRUE(gezegd.isEmpty()) << gezegd.join('|').toStdString();
                // A pale picture with an answer tells whose it is, shown and said.
                QTest::mouseClick(knoppen[5], Qt::LeftButton);
                EXPECT_TRUE(box.isVisible());
                EXPECT_EQ(gezegd, QStringList{"Dat plaatje is van Emma"});
                QStringList getoond;
                for (const QLabel* l : box.findChildren<QLabel*>())
                    getoond << l->text();
                EXPECT_TRUE(getoond.contains("Dat plaatje is van Emma")) << getoond.join('|').toStdString();
                // The arrows pass it by.
                knoppen[4]->setFocus();
                QTest::keyClick(knoppen[4], Qt::Key_Right);
                EXPECT_TRUE(knoppen[6]->hasFocus());
                box.reject();
                break;
            }
            case Doe::KlikDerde:
                QTest::mouseClick(knoppen[2], Qt::LeftButton);
                break;
            case Doe::PijlEnter:
                knoppen[1]->setFocus();
                QTest::keyClick(knoppen[1], Qt::Key_Down);
                ASSERT_TRUE(knoppen[8]->hasFocus());
                QTest::keyClick(knoppen[8], Qt::Key_Return);
                break;
            case Doe::Escape:
                QTest::keyClick(&box, Qt::Key_Escape);
                break;
            }
            QTRY_VERIFY(!box.isVisible());
        });
        EXPECT_EQ(dialogs.kiesBeeld(keuze), c.keuze);
        if (c.doe == Doe::PijlEnter)
            EXPECT_TRUE(gezegd.contains("wagen 9")) << gezegd.join('|').toStdString();
    }
}
