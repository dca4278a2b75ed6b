// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/QtSpeech.h"
#include "speech/SpraakProces.h"
#include "support/SsipStandIn.h"
#include "support/StapKlok.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(QtSpeech, ChoosesTheVoiceByLocale)
{
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands), be(QLocale::Dutch, QLocale::Belgium),
        sr(QLocale::Dutch, QLocale::Suriname), en(QLocale::English, QLocale::UnitedKingdom),
        us(QLocale::English, QLocale::UnitedStates), fr(QLocale::French, QLocale::France),
        frBe(QLocale::French, QLocale::Belgium), ca(QLocale::French, QLocale::Canada),
        de(QLocale::German, QLocale::Germany), at(QLocale::German, QLocale::Austria);
    struct Case {
        const char* what;
        QList<QLocale> locales;
        QLocale wanted;
        QLocale chosen;
    };
    // The lists put a lesser match ahead of the right one where both exist: from {en, be, nl} with
    // nl wanted, taking the first Dutch locale would give be. QLocale::c() is the answer when no
    // offered locale has the wanted language.
    const Case cases[] = {
        {"the Netherlands first", {en, be, nl}, nl, nl},
        {"a Belgian desktop keeps its own", {en, nl, be}, be, be},
        {"then Belgium", {sr, en, be}, nl, be},
        {"then any Dutch", {en, sr}, nl, sr},
        {"no Dutch", {en, fr}, nl, QLocale::c()},
        {"French of France before Canada", {ca, fr}, frBe, fr},
        {"French of Belgium", {ca, frBe, fr}, frBe, frBe},
        {"any German", {en, at}, de, at},
        {"English of America when wanted", {en, us}, us, us},
        {"else of Britain", {us, en}, QLocale(QLocale::English, QLocale::Australia), en},
        {"no English", {nl, de}, en, QLocale::c()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QtSpeech::kiesStem(c.locales, c.wanted), c.chosen);
    }
}

namespace {
struct SpeechMaker {
    const char* what;
    std::function<std::unique_ptr<Speech>(const QLocale&)> make;
    // GoogleTest finds this by argument-dependent lookup and prints the name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const SpeechMaker& m, std::ostream* os) { *os << m.what; }
};
const SpeechMaker SpeechMakers[] = {
    {"InThisProcess", [](const QLocale& l) { return std::make_unique<QtSpeech>(l); }},
    {"ThroughTheHelper",
     [](const QLocale& l) {
         // Static, so the clock is still there after the lambda returns, as long as the Speech
         // made with it lives.
         static StapKlok klok; // nothing here waits for a new helper
         return std::make_unique<SpraakProces>(l, WAGONELLA_SPRAAK, klok);
     }},
};
class SpeechEngine : public testing::TestWithParam<SpeechMaker> {};
}

// The real engine, speaking to a stand-in speech-dispatcher on a socket of the test's own:
// in this process, and in the helper that the game starts.
TEST_P(SpeechEngine, SpeaksDutchThroughSpeechDispatcher)
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        GTEST_SKIP() << "the speech-dispatcher plugin of Qt TextToSpeech is not installed";
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    SsipStandIn standIn;
    ASSERT_TRUE(standIn.listen(socket));
    const QByteArray kept = qgetenv("SPEECHD_ADDRESS");
    // Set before the Speech is made, as a child process gets the environment as it is when it
    // starts.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
    {
        const std::unique_ptr<Speech> made = GetParam().make(QLocale(QLocale::Dutch, QLocale::Belgium));
        Speech& speech = *made;
        QSignalSpy ready(&speech, &Speech::availableChanged);
        ASSERT_TRUE(ready.wait(10000));
        EXPECT_TRUE(ready.front().front().toBool()) << standIn.commands().join('\n').toStdString();
        EXPECT_TRUE(speech.available());
        speech.say(QStringLiteral("Kijk goed naar dit treintje."));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.spoken().isEmpty(); }, 10000));
        EXPECT_EQ(standIn.spoken().front(), "Kijk goed naar dit treintje.");
        const QStringList commands = standIn.commands();
        EXPECT_FALSE(commands.filter(QStringLiteral("SYNTHESIS_VOICE Dutch")).isEmpty())
            << commands.join('\n').toStdString();
        const QStringList rate = commands.filter(QStringLiteral("SET SELF RATE"));
        ASSERT_FALSE(rate.isEmpty());
        // In "SET SELF RATE -20" field 3 is "-20", so toInt gives -20. Text that is no number
        // gives 0 and fails here too.
        EXPECT_LT(rate.back().section(u' ', 3).toInt(), 0); // a little slower

        // Another language: the stand-in has no French voice, and an English one.
        ready.clear();
        // The spy was cleared first, so front() below is the signal of this change and not the
        // earlier true.
        speech.setLocale(QLocale(QLocale::French, QLocale::Belgium));
        ASSERT_TRUE(ready.wait(10000));
        EXPECT_FALSE(ready.front().front().toBool());
        EXPECT_FALSE(speech.available());
        ready.clear();
        speech.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(ready.wait(10000));
        EXPECT_TRUE(speech.available());
        speech.say(QStringLiteral("Look at this train."));
        // The Dutch sentence is still in spoken(), so the English one makes it two.
        ASSERT_TRUE(QTest::qWaitFor([&] { return standIn.spoken().size() >= 2; }, 10000));
        EXPECT_EQ(standIn.spoken().back(), "Look at this train.");
        EXPECT_FALSE(standIn.commands().filter(QStringLiteral("SYNTHESIS_VOICE English")).isEmpty());
    }
    // Null means the variable was not set at all; one that was set but empty is put back as empty.
    if (kept.isNull())
        qunsetenv("SPEECHD_ADDRESS");
    else
        qputenv("SPEECHD_ADDRESS", kept);
}

// The names become the end of each test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(QtSpeech, SpeechEngine, testing::ValuesIn(SpeechMakers),
                         [](const auto& info) { return std::string(info.param.what); });
