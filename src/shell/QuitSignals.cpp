// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/QuitSignals.h"

#include "shell/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// At file scope because a signal handler gets no object to work on. -1 means that no pair is open.
int s_fds[2] = {-1, -1}; // [0] written by the handler, [1] read by the notifier

void onSignal(int signal)
{
    // write() can change errno, and the interrupted code may be about to read its own value.
    const int savedErrno = errno;
    const char number = char(signal);
    // Non-blocking: when the pair is full, a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(s_fds[0], &number, 1);
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where possible, so other code sees fewer
    // EINTR failures.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}
} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    Q_ASSERT(s_fds[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, s_fds) != 0) {
        qCWarning(lcWagonella, "No quit signals: %s", strerror(errno));
        s_fds[0] = s_fds[1] = -1;
        return;
    }
    // The pair and its reader exist before the first handler is installed, so a signal can't
    // arrive without a place to go.
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    for (int signal : kSignals)
        setHandler(signal, onSignal);
}

QuitSignals::~QuitSignals()
{
    // The pair could not be made, so no handlers were installed either.
    if (s_fds[0] < 0)
        return;
    // The handlers go first, so that none writes to a closed descriptor; the notifier goes before
    // the socket it watches is closed.
    for (int signal : kSignals)
        setHandler(signal, SIG_DFL);
    delete m_notifier;
    ::close(s_fds[0]);
    ::close(s_fds[1]);
    s_fds[0] = s_fds[1] = -1;
}

void QuitSignals::readSignal()
{
    char number = 0;
    // Empties the socket, which returns -1 when nothing is left instead of blocking. The first
    // signal decides the exit code (SIGTERM, 15, gives 143); later ones are read and dropped.
    while (::read(s_fds[1], &number, 1) == 1) {
        if (m_received)
            continue;
        m_received = number;
        // Should the clean end hang, the same signal again ends the process.
        setHandler(m_received, SIG_DFL);
        qCInfo(lcWagonella, "Signal %d: the program ends", m_received);
        emit quitRequested(m_received);
        QCoreApplication::exit(128 + m_received);
    }
}

#include "moc_QuitSignals.cpp"
