// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "speech/Speech.h"

#include <QLocale>
#include <QThread>
#include <atomic>

class SpeechWorker;

/// Speech through Qt TextToSpeech (engine "speechd"). The engine lives on a thread of its own,
/// so that starting speech-dispatcher or a slow voice never holds up the game. The voice is
/// chosen by locale: nl_NL, nl_BE, then any Dutch one; it speaks a little slower than usual.
class QtSpeech : public Speech {
    Q_OBJECT
public:
    /// Starts loading the engine, to speak the language of `locale`; texts said meanwhile are
    /// spoken once it is ready.
    explicit QtSpeech(const QLocale& locale, const QString& engine = QStringLiteral("speechd"),
                      QObject* parent = nullptr);
    ~QtSpeech() override;

    void say(const QString& text) override;
    void stop() override;
    bool available() const override { return m_available; }
    void setLocale(const QLocale& locale) override;
    /// Whether the engine reached a speech service, as of the last availableChanged.
    bool engineWerkt() const { return m_engineWerkt; }

    /// The locale to speak among `locales` for `wanted`: `wanted` itself, else its language in
    /// its main countries (nl_NL, nl_BE; fr_FR, fr_BE; de_DE; en_GB, en_US), else in any; a C
    /// locale if none.
    static QLocale kiesStem(const QList<QLocale>& locales, const QLocale& wanted);
    /// The rate, from -1 to 1 (0 is the engine's usual speed).
    static constexpr double Rate = -0.15;

private:
    QThread* m_thread;
    SpeechWorker* m_worker;
    std::atomic<bool> m_available{false};
    bool m_engineWerkt = false;
};
