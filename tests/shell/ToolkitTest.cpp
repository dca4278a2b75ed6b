// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/AppPaths.h"
#include "shell/Cp1252.h"
#include "shell/PictureBox.h"
#include "shell/PictureCache.h"
#include "shell/RealDialogs.h"
#include "shell/ResultBox.h"
#include "shell/SpelerNaam.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QBuffer>
#include <QCompleter>
#include <QImageWriter>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "shell/Taal.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <cstdlib>

TEST(Toolkit, OneNameRuleForEveryChild)
{
    struct Case {
        const char* typed;
        const char* shown;
        const char* sameAs;
    } cases[] = {{"", "vriendje", "Vriendje"},
                 {" \t ", "vriendje", ""},
                 {" Emma ", "Emma", "emma"},
                 {"ÉLOÏSE", "ÉLOÏSE", "éloïse"},
                 {"Jan Piet", "Jan Piet", "jan piet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SpelerNaam::schoon(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
        EXPECT_TRUE(SpelerNaam::zelfdeKind(QString::fromUtf8(c.typed), QString::fromUtf8(c.sameAs)));
    }
    EXPECT_FALSE(SpelerNaam::zelfdeKind("Emma", "Ema"));
    EXPECT_FALSE(SpelerNaam::zelfdeKind("Jan Piet", "JanPiet"));
}

// The nameless child has one key in every language: its history, count and line stay one
// child when the game changes language.
TEST(Toolkit, TheNamelessChildIsOneChildInEveryLanguage)
{
    QStringList shown;
    for (const QString& code : taal::codes()) {
        SCOPED_TRACE(code.toStdString());
        taal::zet(code);
        shown << SpelerNaam::schoon(QString());
        EXPECT_EQ(SpelerNaam::sleutel(QString()), "vriendje");
        EXPECT_EQ(SpelerNaam::sleutel("Emma"), "emma");
    }
    EXPECT_EQ(shown.size(), 4);
    EXPECT_NE(shown[0], shown[3]); // shown in the language of the moment
    for (const QString& code : taal::codes()) {
        taal::zet(code);
        for (const QString& woord : shown)
            EXPECT_TRUE(SpelerNaam::zelfdeKind(woord, QString())) << woord.toStdString();
    }
    taal::zet(QStringLiteral("nl"));
}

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

// A photo turned by its camera is shown upright; a huge one (a station of 12000x9000 pixels,
// beyond what Qt decodes at full size) is shown shrunk to what the screen can show.
TEST(Toolkit, PicturesAreTurnedAndHugeOnesShrunk)
{
    QTemporaryDir dir;
    QImage liggend(40, 20, QImage::Format_RGB32);
    liggend.fill(Qt::white);
    liggend.setPixel(0, 0, qRgb(0, 0, 0));
    const auto jpeg = [&](const QString& name, QImageIOHandler::Transformations turn) {
        QImageWriter writer(dir.filePath(name), "jpeg");
        writer.setTransformation(turn);
        EXPECT_TRUE(writer.write(liggend)) << writer.errorString().toStdString();
        return dir.filePath(name);
    };
    // A small picture that says it is 12000x9000 (its missing data decodes grey).
    QByteArray huge;
    {
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(liggend.save(&buffer, "jpeg"));
        const qsizetype sof = huge.indexOf("\xFF\xC0");
        ASSERT_GE(sof, 0);
        huge[sof + 5] = char(9000 >> 8);
        huge[sof + 6] = char(9000 & 0xFF);
        huge[sof + 7] = char(12000 >> 8);
        huge[sof + 8] = char(12000 & 0xFF);
        QFile f(dir.filePath("station.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(huge);
    }

    PictureCache cache;
    EXPECT_EQ(cache.load(jpeg("recht.jpg", QImageIOHandler::TransformationNone)).size(), QSize(40, 20));
    EXPECT_EQ(cache.load(jpeg("gedraaid.jpg", QImageIOHandler::TransformationRotate90)).size(), QSize(20, 40));
    const QImage station = cache.load(dir.filePath("station.jpg"));
    ASSERT_FALSE(station.isNull());
    EXPECT_LE(station.width(), PictureCache::largestDrawn().width());
    EXPECT_LE(station.height(), PictureCache::largestDrawn().height());
    EXPECT_EQ(station.width() * 3, station.height() * 4);
}

TEST(Toolkit, Windows1252RoundTrips)
{
    const QByteArray bytes("Andr\xe9 \x80 \x93ok\x94", 12);
    const QString text = cp1252::decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("André € “ok”"));
    EXPECT_EQ(cp1252::encode(text), bytes);
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("日本")), QByteArray("??"));
}

// A picture box draws its picture stretched and smooth whatever its size; only a box of
// modest size keeps a copy of the picture at its drawn size (a full-screen one would cost as
// much memory as the picture again).
TEST(Toolkit, PictureBoxesDrawSmoothAndKeepACopyOnlyWhenSmall)
{
    QImage picture(400, 250, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 249, 128));
    const struct {
        QSize box;
        bool keepsCopy;
    } cases[] = {{{300, 180}, true}, {{1200, 750}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.width());
        PictureBox box;
        box.setStretch(true);
        box.setPicture(picture);
        box.resize(c.box);
        const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(box.keepsScaledCopy(), c.keepsCopy);
        const QImage expected =
            picture.scaled(c.box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        for (int y = 0; y < c.box.height(); y += 7)
            for (int x = 0; x < c.box.width(); x += 7) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 3);
    }
}

// A message box grows with the game's factor, its sign and buttons with it, but never so far
// that a line is cut: its width is capped by the box itself, so on a large factor the font grows
// only as far as it fits.
TEST(Toolkit, MessageBoxesGrowWithoutCuttingALine)
{
    for (const double factor : {1.0, 1.5, 4.0}) {
        SCOPED_TRACE(factor);
        RealDialogs dialogs;
        dialogs.scale = [factor] { return factor; };
        int designPixels = 0, shownPixels = 0, needed = 0, width = 0, line = 0, icon = 0;
        int buttonHeight = 0, buttonRoom = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box)); // shown, so it has sized itself
            designPixels = QFontInfo(QApplication::font()).pixelSize();
            shownPixels = QFontInfo(box->font()).pixelSize();
            needed = box->layout()->totalMinimumSize().width();
            width = box->width();
            line = QFontMetrics(box->font()).lineSpacing();
            icon = int(box->iconPixmap().deviceIndependentSize().height());
            const QAbstractButton* ok = box->buttons().value(0);
            ASSERT_NE(ok, nullptr);
            buttonHeight = ok->height();
            buttonRoom = ok->width() - QFontMetrics(box->font()).horizontalAdvance(ok->text());
            box->accept();
        });
        dialogs.messageBox(QStringLiteral("Je hebt het treintje NIET JUIST nagemaakt.\n\n"
                                          "Probeer het volgende treintje eens na te maken."),
                           Dialogs::Warning, QStringLiteral("OEPS !"));
        EXPECT_LE(needed, width);
        EXPECT_GE(shownPixels, designPixels);
        // The sign as high as two lines, and room around the button's word, at every size.
        EXPECT_GE(icon, 2 * line - 1);
        EXPECT_GE(buttonHeight, line * 3 / 2);
        EXPECT_GE(buttonRoom, line);
        if (factor > 1.0) {
            EXPECT_GT(shownPixels, designPixels);
        }
    }
}

namespace {
/// Runs `doe` on the input box as soon as it is open, with its line; a box `doe` left open is
/// closed.
void zodraInvoer(std::function<void(QInputDialog&, QLineEdit*)> doe)
{
    QTimer::singleShot(0, [doe] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        doe(*box, edit);
        if (box->isVisible())
            box->reject();
    });
}
}

// The input box offers the completions that begin with what is typed, whatever its case.
TEST(Toolkit, InputBoxCompletesKnownNames)
{
    RealDialogs dialogs;
    QStringList offered;
    zodraInvoer([&](QInputDialog&, QLineEdit* edit) {
        ASSERT_NE(edit->completer(), nullptr);
        QTest::keyClicks(edit, "em");
        QCompleter* completer = edit->completer();
        for (int i = 0; completer->setCurrentRow(i); ++i)
            offered << completer->currentCompletion();
    });
    dialogs.inputBox("Naam?", "JE NAAM IS ...", {"Emma", "Noor", "EMIEL"});
    EXPECT_EQ(offered, QStringList({"Emma", "EMIEL"}));
}

// One Return answers: with a name marked in the list of completions, or the letters typed.
TEST(Toolkit, InputBoxAnswersAtOneReturnWithTheListOpen)
{
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        RealDialogs dialogs;
        zodraInvoer([&](QInputDialog&, QLineEdit* edit) {
            QTest::keyClicks(edit, "noor");
            QWidget* list = QApplication::activePopupWidget();
            ASSERT_NE(list, nullptr);
            if (marked)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.inputBox("Naam?", "Samenvoegen", {"Emma", "Noortje"}), marked ? "Noortje" : "noor");
    }
}

// A name is picked from a list: the arrows and one Return take it; Escape takes none.
TEST(Toolkit, ListPicksOneNameAtOneReturn)
{
    const struct {
        const char* what;
        std::vector<Qt::Key> keys;
        QString answer;
    } cases[] = {
        {"the first", {Qt::Key_Return}, "Emma"},
        {"down to the second", {Qt::Key_Down, Qt::Key_Return}, "Noor"},
        {"cancelled", {Qt::Key_Down, Qt::Key_Escape}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RealDialogs dialogs;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            for (const QLineEdit* edit : box->findChildren<QLineEdit*>())
                EXPECT_FALSE(edit->isVisible()); // nothing to type
            shown = box->comboBoxItems();
            for (Qt::Key key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key);
            if (box->isVisible())
                box->reject();
        });
        EXPECT_EQ(dialogs.kiesUitLijst("Hetzelfde kind als ...", "Samenvoegen", {"Emma", "Noor", "Bram"}),
                  c.answer);
        EXPECT_EQ(shown, QStringList({"Emma", "Noor", "Bram"}));
    }
}

// An input box with a limit takes no more characters than that, typed or pasted.
TEST(Toolkit, InputBoxTakesAtMostItsCharacters)
{
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> enter;
        QString answer;
    } cases[] = {
        {"typed", [](QLineEdit* e) { QTest::keyClicks(e, "Annemieke-Josephine"); }, "Annemieke-Josep"},
        {"pasted", [](QLineEdit* e) { e->insert(QString(1000, 'm')); }, ""},
        {"an emoji is one", [](QLineEdit* e) { e->insert(QString::fromUtf8("👨‍👩‍👧 Noor 🚂 Ayşe Ν")); },
         QString::fromUtf8("👨‍👩‍👧 Noor 🚂 Ayşe Ν")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RealDialogs dialogs;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            c.enter(edit);
            box->accept();
        });
        EXPECT_EQ(dialogs.inputBox("Naam?", "JE NAAM IS ...", {}, {}, 15), c.answer);
    }
}

// A question's named buttons stand in the order given; Enter, Escape and the close box answer
// with the default one, a click with the one clicked. A Yes/No box still answers Ja or Nee.
TEST(Toolkit, QuestionsAnswerByTheirButtons)
{
    enum class Doe { Enter, Escape, Sluit, KlikTweede };
    const struct {
        const char* what;
        Doe doe;
        bool jaNee;
        int answer;
    } cases[] = {
        {"Enter", Doe::Enter, false, 2},          {"Escape", Doe::Escape, false, 2},
        {"close box", Doe::Sluit, false, 2},      {"click", Doe::KlikTweede, false, 1},
        {"Yes/No Enter", Doe::Enter, true, Dialogs::AnswerYes},
        {"Yes/No Escape", Doe::Escape, true, Dialogs::AnswerNo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RealDialogs dialogs;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
            std::sort(buttons.begin(), buttons.end(),
                      [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
            QStringList names;
            for (QPushButton* b : buttons)
                names << b->text();
            EXPECT_EQ(names, c.jaNee ? QStringList({"&Ja", "&Nee"})
                                     : QStringList({"&Ja", "&Nee", "&Verder spelen"}));
            switch (c.doe) {
            case Doe::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Doe::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case Doe::Sluit: box->close(); break;
            case Doe::KlikTweede: QTest::mouseClick(buttons.value(1), Qt::LeftButton); break;
            }
        });
        const int answer = c.jaNee
            ? dialogs.messageBox("Verder ?", Dialogs::YesNo | Dialogs::Information)
            : dialogs.question("Verder ?", {}, {"&Ja", "&Nee", "&Verder spelen"}, 2);
        EXPECT_EQ(answer, c.answer);
    }
}

// Each button of a question is said as the child points at it or moves to it, once while it
// stays there.
TEST(Toolkit, QuestionButtonsAreSaidWhenPointedAt)
{
    RealDialogs dialogs;
    QStringList said;
    dialogs.zeg = [&said](const QString& t) { said << t; };
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QList<QAbstractButton*> buttons = box->buttons();
        ASSERT_EQ(buttons.size(), 3);
        QAbstractButton* eerste = buttons[0];
        for (QAbstractButton* b : buttons)
            if (b->text() == "&Ja")
                eerste = b;
        QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(eerste, &in);
        QApplication::sendEvent(eerste, &in); // still on it: not said again
        QEvent uit(QEvent::Leave);
        QApplication::sendEvent(eerste, &uit);
        QApplication::sendEvent(eerste, &in);
        box->reject();
    });
    dialogs.question("Wil je de 10 hoogste scores zien ?", {}, {"&Ja", "&Nee", "&Verder spelen"}, 2,
                     Dialogs::Information, {"Stoppen, en eerst de beste spelers zien.", "Stoppen.", "Verder spelen."});
    // Pointed at twice; the default button, which has the focus, may have been said first.
    EXPECT_EQ(said.count("Stoppen, en eerst de beste spelers zien."), 2) << said.join('|').toStdString();
    EXPECT_EQ(said.last(), "Stoppen, en eerst de beste spelers zien.");
    said.removeAll("Stoppen, en eerst de beste spelers zien.");
    EXPECT_TRUE(said.isEmpty() || said == QStringList{"Verder spelen."}) << said.join('|').toStdString();
}

// A question with a picture on each button, as the door asks: each button shows its picture
// and is large enough for a child's finger (at least 9 mm at 96 dpi), whatever its text.
TEST(Toolkit, PictureButtonsOfAQuestionFitAFinger)
{
    RealDialogs dialogs;
    QVector<QImage> beelden;
    for (const QColor kleur : {QColor(Qt::yellow), QColor(Qt::red), QColor(Qt::blue)}) {
        QImage beeld(128, 128, QImage::Format_ARGB32);
        beeld.fill(kleur);
        beelden << beeld;
    }
    bool gezien = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QList<QAbstractButton*> buttons = box->buttons();
        ASSERT_EQ(buttons.size(), 3);
        for (QAbstractButton* b : buttons) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_GE(b->iconSize().height(), 48);
            EXPECT_GE(b->height(), 56);
            EXPECT_GE(b->width(), 56);
            EXPECT_TRUE(box->rect().contains(b->geometry().translated(b->parentWidget()->mapTo(box, QPoint()))));
        }
        gezien = true;
        QTimer::singleShot(0, box, [box, verder = buttons.value(2)] {
            EXPECT_EQ(box->focusWidget(), verder); // the keys start on the default answer
            box->reject();
        });
    });
    EXPECT_EQ(dialogs.question("Ben je klaar?", {}, {"&Ja", "&Nee", "&Verder spelen"}, 2,
                               Dialogs::Information, {}, beelden),
              2);
    EXPECT_TRUE(gezien);
}

// The result box: the picture large beside the text, the text in the font asked for, one
// large button that closes it.
TEST(Toolkit, ResultBoxIsChildSized)
{
    for (const int pixels : {28, 40, 110}) {
        SCOPED_TRACE(pixels);
        RealDialogs dialogs;
        QImage sign(512, 512, QImage::Format_ARGB32);
        sign.fill(Qt::green);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(pixels);
        QString title;
        int textPixels = 0, pictureSide = 0, buttonHeight = 0;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ResultBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text->text();
            textPixels = QFontInfo(box->text->font()).pixelSize();
            pictureSide = box->picture->pixmap().deviceIndependentSize().toSize().height();
            buttonHeight = box->ok->height();
            QTest::mouseClick(box->ok, Qt::LeftButton);
        });
        dialogs.resultBox({QStringLiteral("Je hebt het treintje JUIST nagemaakt.\r\n\r\nProbeer het "
                                          "volgende treintje eens na te maken."),
                           QStringLiteral("PRIMA !"), Dialogs::Information, sign, font, {}, {}});
        EXPECT_EQ(title, "PRIMA !");
        EXPECT_FALSE(text.contains(u'\r'));
        EXPECT_TRUE(text.startsWith("Je hebt het treintje JUIST nagemaakt.\n\nProbeer"));
        EXPECT_GE(textPixels, pixels);
        EXPECT_GE(pictureSide, pixels * 3);
        EXPECT_GE(buttonHeight, pixels * 3 / 2);
    }
}

// A result box leaves in sight what it is asked to (the game's counters): it stands to its left.
TEST(Toolkit, ResultBoxLeavesTheCountersInSight)
{
    RealDialogs dialogs;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    QImage sign(64, 64, QImage::Format_ARGB32);
    sign.fill(Qt::green);
    Dialogs::Result result{QStringLiteral("Je hebt het treintje JUIST nagemaakt."),
                           QStringLiteral("PRIMA !"), Dialogs::Information, sign, font, {}, {}, {}};
    const auto open = [&] {
        QRect at;
        QTimer::singleShot(20, [&] {
            auto* box = qobject_cast<ResultBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            at = box->frameGeometry();
            box->accept();
        });
        dialogs.resultBox(result);
        return at;
    };
    const QRect alone = open();
    ASSERT_FALSE(alone.isEmpty());
    // Counters under the box's right quarter.
    result.inZicht = QRect(alone.right() - alone.width() / 4, alone.top() + 10, alone.width() / 4, 40);
    const QRect beside = open();
    EXPECT_FALSE(beside.intersects(result.inZicht)) << beside.x() << "," << beside.y();
    EXPECT_LT(beside.right(), result.inZicht.left());
    EXPECT_EQ(beside.size(), alone.size());
}

// After a wrong train: a second button with its picture beside OK; OK stays the default.
TEST(Toolkit, ResultBoxOffersASecondTry)
{
    enum class Doe { Enter, Escape, KlikOpnieuw, SpatieOpnieuw };
    const std::pair<Doe, int> cases[] = {{Doe::Enter, Dialogs::AnswerOk},
                                         {Doe::Escape, Dialogs::AnswerOk},
                                         {Doe::KlikOpnieuw, Dialogs::AnswerRetry},
                                         {Doe::SpatieOpnieuw, Dialogs::AnswerRetry}};
    for (const auto& [doe, verwacht] : cases) {
        SCOPED_TRACE(int(doe));
        RealDialogs dialogs;
        QImage pijl(64, 64, QImage::Format_ARGB32);
        pijl.fill(Qt::blue);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(40);
        QSize icon;
        bool beide = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<ResultBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->opnieuw, nullptr);
            beide = box->ok->isVisible() && box->opnieuw->isVisible() && box->ok->isDefault()
                    && !box->opnieuw->isDefault();
            icon = box->opnieuw->iconSize();
            switch (doe) {
            case Doe::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Doe::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case Doe::KlikOpnieuw: QTest::mouseClick(box->opnieuw, Qt::LeftButton); break;
            case Doe::SpatieOpnieuw:
                box->opnieuw->setFocus();
                QTest::keyClick(box->opnieuw, Qt::Key_Space);
                break;
            }
            // A box the step left open fails the case instead of waiting for ever.
            QTimer::singleShot(0, box, [box] { box->done(-1); });
        });
        Dialogs::Result fout{QStringLiteral("Je hebt het treintje NIET JUIST nagemaakt."),
                             QStringLiteral("OEPS !"), Dialogs::Warning, pijl, font,
                             QStringLiteral("&nog eens"), pijl};
        EXPECT_EQ(dialogs.resultBox(fout), verwacht);
        EXPECT_TRUE(beide);
        EXPECT_GE(icon.height(), 40); // a picture a child sees, as large as the text
    }
}
