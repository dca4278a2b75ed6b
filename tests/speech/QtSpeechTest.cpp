// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/QtSpeech.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
/// A stand-in speech-dispatcher on a Unix socket: answers the SSIP commands of one client, with
/// an English and a Dutch voice, and records every command and every text it is asked to speak.
class SsipStandIn {
public:
    ~SsipStandIn()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        if (m_thread.joinable())
            m_thread.join();
    }

    bool listen(const QString& path)
    {
        m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        if (m_listen < 0 || size_t(p.size()) >= sizeof addr.sun_path)
            return false;
        std::copy(p.begin(), p.end(), addr.sun_path);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
            || ::listen(m_listen, 1) != 0)
            return false;
        m_thread = std::thread([this] { serve(); });
        return true;
    }

    QStringList commands() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }
    QStringList spoken() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_spoken;
    }

private:
    void serve()
    {
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            return;
        std::string buffer;
        bool data = false;
        QStringList text;
        char chunk[512];
        for (ssize_t n; (n = ::read(client, chunk, sizeof chunk)) > 0;) {
            buffer.append(chunk, size_t(n));
            for (size_t end; (end = buffer.find("\r\n")) != std::string::npos;) {
                const QString line = QString::fromStdString(buffer.substr(0, end));
                buffer.erase(0, end + 2);
                std::string reply;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (data && line == QLatin1String(".")) {
                        data = false;
                        m_spoken.append(text.join(u' '));
                        text.clear();
                        reply = "225-1\r\n225 OK MESSAGE QUEUED\r\n";
                    } else if (data) {
                        text.append(line.startsWith(QLatin1String("..")) ? line.mid(1) : line);
                    } else {
                        m_commands.append(line);
                        reply = answer(line.toUpper(), data);
                    }
                }
                if (!reply.empty() && ::write(client, reply.data(), reply.size()) < 0)
                    break;
            }
        }
        ::close(client);
    }

    static std::string answer(const QString& c, bool& data)
    {
        if (c.startsWith(QLatin1String("SPEAK"))) {
            data = true;
            return "230 OK RECEIVING DATA\r\n";
        }
        if (c.startsWith(QLatin1String("LIST OUTPUT_MODULES")))
            return "250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n";
        if (c.startsWith(QLatin1String("LIST SYNTHESIS_VOICES")))
            return "249-English\ten\tnone\r\n249-Dutch\tnl\tnone\r\n249 OK VOICE LIST SENT\r\n";
        if (c.startsWith(QLatin1String("GET OUTPUT_MODULE")))
            return "251-espeak-ng\r\n251 OK GET RETURNED\r\n";
        if (c.startsWith(QLatin1String("QUIT")))
            return "231 HAPPY HACKING\r\n";
        return "200 OK\r\n";
    }

    int m_listen = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QStringList m_commands;
    QStringList m_spoken;
};
}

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

// The real engine, speaking to a stand-in speech-dispatcher on a socket of the test's own.
TEST(QtSpeech, SpeaksDutchThroughSpeechDispatcher)
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        GTEST_SKIP() << "the speech-dispatcher plugin of Qt TextToSpeech is not installed";
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    SsipStandIn standIn;
    ASSERT_TRUE(standIn.listen(socket));
    const QByteArray kept = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
    {
        QtSpeech speech(QLocale(QLocale::Dutch, QLocale::Belgium));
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
        EXPECT_LT(rate.back().section(u' ', 3).toInt(), 0); // a little slower

        // Another language: the stand-in has no French voice, and an English one.
        ready.clear();
        speech.setLocale(QLocale(QLocale::French, QLocale::Belgium));
        ASSERT_TRUE(ready.wait(10000));
        EXPECT_FALSE(ready.front().front().toBool());
        EXPECT_FALSE(speech.available());
        ready.clear();
        speech.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(ready.wait(10000));
        EXPECT_TRUE(speech.available());
        speech.say(QStringLiteral("Look at this train."));
        ASSERT_TRUE(QTest::qWaitFor([&] { return standIn.spoken().size() >= 2; }, 10000));
        EXPECT_EQ(standIn.spoken().back(), "Look at this train.");
        EXPECT_FALSE(standIn.commands().filter(QStringLiteral("SYNTHESIS_VOICE English")).isEmpty());
    }
    if (kept.isNull())
        qunsetenv("SPEECHD_ADDRESS");
    else
        qputenv("SPEECHD_ADDRESS", kept);
}
