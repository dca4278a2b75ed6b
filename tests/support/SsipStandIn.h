// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFile>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

/// A stand-in speech-dispatcher on a Unix socket: answers the SSIP commands of its clients, one
/// after the other, with an English and a Dutch voice, and records every command and every text
/// it is asked to speak. Each client meets the fault of its mode (the last mode for the later
/// clients), as a faulty or dying service would behave.
class SsipStandIn {
public:
    enum class Mode {
        Good,
        Garbage,           ///< answers each command with bytes that are no SSIP
        Silent,            ///< reads and never answers
        Slow,              ///< answers 0.2 s a byte
        CloseAfterSentence, ///< closes once the first text is queued
        CloseInVoiceList,  ///< closes halfway through its list of voices
        CrashMidSentence,  ///< dies (connection reset) while a text comes in
    };

    explicit SsipStandIn(std::vector<Mode> modes = {Mode::Good}) : m_modes(std::move(modes)) {}
    ~SsipStandIn()
    {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_client >= 0)
                ::shutdown(m_client, SHUT_RDWR);
        }
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listen);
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
            || ::listen(m_listen, 4) != 0)
            return false;
        m_thread = std::thread([this] {
            for (int k = 0; !m_stop; ++k) {
                const int client = ::accept(m_listen, nullptr, nullptr);
                if (client < 0)
                    return;
                serve(client, m_modes[std::min(size_t(k), m_modes.size() - 1)]);
            }
        });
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
    /// How many clients connected so far.
    int clients() const { return m_clients; }
    /// Whether a client has met the fault of its mode (Good: has been served a text).
    bool faulted() const { return m_faulted; }

private:
    bool send(int client, const std::string& reply, Mode mode)
    {
        if (mode != Mode::Slow)
            return ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL) == ssize_t(reply.size());
        for (const char c : reply) {
            for (int i = 0; i < 20 && !m_stop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (m_stop || ::send(client, &c, 1, MSG_NOSIGNAL) != 1)
                return false;
            m_faulted = true; // slowness met
        }
        return true;
    }

    void serve(int client, Mode mode)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_client = client;
        }
        ++m_clients;
        std::string buffer;
        bool data = false;
        bool open = true;
        QStringList text;
        char chunk[512];
        for (ssize_t n; open && (n = ::read(client, chunk, sizeof chunk)) > 0;) {
            buffer.append(chunk, size_t(n));
            for (size_t end; open && (end = buffer.find("\r\n")) != std::string::npos;) {
                const QString line = QString::fromStdString(buffer.substr(0, end));
                buffer.erase(0, end + 2);
                std::string reply;
                bool closeAfter = false;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (data && mode == Mode::CrashMidSentence) {
                        // A process that dies with unread input resets its connections.
                        const linger hard{1, 0};
                        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                        m_faulted = true;
                        open = false;
                        break;
                    }
                    if (data && line == QLatin1String(".")) {
                        data = false;
                        m_spoken.append(text.join(u' '));
                        text.clear();
                        reply = "225-1\r\n225 OK MESSAGE QUEUED\r\n";
                        if (mode == Mode::CloseAfterSentence)
                            closeAfter = true;
                        if (mode == Mode::Good)
                            m_faulted = true;
                    } else if (data) {
                        text.append(line.startsWith(QLatin1String("..")) ? line.mid(1) : line);
                    } else {
                        m_commands.append(line);
                        reply = answer(line.toUpper(), data);
                        if (mode == Mode::CloseInVoiceList
                            && line.toUpper().startsWith(QLatin1String("LIST SYNTHESIS_VOICES"))) {
                            reply.resize(reply.size() / 2);
                            closeAfter = true;
                        }
                    }
                }
                if (mode == Mode::Silent) {
                    m_faulted = true;
                    continue;
                }
                if (mode == Mode::Garbage && !reply.empty()) {
                    reply = "\x01\xfe garbage\r\n2\r\n-\r\n";
                    m_faulted = true;
                }
                if (!reply.empty() && !send(client, reply, mode))
                    open = false;
                if (closeAfter) {
                    m_faulted = true;
                    open = false;
                }
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_client = -1;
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

    std::vector<Mode> m_modes;
    int m_listen = -1;
    int m_client = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_clients{0};
    std::atomic<bool> m_faulted{false};
    mutable std::mutex m_mutex;
    QStringList m_commands;
    QStringList m_spoken;
};
