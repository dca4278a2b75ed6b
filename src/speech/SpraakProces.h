// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "speech/Speech.h"

#include <QByteArray>
#include <QLocale>
#include <chrono>
#include <memory>

class Klok;
class QProcess;
class Wekker;

/// Speech through a helper program of our own (wagonella-spraak), which owns the engine: a
/// speech service that makes the engine crash or hang ends only the helper, never the game.
/// When the helper ends, the game goes on silent and starts a new one later, or as soon as it
/// has something to say (at most once every shortest wait): a service that comes up late is
/// heard from its first moment. A helper that sends more than it is asked is stopped and
/// replaced in the same way. No call waits.
///
/// The two talk in UTF-8 lines (see `regel` and `lees`). To the helper: "taal <locale>",
/// "zeg <text>", "stil". From the helper: "klaar 1|0" (a voice of the language speaks or not),
/// "spreekt 1|0". The helper ends with status 0 when its input closes, with `GeenDienst` when
/// the engine cannot reach a speech service.
class SpraakProces : public Speech {
    Q_OBJECT
public:
    /// Status of a helper that found no speech service: tried again later, as a crash.
    static constexpr int GeenDienst = 3;
    /// The shortest wait before a new helper; each start that never spoke doubles it, up to
    /// `LangsteWacht`.
    static constexpr std::chrono::milliseconds Wacht{10000};
    static constexpr std::chrono::milliseconds LangsteWacht{300000};

    /// Starts the helper `programma` to speak the language of `locale`. The waits run on
    /// `klok`, which must outlive this object. `wacht`: the shortest wait before a new helper.
    SpraakProces(const QLocale& locale, QString programma, Klok& klok,
                 std::chrono::milliseconds wacht = Wacht, QObject* parent = nullptr);
    /// Ends the helper at once (it holds nothing to save).
    ~SpraakProces() override;

    void say(const QString& text) override;
    void stop() override;
    bool available() const override { return m_available; }
    void setLocale(const QLocale& locale) override;

    /// How many helpers were started so far.
    int starts() const { return m_starts; }
    /// No helper runs and a new one is due after a wait.
    bool wachtOpNieuwe() const;

    /// The helper installed with the program (<libexecdir>/wagonella), else the one beside it
    /// (build tree).
    static QString helper();

    /// One line of the protocol: the word, a space and the text with backslash, CR and LF
    /// escaped, ended by LF.
    static QByteArray regel(const QByteArray& woord, const QString& tekst = {});
    /// Splits a line (without its LF) into its word and its unescaped text.
    static std::pair<QByteArray, QString> lees(const QByteArray& regel);

private:
    void start();
    void schrijf(const QByteArray& regel);
    void gelezen();
    /// The helper sent more than it was asked: it is stopped, and a new one comes later.
    void teVeel();
    void geeindigd(const QString& hoe);

    QLocale m_locale;
    QString m_programma;
    std::chrono::milliseconds m_kortsteWacht;
    std::chrono::milliseconds m_wacht;
    QProcess* m_proces = nullptr;
    QByteArray m_buffer;
    int m_tegoed = 0; // lines the helper may still send
    Klok& m_klok;
    std::unique_ptr<Wekker> m_opnieuw;
    qint64 m_gestart = 0; ///< when the last helper was started, on m_klok
    int m_starts = 0;
    bool m_available = false;
    bool m_speaking = false;
    bool m_sprak = false; // this helper had a voice
    bool m_gemeld = false; // the end of a helper was logged, and none spoke since
};
