// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioTestSupport.h"
#include "speech/SpraakProces.h"
#include "support/SsipStandIn.h"
#include "support/StapKlok.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <csignal>

namespace {
// A limit for what the machine does (start a program, an engine giving up) that only a hung
// run reaches.
constexpr int Ruim = 60000;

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
    StapKlok klok;
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands), WAGONELLA_SPRAAK, klok,
                        std::chrono::milliseconds(200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.wachtOpNieuwe(); }, Ruim))
        << standIn.commands().join('\n').toStdString();
    klok.stap(199);
    EXPECT_EQ(speech.starts(), 1);
    klok.stap(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.available(); }, Ruim))
        << standIn.commands().join('\n').toStdString();
    EXPECT_EQ(standIn.clients(), 2);
    EXPECT_EQ(speech.starts(), 2);
    speech.say(QStringLiteral("Kijk goed naar dit treintje."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.spoken().isEmpty(); }, Ruim));
    EXPECT_EQ(standIn.spoken(), QStringList{"Kijk goed naar dit treintje."});
}

// No helper to start (or none that finds a service): silent, and tried again ever more rarely,
// up to the longest wait, with one line in the log.
TEST(SpraakProces, AMissingHelperIsTriedAgainLessAndLessOften)
{
    QTemporaryDir dir;
    audiotest::WarningCatcher warnings;
    StapKlok klok;
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands),
                        dir.filePath(QStringLiteral("geen-helper")), klok, std::chrono::milliseconds(100));
    speech.say(QStringLiteral("Hallo"));
    qint64 wacht = 100;
    for (int start = 1; start <= 14; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(QTest::qWaitFor([&] { return speech.wachtOpNieuwe(); }, Ruim));
        klok.stap(wacht - 1);
        EXPECT_EQ(speech.starts(), start);
        klok.stap(1);
        EXPECT_EQ(speech.starts(), start + 1);
        wacht = std::min<qint64>(wacht * 2, SpraakProces::LangsteWacht.count());
    }
    EXPECT_EQ(wacht, SpraakProces::LangsteWacht.count());
    EXPECT_FALSE(speech.available());
    EXPECT_EQ(warnings.warnings().filter("speech helper").size(), 1) << warnings.warnings().join('\n').toStdString();
}

// A service that comes up after the game: the next thing the game says starts a helper at
// once, if the last one began at least the shortest wait ago, and is heard.
TEST(SpraakProces, AServiceThatComesLateHearsTheNextInstruction)
{
    if (!haveSpeechd())
        GTEST_SKIP() << "the speech-dispatcher plugin of Qt TextToSpeech is not installed";
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    SpeechdAddress address(socket);
    StapKlok klok;
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands), WAGONELLA_SPRAAK, klok,
                        std::chrono::milliseconds(2000));
    speech.say(QStringLiteral("Vul je naam in."));
    // The first helper finds no service; the second, 2 s later, neither: the next is due 4 s after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.wachtOpNieuwe(); }, Ruim));
    klok.stap(2000);
    ASSERT_EQ(speech.starts(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.wachtOpNieuwe(); }, Ruim));
    SsipStandIn standIn;
    ASSERT_TRUE(standIn.listen(socket));
    klok.stap(1999);
    speech.say(QStringLiteral("Hallo?"));
    EXPECT_EQ(speech.starts(), 2) << "a helper started sooner than the shortest wait after the last";
    klok.stap(1);
    speech.say(QStringLiteral("Kijk goed naar dit treintje."));
    EXPECT_EQ(speech.starts(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.spoken().isEmpty(); }, Ruim))
        << standIn.commands().join('\n').toStdString();
    EXPECT_EQ(standIn.spoken().first(), "Kijk goed naar dit treintje.");
}

namespace {
/// A program in the helper's place: a shell script in `dir` that first writes its process id
/// to `dir`/pid.
QString standInHelper(const QTemporaryDir& dir, const QByteArray& script)
{
    QFile f(dir.filePath(QStringLiteral("helper")));
    if (!f.open(QIODevice::WriteOnly)
        || f.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(dir.filePath(QStringLiteral("pid")))
                   + "'\n" + script + "\n") < 0)
        return {};
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return f.fileName();
}

bool runs(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("pid")));
    if (!f.open(QIODevice::ReadOnly))
        return true; // not started yet
    const QByteArray pid = f.readAll().trimmed();
    return !pid.isEmpty() && QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid));
}
}

// A program in the helper's place that writes without end is stopped, as soon as it has sent
// more than any answer; a new one comes after the wait that follows a helper that never spoke.
TEST(SpraakProces, AHelperThatFloodsIsStoppedAndTriedAgainLater)
{
    const struct {
        const char* what;
        QByteArray script;
    } rows[] = {
        {"lines without end", "exec yes 'spreekt 1'"},
        {"a line without end", "exec cat /dev/zero"},
        {"a voice, then lines without end", "echo 'klaar 1'; exec yes 'klaar 0'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString helper = standInHelper(dir, row.script);
        ASSERT_FALSE(helper.isEmpty());
        audiotest::WarningCatcher warnings;
        StapKlok klok;
        SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands), helper, klok,
                            std::chrono::milliseconds(1000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return speech.wachtOpNieuwe(); }, Ruim));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !runs(dir); }, Ruim)) << "the flooding helper still runs";
        EXPECT_FALSE(speech.available());
        EXPECT_EQ(warnings.warnings().filter("sent more than it was asked").size(), 1)
            << warnings.warnings().join('\n').toStdString();
        klok.stap(999);
        EXPECT_EQ(speech.starts(), 1);
        klok.stap(1);
        EXPECT_EQ(speech.starts(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return speech.wachtOpNieuwe(); }, Ruim));
        klok.stap(1999);
        EXPECT_EQ(speech.starts(), 2) << "the wait did not grow";
        klok.stap(1);
        EXPECT_EQ(speech.starts(), 3);
    }
}

// A helper that answers each line it is sent, for long, is not taken for one that floods.
TEST(SpraakProces, AHelperThatAnswersWhatItIsToldKeepsRunning)
{
    QTemporaryDir dir;
    const QString helper = standInHelper(
        dir, "echo 'klaar 1'\nwhile read -r regel; do echo 'spreekt 1'; echo 'spreekt 0'; done");
    ASSERT_FALSE(helper.isEmpty());
    StapKlok klok;
    SpraakProces speech(QLocale(QLocale::Dutch, QLocale::Netherlands), helper, klok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.available(); }, Ruim));
    QSignalSpy spreekt(&speech, &Speech::speakingChanged);
    constexpr int Zinnen = 300;
    for (int i = 0; i < Zinnen; ++i)
        speech.say(QStringLiteral("Zin %1").arg(i));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spreekt.size() == 2 * Zinnen; }, Ruim)) << spreekt.size();
    EXPECT_EQ(speech.starts(), 1);
    EXPECT_FALSE(speech.wachtOpNieuwe());
    EXPECT_TRUE(speech.available());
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.spoken().isEmpty(); }, Ruim)) << log();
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
