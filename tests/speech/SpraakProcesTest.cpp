// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioTestSupport.h"
#include "speech/SpraakProces.h"
#include "support/SsipStandIn.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <csignal>

namespace {
bool haveSpeechd()
{
    return QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"));
}

/// SPEECHD_ADDRESS points at a socket of the test's own while it lives.
struct SpeechdAddress {
    QByteArray kept = qgetenv("SPEECHD_ADDRESS");
    explicit SpeechdAddress(const QString& socket)
    {
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
    }
    ~SpeechdAddress()
    {
        if (kept.isNull())
            qunsetenv("SPEECHD_ADDRESS");
        else
            qputenv("SPEECHD_ADDRESS", kept);
    }
};
}

TEST(SpraakProces, LinesCarryAnyText)
{
    for (const QString& tekst : {QString(), QStringLiteral("Kijk goed."), QStringLiteral("Ayşe, אבי, 🚂"),
                                 QStringLiteral("regel 1\r\nregel 2\\n \\"), QStringLiteral(" ")}) {
        const QByteArray regel = SpraakProces::regel("zeg", tekst);
        EXPECT_EQ(regel.count('\n'), 1) << regel.constData();
        EXPECT_TRUE(regel.endsWith('\n'));
        const auto [woord, terug] = SpraakProces::lees(regel.chopped(1));
        EXPECT_EQ(woord, "zeg");
        EXPECT_EQ(terug, tekst);
        EXPECT_EQ(terug.isNull(), tekst.isNull());
    }
}

// A helper that the engine took down is replaced: the game speaks again.
TEST(SpraakProces, ANewHelperSpeaksAfterOneCrashed)
{
    if (!haveSpeechd())
        GTEST_SKIP() << "the speech-dispatcher plugin of Qt TextToSpeech is not installed";
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    SsipStandIn standIn({SsipStandIn::Mode::CloseInVoiceList, SsipStandIn::Mode::Good});
    ASSERT_TRUE(standIn.listen(socket));
    SpeechdAddress address(socket);
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands), WAGONELLA_SPRAAK,
                        std::chrono::milliseconds(200));
    QSignalSpy ready(&speech, &Speech::availableChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.available(); }, 20000))
        << standIn.commands().join('\n').toStdString();
    EXPECT_EQ(standIn.clients(), 2);
    EXPECT_EQ(speech.starts(), 2);
    speech.say(QStringLiteral("Kijk goed naar dit treintje."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.spoken().isEmpty(); }, 10000));
    EXPECT_EQ(standIn.spoken(), QStringList{"Kijk goed naar dit treintje."});
}

// No helper to start (or none that finds a service): silent, and tried again ever more rarely,
// with one line in the log.
TEST(SpraakProces, AMissingHelperIsTriedAgainLessAndLessOften)
{
    QTemporaryDir dir;
    audiotest::WarningCatcher warnings;
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands),
                        dir.filePath(QStringLiteral("geen-helper")), std::chrono::milliseconds(100));
    speech.say(QStringLiteral("Hallo"));
    // Waits of 100, 200, 400 and 800 ms: the fifth start comes 1.5 s after the first.
    QTest::qWait(1200);
    EXPECT_FALSE(speech.available());
    EXPECT_GE(speech.starts(), 2);
    EXPECT_LE(speech.starts(), 4);
    EXPECT_EQ(warnings.warnings().filter("speech helper").size(), 1) << warnings.warnings().join('\n').toStdString();
}

// A service that comes up after the game: the next thing the game says starts a helper at
// once, and is heard.
TEST(SpraakProces, AServiceThatComesLateHearsTheNextInstruction)
{
    if (!haveSpeechd())
        GTEST_SKIP() << "the speech-dispatcher plugin of Qt TextToSpeech is not installed";
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    SpeechdAddress address(socket);
    // Helpers find no service: tried again after 2 s, then after 4 s more.
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands), WAGONELLA_SPRAAK,
                        std::chrono::milliseconds(2000));
    speech.say(QStringLiteral("Vul je naam in."));
    QTest::qWait(3000);
    SsipStandIn standIn;
    ASSERT_TRUE(standIn.listen(socket));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.starts() == 2; }, 5000));
    QTest::qWait(1500); // the second helper has given up; the next waits until 6 s
    ASSERT_EQ(speech.starts(), 2);
    speech.say(QStringLiteral("Kijk goed naar dit treintje."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.spoken().isEmpty(); }, 10000))
        << standIn.commands().join('\n').toStdString();
    EXPECT_EQ(standIn.spoken().first(), "Kijk goed naar dit treintje.");
}

namespace {
struct FaultCase {
    const char* what;
    SsipStandIn::Mode mode;
    bool speaksTheNameQuestion;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }
};

class SpeechServiceFault : public testing::TestWithParam<FaultCase> {};
}

// The real game against a faulty speech service: it asks the name as ever, and ends promptly
// on SIGTERM. Only the speech helper may fall.
TEST_P(SpeechServiceFault, TheGameGoesOnAndQuits)
{
    if (!haveSpeechd())
        GTEST_SKIP() << "the speech-dispatcher plugin of Qt TextToSpeech is not installed";
    const FaultCase& c = GetParam();
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    SsipStandIn standIn({c.mode});
    ASSERT_TRUE(standIn.listen(socket));

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SPEECHD_ADDRESS"), "unix_socket:" + socket);
    env.insert(QStringLiteral("SPEECHD_CMD"), QStringLiteral("/bin/false"));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("nl_NL.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(dir.path());
    game.start(WAGONELLA_PROGRAM, {});
    ASSERT_TRUE(game.waitForStarted(10000));
    QElapsedTimer since;
    since.start();
    const auto log = [&] { return QString::fromLocal8Bit(game.readAllStandardError()).toStdString(); };

    // The fault met, and past the name question (3 s after the splash), while the game runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIn.faulted() && since.elapsed() > 4000; }, 30000)
                && game.state() == QProcess::Running)
        << "clients " << standIn.clients() << ", commands:\n"
        << standIn.commands().join('\n').toStdString() << "\n" << log();
    QTest::qWait(1000); // a helper's fall comes after the fault
    ASSERT_EQ(game.state(), QProcess::Running) << log();
    if (c.speaksTheNameQuestion) {
        ASSERT_FALSE(standIn.spoken().isEmpty());
        EXPECT_TRUE(standIn.spoken().front().startsWith("Hoe heet jij?"))
            << standIn.spoken().front().toStdString();
    }

    QElapsedTimer quit;
    quit.start();
    ::kill(pid_t(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(5000)) << log();
    const std::string messages = log();
    std::printf("%s: gone %lld ms after SIGTERM; the game's log:\n%s", c.what, quit.elapsed(),
                messages.c_str());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << messages;
    EXPECT_EQ(game.exitCode(), 128 + SIGTERM) << messages;
    EXPECT_NE(messages.find("Signal 15: the program ends"), std::string::npos) << messages;
}

INSTANTIATE_TEST_SUITE_P(
    SpraakProces, SpeechServiceFault,
    testing::Values(FaultCase{"Good", SsipStandIn::Mode::Good, true},
                    FaultCase{"Garbage", SsipStandIn::Mode::Garbage, false},
                    FaultCase{"Silent", SsipStandIn::Mode::Silent, false},
                    FaultCase{"Slow", SsipStandIn::Mode::Slow, false},
                    FaultCase{"CloseAfterSentence", SsipStandIn::Mode::CloseAfterSentence, true},
                    FaultCase{"CloseInVoiceList", SsipStandIn::Mode::CloseInVoiceList, false},
                    FaultCase{"CrashMidSentence", SsipStandIn::Mode::CrashMidSentence, false}),
    [](const auto& info) { return std::string(info.param.what); });
