// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech helper: owns the speech engine for the game, so that a speech service that makes
// the engine crash or hang ends only this process. It speaks the lines the game writes to its
// input (speech/SpraakProces.h) and ends when that input closes or when the game does.
#include "speech/QtSpeech.h"
#include "speech/SpraakProces.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {
void schrijf(const QByteArray& regel)
{
    for (qsizetype gedaan = 0; gedaan < regel.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, regel.constData() + gedaan, size_t(regel.size() - gedaan));
        if (n <= 0)
            _exit(0); // the game is gone
        gedaan += n;
    }
}
}

int main(int argc, char** argv)
{
#ifdef __linux__
    // Ends with the game, even while the engine hangs and no input is read.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 0;
#endif
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QtSpeech speech(args.size() > 1 ? QLocale(args.at(1)) : QLocale());
    QObject::connect(&speech, &Speech::availableChanged, [&speech](bool available) {
        schrijf(SpraakProces::regel("klaar", available ? QStringLiteral("1") : QStringLiteral("0")));
        if (!speech.engineWerkt())
            _exit(SpraakProces::GeenDienst);
    });
    QObject::connect(&speech, &Speech::speakingChanged, [](bool speaking) {
        schrijf(SpraakProces::regel("spreekt", speaking ? QStringLiteral("1") : QStringLiteral("0")));
    });

    QByteArray buffer;
    QSocketNotifier invoer(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&invoer, &QSocketNotifier::activated, [&] {
        char stuk[4096];
        const ssize_t n = ::read(STDIN_FILENO, stuk, sizeof stuk);
        if (n <= 0)
            _exit(0); // the game closed its end; the engine may hang, so no clean-up waits
        buffer.append(stuk, n);
        for (qsizetype end; (end = buffer.indexOf('\n')) >= 0;) {
            const auto [woord, tekst] = SpraakProces::lees(buffer.left(end));
            buffer.remove(0, end + 1);
            if (woord == "zeg")
                speech.say(tekst);
            else if (woord == "stil")
                speech.stop();
            else if (woord == "taal")
                speech.setLocale(QLocale(tekst));
        }
    });
    return app.exec();
}
