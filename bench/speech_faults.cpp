// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's side of speech against a faulty speech service: for each mode of the stand-in,
// the longest the event loop waited (a 1 ms timer's longest gap while texts are said every
// 200 ms for 4 s), how long ending the speech takes (as a quit does), and the helpers started.
// Usage: speech_faults
#include "shell/Klok.h"
#include "speech/SpraakProces.h"
#include "support/SsipStandIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QtKlok klok;
    const std::pair<const char*, SsipStandIn::Mode> modes[] = {
        {"good", SsipStandIn::Mode::Good},
        {"garbage", SsipStandIn::Mode::Garbage},
        {"silent", SsipStandIn::Mode::Silent},
        {"slow (0.2 s a byte)", SsipStandIn::Mode::Slow},
        {"closing after a sentence", SsipStandIn::Mode::CloseAfterSentence},
        {"closing in the voice list", SsipStandIn::Mode::CloseInVoiceList},
        {"dying mid-sentence", SsipStandIn::Mode::CrashMidSentence},
    };
    std::printf("%-28s %16s %10s %8s\n", "mode", "longest stall ms", "quit ms", "helpers");
    for (const auto& [what, mode] : modes) {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
        SsipStandIn standIn({mode});
        if (!standIn.listen(socket))
            return 1;
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
        auto speech = std::make_unique<SpraakProces>(QLocale(QLocale::Dutch, QLocale::Netherlands),
                                                     WAGONELLA_SPRAAK, klok,
                                                     std::chrono::milliseconds(500));
        QElapsedTimer clock, sinceTick;
        clock.start();
        sinceTick.start();
        qint64 longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
        tick.start(1);
        QTimer say;
        QObject::connect(&say, &QTimer::timeout, [&] { speech->say(QStringLiteral("Kijk goed naar dit treintje.")); });
        say.start(200);
        QEventLoop loop;
        QTimer::singleShot(4000, &loop, &QEventLoop::quit);
        loop.exec();
        tick.stop();
        say.stop();
        const int helpers = speech->starts();
        QElapsedTimer quit;
        quit.start();
        speech.reset();
        std::printf("%-28s %16lld %10lld %8d\n", what, longest, quit.elapsed(), helpers);
    }
    return 0;
}
