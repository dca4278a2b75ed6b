// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpDrawing.h"
#include "help/HelpText.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The size is in pixels, not points, so it does not scale with the resolution of the screen the
// test runs on.
QFont helpFont()
{
    QFont f("Arial");
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

// A new QImage has undefined pixels, so the fill is needed before a test may take black to mean
// "nothing drawn here".
QImage blackBuffer()
{
    QImage img(561, 281, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Always writes to Help.txt, so a second call on the same directory replaces the first file. The
// QFile closes when the function returns, which puts the bytes on disk before the caller reads the
// path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("Help.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
}

TEST(HelpText, Cp1252DecodesTheWindowsRangeAndLatin1)
{
    // Bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1, such as 0x80 for the euro
    // sign. From 0xA0 up a byte equals its code point, and the unassigned 0x81 comes through as
    // U+0081.
    const QByteArray bytes("A\x80\x93\x94\x96\xE9\xEB\x9F\x81\xA0\xFF", 11);
    const QString expected = QString::fromUtf16(
        u"A\u20AC\u201C\u201D\u2013\u00E9\u00EB\u0178\u0081\u00A0\u00FF");
    EXPECT_EQ(help::decodeCp1252(bytes), expected);
}

TEST(HelpText, Cp1252TableMatchesTheSystemCodec)
{
    QStringDecoder system("windows-1252");
    if (!system.isValid())
        GTEST_SKIP() << "no windows-1252 codec in this Qt";
    // Compares byte by byte, so a wrong entry in the table is reported with its own number.
    for (int b = 0; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue; // unassigned in the code page
        const QByteArray one(1, char(b));
        EXPECT_EQ(help::decodeCp1252(one), QString(system.decode(one))) << "byte " << b;
    }
}

TEST(HelpText, SplitsOnLineEndsKeepingEmptyLinesAndCutsLongLines)
{
    // A line of exactly the longest length allowed: it must stay whole, while one character more
    // must be cut.
    const QString lang(help::MaxTekens, u'a');
    // A line end closes a line and does not open a new one: "een\r\n" is one line, and an empty
    // line shows only when it has its own line end. Only the "\r" right before the "\n" belongs to
    // the line end; in the last row the other "\r" stays as text and fills the line to exactly
    // MaxTekens.
    const struct {
        QByteArray text;
        QStringList regels;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"een", {"een"}},
        {"een\r\n", {"een"}},
        {"een\r\n\r\ntwee", {"een", "", "twee"}},
        {"een\r\n\r\n", {"een", ""}},
        {"een\ntwee\r\ndrie\n", {"een", "twee", "drie"}},
        {"  ingesprongen \r\n", {"  ingesprongen "}},
        {lang.toLatin1() + "\r\nb", {lang, "b"}},
        {lang.toLatin1() + "xyz\r\nb", {lang, "b"}},
        {lang.toLatin1() + "x", {lang}},
        {lang.toLatin1().chopped(1) + "\r\r\n", {lang.chopped(1) + u'\r'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help::splitRegels(c.text), c.regels) << c.text.left(20).toStdString();
}

TEST(HelpText, BlankIsOnlyWhiteSpace)
{
    EXPECT_TRUE(help::isLeeg({}));
    // A non-breaking space (0xA0) counts as white space too.
    EXPECT_TRUE(help::isLeeg({"", " \t", QString(1, QChar(0xA0))}));
    EXPECT_FALSE(help::isLeeg({"", "  x"}));
    EXPECT_FALSE(help::isLeeg({"."}));
}

TEST(HelpText, ReadingStopsAtItsLimits)
{
    // Five lines more than MaxRegels, so the last line kept must be number 3000.
    QByteArray veel;
    for (int i = 1; i <= 3005; ++i)
        veel += "regel " + QByteArray::number(i) + "\r\n";
    // The first line takes 5 bytes, so reading stops at MaxBytes while still among the spaces and
    // "twee" is never reached. That leaves two lines, the second cut to MaxTekens.
    const QByteArray groot = "een\r\n" + QByteArray(help::MaxBytes, ' ') + "\r\ntwee\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        QString eerste;
        QString laatste;
        int aantal;
    } rows[] = {
        {"3000 lines", veel, {"regel 1"}, "regel 3000", help::MaxRegels},
        {"16 MB", groot, {"een"}, QString(help::MaxTekens, u' '), 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const auto regels = help::leesHelpTekst(writeFile(dir, row.bytes));
        ASSERT_TRUE(regels);
        ASSERT_EQ(regels->size(), row.aantal);
        EXPECT_EQ(regels->first(), row.eerste);
        EXPECT_EQ(regels->last(), row.laatste);
    }
}

TEST(HelpText, ReadsCp1252AndFailsOnMissingOrUnreadable)
{
    QTemporaryDir dir;
    const auto regels = help::leesHelpTekst(writeFile(dir, "Caf\xE9\r\n\x93ja\x94\r\n"));
    // The result is tested before it is dereferenced; a file that cannot be read gives a result
    // that tests false, as the last checks of this test show.
    ASSERT_TRUE(regels);
    EXPECT_EQ(*regels, (QStringList{QString::fromUtf16(u"Caf\u00E9"),
                                    QString::fromUtf16(u"\u201Cja\u201D")}));

    EXPECT_FALSE(help::leesHelpTekst(dir.filePath("Ontbreekt.txt")));
    // A directory exists but cannot be opened as a file, which makes it a case of its own beside
    // the missing path.
    QDir(dir.path()).mkdir("Map.txt");
    EXPECT_FALSE(help::leesHelpTekst(dir.filePath("Map.txt")));
}

namespace {
// The warnings of the program while it lives.
struct Waarschuwingen {
    // Static because qInstallMessageHandler takes a plain function pointer, and a lambda with
    // captures does not convert to one. The list is therefore shared, so only one of these may
    // live at a time, and the constructor empties it for each new use.
    static inline QStringList lines;
    QtMessageHandler previous;
    Waarschuwingen()
    {
        lines.clear();
        // Keeps only messages of the category "wagonella". Others are dropped and not passed on to
        // the previous handler.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
            if (QByteArray(c.category) == "wagonella")
                lines << m;
        });
    }
    // Puts the earlier handler back, so that messages after this scope are handled as before.
    ~Waarschuwingen() { qInstallMessageHandler(previous); }
};

// taal is the part of the file name before ".txt", dot included: "" gives Help.txt and ".fr" gives
// Help.fr.txt. The text is decoded as Windows-1252 whatever the file holds, so the tests count on
// the source files being in that encoding.
QString helpIn(const char* taal)
{
    QFile f(QStringLiteral(WAGONELLA_SOURCE_DATA "/Data/Help%1.txt").arg(taal));
    f.open(QIODevice::ReadOnly);
    return help::decodeCp1252(f.readAll());
}
}

// The shipped help of each language, saved as a teacher's editor may save it: each reads as
// the same lines; bytes in neither encoding are shown all the same, with a warning.
TEST(HelpText, ReadsTheSameHelpInEitherEncoding)
{
    using help::Codering;
    const QByteArray bom("\xEF\xBB\xBF");
    const auto utf8 = [](const QString& t) { return t.toUtf8(); };
    const auto cp1252 = [](const QString& t) {
        QStringEncoder enc("windows-1252");
        return QByteArray(enc.encode(t));
    };
    // Takes its text by value, because replace changes the string it is called on.
    const auto lf = [](QString t) { return t.replace("\r\n", "\n"); };
    // bewaar turns the text into the bytes an editor would save, and codering is what lees must
    // recognise in them. Pure ASCII gives the same bytes in both encodings and is reported as
    // Utf8.
    const struct {
        const char* what;
        const char* taal;
        std::function<QByteArray(const QString&)> bewaar;
        Codering codering;
    } rows[] = {
        {"nl, all ASCII", "", utf8, Codering::Utf8},
        {"fr Windows-1252", ".fr", cp1252, Codering::Windows1252},
        {"fr UTF-8", ".fr", utf8, Codering::Utf8},
        {"fr UTF-8 with BOM", ".fr", [&](const QString& t) { return bom + utf8(t); }, Codering::Utf8},
        {"fr UTF-8, LF only", ".fr", [&](const QString& t) { return utf8(lf(t)); }, Codering::Utf8},
        {"de Windows-1252", ".de", cp1252, Codering::Windows1252},
        {"de UTF-8 with BOM", ".de", [&](const QString& t) { return bom + utf8(t); }, Codering::Utf8},
        {"de Windows-1252, LF only", ".de", [&](const QString& t) { return cp1252(lf(t)); },
         Codering::Windows1252},
        {"en with a byte order mark", ".en", [&](const QString& t) { return bom + utf8(t); },
         Codering::Utf8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString tekst = helpIn(row.taal);
        // helpIn does not report a file it cannot open, so this stops an empty text from matching
        // itself.
        ASSERT_GT(tekst.size(), 500);
        QStringList verwacht = tekst.split("\r\n");
        // QString::split leaves an empty piece after the final "\r\n", whereas the reader gives no
        // line there.
        verwacht.removeLast(); // the last line end
        const QByteArray bytes = row.bewaar(tekst);
        const help::Tekst gelezen = help::lees(bytes);
        EXPECT_EQ(gelezen.codering, row.codering);
        EXPECT_EQ(gelezen.regels, verwacht);

        // Made anew for each row and only after lees, so the list holds just what leesHelpTekst
        // logs.
        Waarschuwingen log;
        QTemporaryDir dir;
        const auto regels = help::leesHelpTekst(writeFile(dir, bytes));
        ASSERT_TRUE(regels);
        EXPECT_EQ(*regels, verwacht);
        EXPECT_EQ(log.lines, QStringList{});
    }
    // The German help holds letters outside ASCII in both encodings, or the rows prove nothing.
    EXPECT_NE(utf8(helpIn(".de")), cp1252(helpIn(".de")));
}

TEST(HelpText, BytesInNeitherEncodingAreShownWithAWarning)
{
    using help::Codering;
    // The encoder writes no byte order mark by default, so the row adds the bytes FF FE itself.
    QStringEncoder utf16("UTF-16LE");
    // Without a valid encoding the bytes are shown one by one as Windows-1252. In the UTF-16 row
    // the "\r" is followed by a zero byte and not by "\n", so it stays in the first line; the
    // explicit lengths 14 and 5 keep those zeros from ending the strings. A UTF-8 byte order mark
    // does settle the decoding: the mark is dropped and the stray 0xE9 becomes U+FFFD.
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList regels;
    } rows[] = {
        {"UTF-16 with its byte order mark",
         QByteArray("\xFF\xFE") + QByteArray(utf16.encode(u"Hallo\r\nj\u00E9")),
         {QString::fromUtf16(u"\u00FF\u00FEH\0a\0l\0l\0o\0\r\0", 14), QString::fromUtf16(u"\0j\0\u00E9\0", 5)}},
        {"an unassigned byte beside a broken UTF-8 sequence", "Caf\xC3\r\n\x81x\r\n",
         {QString::fromUtf16(u"Caf\u00C3"), QString::fromUtf16(u"\u0081x")}},
        {"a byte order mark, then Windows-1252", "\xEF\xBB\xBF" "Caf\xE9\r\n",
         {QString::fromUtf16(u"Caf\uFFFD")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(help::lees(row.bytes).codering, Codering::Geen);
        Waarschuwingen log;
        QTemporaryDir dir;
        const QString path = writeFile(dir, row.bytes);
        const auto regels = help::leesHelpTekst(path);
        ASSERT_TRUE(regels);
        EXPECT_EQ(*regels, row.regels);
        // Exactly one warning for the whole file, however many bytes do not fit, and it names the
        // file so that it can be found.
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.first().contains(path));
        EXPECT_TRUE(log.lines.first().contains("neither UTF-8 nor Windows-1252"));
    }
}

TEST(HelpText, CutsAUtf8LineAfterItsCharactersNotItsBytes)
{
    // The letter takes two bytes in UTF-8, so a limit counted in bytes would leave only half of
    // the MaxTekens characters expected here.
    const QString lang(help::MaxTekens + 5, QChar(0x00E9));
    const help::Tekst t = help::lees(lang.toUtf8() + "\r\nb\r\n");
    EXPECT_EQ(t.codering, help::Codering::Utf8);
    EXPECT_EQ(t.regels, (QStringList{lang.left(help::MaxTekens), "b"}));
}

TEST(HelpDrawing, LineColourByHeight)
{
    // Blue stays at 255 while red and green fall together as the line rises, from white at 244 to
    // (34, 34, 255) at 31. At 30 the colour jumps to black, without a transition.
    const struct {
        int y;
        QColor colour;
    } cases[] = {
        {10000, QColor(255, 255, 255)}, {245, QColor(255, 255, 255)},
        {244, QColor(255, 255, 255)},   {220, QColor(239, 239, 255)},
        {100, QColor(109, 109, 255)},   {47, QColor(51, 51, 255)},
        {31, QColor(34, 34, 255)},      {30, QColor(0, 0, 0)},
        {0, QColor(0, 0, 0)},           {-26, QColor(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help::regelKleur(c.y), c.colour) << "y = " << c.y;
}

TEST(HelpDrawing, RestartOnlyForTheLastLineBelowMinus25)
{
    EXPECT_FALSE(help::isHerstart(-25, 5, 5));
    EXPECT_TRUE(help::isHerstart(-26, 5, 5));
    EXPECT_FALSE(help::isHerstart(-26, 4, 5));
    EXPECT_EQ(help::regelY(1, 281), 299);
    EXPECT_EQ(help::regelX(561, 101), 230);
}

TEST(HelpDrawing, GradientRunsFromBlueAtTheTopToBlackAtTheBottom)
{
    QImage back(561, 281, QImage::Format_RGB32);
    // Grey to begin with, so a pixel the gradient skips keeps its red and green and fails the
    // check on their sum.
    back.fill(QColor(0xC0, 0xC0, 0xC0));
    help::TekenVerloop(back);

    EXPECT_EQ(back.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(back.pixelColor(560, 0), QColor(0, 0, 255));
    EXPECT_EQ(back.pixelColor(0, 280), QColor(0, 0, 1));
    EXPECT_EQ(back.pixelColor(560, 280), QColor(0, 0, 1));
    // One above the highest blue, so that the first row, with 255, passes both bounds.
    int previous = 256;
    for (int y = 0; y < back.height(); ++y) {
        // Column 0 stands for its row; the next two checks compare it with the right edge and the
        // middle.
        const QColor left = back.pixelColor(0, y);
        ASSERT_EQ(back.pixelColor(560, y), left) << "row " << y;
        ASSERT_EQ(back.pixelColor(280, y), left) << "row " << y;
        ASSERT_EQ(left.red() + left.green(), 0) << "row " << y;
        ASSERT_LE(left.blue(), previous) << "row " << y;
        ASSERT_GE(left.blue(), previous - 2) << "row " << y; // ~0.9 per row, no jumps
        previous = left.blue();
    }
}

TEST(HelpDrawing, LinesAreCentredAndColouredByTheirHeight)
{
    QImage buffer = blackBuffer();
    // One line whose top lands on y = 100.
    help::printRegels(buffer, helpFont(), {"HIH"}, 1, 100 - help::RegelAfstand, {});

    // The box starts inside out, so the first printed pixel sets all four sides. If nothing is
    // printed, right stays -1 and the check after the loop says so.
    int left = buffer.width(), right = -1, top = buffer.height(), bottom = -1;
    QColor brightest(0, 0, 0);
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x) {
            const QColor c = buffer.pixelColor(x, y);
            if (c == Qt::black)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            if (c.red() + c.green() + c.blue() > brightest.red() + brightest.green() + brightest.blue())
                brightest = c;
        }
    ASSERT_GE(right, 0) << "nothing printed";
    // The free space on the left against that on the right. "HIH" reads the same mirrored, so the
    // two may differ by no more than rounding and the soft edges of the letters.
    EXPECT_NEAR(left, buffer.width() - 1 - right, 2);
    EXPECT_GE(top, 100);
    EXPECT_LT(bottom, 100 + QFontMetrics(helpFont()).height());
    // The colour for y = 100. Softened edge pixels are mixed with the black ground and so are
    // darker, which is why the brightest pixel is the pure text colour.
    EXPECT_EQ(brightest, QColor(109, 109, 255)); // the stems are fully covered
}

// Every line stands out at least 4.5:1 from what it is drawn on: the gradient, or where that is
// too close to its colour, an outline in black or white.
TEST(HelpDrawing, EveryLineStandsOutFromWhatItIsDrawnOn)
{
    // Black on white is the largest contrast there is, 21:1. Pure blue on black gets only 2.44,
    // which is why some lines cannot do without an outline.
    EXPECT_NEAR(help::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(help::contrast(QColor(0, 0, 255), Qt::black), 2.44, 0.01);
    QImage back(561, 281, QImage::Format_RGB32);
    help::TekenVerloop(back);
    // Runs past both edges, so lines that are only partly in the picture are tested too.
    for (int y = -30; y <= 300; ++y) {
        const QColor tekst = help::regelKleur(y);
        // With an outline the text borders on the outline and not on the gradient, so only that
        // contrast counts.
        if (help::heeftRand(y, back.height())) {
            ASSERT_GE(help::contrast(tekst, help::randKleur(tekst)), 4.5) << "y = " << y;
            continue;
        }
        // Checks each row the line covers, limited to the picture. One column is enough, because
        // the gradient has the same colour across a row.
        for (int r = std::max(0, y); r < std::min(back.height(), y + help::RegelAfstand); ++r)
            ASSERT_GE(help::contrast(tekst, back.pixelColor(0, r)), 4.5) << "y = " << y << ", row " << r;
    }

    const int hoogte = QFontMetrics(helpFont()).height();
    // The loop above tests the rule; this one tests the printed pixels, at heights from black text
    // near the top to white text near the bottom.
    for (int y : {5, 40, 100, 200, 260}) {
        QImage buffer = back;
        help::RegelDrukker drukker(helpFont());
        drukker.print(buffer, back, {"HIH"}, 1, y - help::RegelAfstand, {});
        const QColor tekst = help::regelKleur(y);
        bool tekstGezien = false;
        // 1 is the contrast of a colour with itself, the lowest value possible.
        double verschil = 1;
        // Two rows more above and below, to take in an outline that reaches outside the letters.
        for (int r = std::max(0, y - 2); r < std::min(buffer.height(), y + hoogte + 2); ++r)
            for (int x = 0; x < buffer.width(); ++x) {
                const QColor c = buffer.pixelColor(x, r);
                // Both are needed: the pure text colour must appear somewhere, and something in
                // the same band must stand out from it by 4.5.
                tekstGezien = tekstGezien || c == tekst;
                verschil = std::max(verschil, help::contrast(c, tekst));
            }
        EXPECT_TRUE(tekstGezien) << "y = " << y;
        EXPECT_GE(verschil, 4.5) << "y = " << y;
    }
}

TEST(HelpDrawing, RestartRunsBeforeTheLastLineIsPrinted)
{
    const QStringList regels{"een", "twee", "drie"};
    // The last of three lines lies 3 * 18 = 54 below the offset, so the offsets are -79 and -80.
    // One pixel decides: -25 does not restart, -26 does, with one call and true as the result.
    for (int lastY : {-25, -26}) {
        QImage buffer = blackBuffer();
        int calls = 0;
        const bool restarted = help::printRegels(buffer, helpFont(), regels, 3,
                                                 lastY - 3 * help::RegelAfstand,
                                                 [&] { ++calls; });
        EXPECT_EQ(restarted, lastY == -26);
        EXPECT_EQ(calls, lastY == -26 ? 1 : 0);
    }
}

// Printing only the lines in view gives the picture of printing every line; so does the
// printer of the window, tick after tick, which changes nothing outside the region it returns.
TEST(HelpDrawing, VisibleLinesAndTheTickPrinterGiveThePictureOfEveryLine)
{
    QFile shipped(QStringLiteral(WAGONELLA_SOURCE_DATA) + "/Data/Help.txt");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QStringList regels = help::splitRegels(shipped.readAll());
    // Added to the shipped text: accents on capitals, tails below the line, letter pairs that may
    // be kerned, an empty line, and very long lines of wide and narrow letters.
    regels << QString::fromUtf16(u"\u00C9\u00C0\u00C7 gjpqy \u00D6\u00DC AV To") << ""
           << QString(help::MaxTekens, u'W') << QString(help::MaxTekens / 4, u'i') << "W";
    const int n = int(regels.size());

    QImage back(561, 281, QImage::Format_RGB32);
    help::TekenVerloop(back);
    const QFont font = helpFont();
    help::RegelDrukker drukker(font);
    QImage kept(back.size(), QImage::Format_RGB32);
    // kept is not given the gradient, yet it is compared with a picture that starts from it, so
    // the first print has to fill in the whole background itself.
    kept.fill(Qt::black); // as the set-up leaves it
    // Lets the last line go up to y = -30, so the offsets from y = -26 to -30 each meet the
    // restart.
    const int laatste = -30 - help::RegelAfstand * n;
    for (int v = 281; v >= laatste; --v) {
        // A deep copy, taken before printing, as the state to measure the returned region against.
        const QImage before = kept.copy();
        int restartsKept = 0;
        // The callback blackens kept outside the printer, which works from what it drew before, so
        // it also calls alles. The region returned must cover that change as well, because before
        // was copied ahead of it.
        const QRegion changed = drukker.print(kept, back, regels, n, v, [&] {
            ++restartsKept;
            kept.fill(Qt::black);
            drukker.alles();
        });
        // Patches the old picture with the returned region only. If the result equals kept,
        // nothing changed outside that region.
        QImage outside = before;
        {
            QPainter p(&outside);
            // Copies the pixels as they are instead of blending them with the old ones.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& r : changed)
                p.drawImage(r.topLeft(), kept, r);
        }
        ASSERT_TRUE(outside == kept) << "a change outside the region at Verschuiving " << v;
        // The limit follows from the height of the picture and not from the number of lines: 281 /
        // 18 + 6 = 21.
        ASSERT_LE(drukker.aantal(), 281 / help::RegelAfstand + 6) << "Verschuiving " << v;

        // A step of 11 meets every phase of the 18-pixel line pitch; and the restart.
        if ((281 - v) % 11 != 0 && v > laatste + 6)
            continue;
        // Both reference pictures start from a fresh gradient on each step, while kept carries on
        // from the previous one. A leftover from an earlier tick would therefore show as a
        // difference.
        QImage all = back, visible = back;
        int restartsAll = 0, restartsVisible = 0;
        help::printRegels(all, font, regels, n, v, [&] { ++restartsAll; all.fill(Qt::black); },
                          help::Regelkeuze::Alle);
        help::printRegels(visible, font, regels, n, v,
                          [&] { ++restartsVisible; visible.fill(Qt::black); });
        // The counts are compared before the pictures, so a missed or repeated restart is reported
        // as such and not as a differing image.
        ASSERT_EQ(restartsVisible, restartsAll) << "Verschuiving " << v;
        ASSERT_EQ(restartsKept, restartsAll) << "Verschuiving " << v;
        ASSERT_TRUE(all == visible) << "Verschuiving " << v;
        ASSERT_TRUE(all == kept) << "Verschuiving " << v;
    }
}
