// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/SpraakProces.h"

#include "shell/BuildInfo.h"
#include "shell/Klok.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSpraak, "wagonella.spraak", QtInfoMsg)

namespace {
// Texts for a helper that does not read (a hung engine) are dropped beyond this.
constexpr qint64 MaxOnderweg = 64 * 1024;
// What our helper sends: short lines, a few for each line it is sent. A longer line, or more
// lines than that, is some other program in its place.
constexpr qsizetype MaxRegel = 256;
constexpr int Tegoed = 32;       // lines a helper may send unasked (its start, a voice change)
constexpr int PerRegel = 4;      // lines it may send for each line it is sent
constexpr int MaxTegoed = 4096; // bounds what a helper silent for long may send at once
}

SpraakProces::SpraakProces(const QLocale& locale, QString programma, Klok& klok,
                           std::chrono::milliseconds wacht, QObject* parent)
    : Speech(parent), m_locale(locale), m_programma(std::move(programma)),
      m_kortsteWacht(wacht), m_wacht(wacht), m_klok(klok),
      m_opnieuw(klok.wekker([this] { start(); }))
{
    start();
}

SpraakProces::~SpraakProces()
{
    if (!m_proces)
        return;
    m_proces->disconnect(this);
    if (m_proces->state() != QProcess::NotRunning) {
        m_proces->kill();
        m_proces->waitForFinished(1000); // a killed process ends at once
    }
}

QString SpraakProces::helper()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programDir.filePath(buildinfo::spraakVanafProgramma()));
    if (QFileInfo(installed).isExecutable())
        return installed;
    return programDir.filePath(QStringLiteral("wagonella-spraak"));
}

void SpraakProces::start()
{
    if (m_proces) {
        m_proces->disconnect(this);
        m_proces->deleteLater();
    }
    m_buffer.clear();
    m_tegoed = Tegoed;
    m_sprak = false;
    ++m_starts;
    m_gestart = m_klok.nu();
    m_proces = new QProcess(this);
    // Its log lines join the game's, but for those of the helpers that follow one that failed.
    if (m_gemeld)
        m_proces->setStandardErrorFile(QProcess::nullDevice());
    else
        m_proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_proces, &QProcess::readyReadStandardOutput, this, &SpraakProces::gelezen);
    connect(m_proces, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            geeindigd(QStringLiteral("crashed"));
        else if (code == GeenDienst)
            geeindigd(QStringLiteral("found no speech service"));
        else
            geeindigd(QStringLiteral("ended with status %1").arg(code));
    });
    connect(m_proces, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            geeindigd(QStringLiteral("could not start (%1)").arg(m_proces->errorString()));
    });
    m_proces->start(m_programma, {m_locale.name()});
}

bool SpraakProces::wachtOpNieuwe() const
{
    return m_opnieuw->loopt();
}

void SpraakProces::schrijf(const QByteArray& regel)
{
    if (m_proces && m_proces->state() != QProcess::NotRunning
        && m_proces->bytesToWrite() < MaxOnderweg) {
        m_proces->write(regel);
        m_tegoed = std::min(m_tegoed + PerRegel, MaxTegoed);
    }
}

void SpraakProces::say(const QString& text)
{
    // Waiting for a new helper: a text to say starts it now, if the last one began long enough
    // ago; it says the text once the service answers.
    if (m_opnieuw->loopt() && m_klok.nu() - m_gestart >= qint64(m_kortsteWacht.count())) {
        m_opnieuw->stop();
        start();
    }
    schrijf(regel("zeg", text));
}

void SpraakProces::stop()
{
    schrijf(regel("stil"));
}

void SpraakProces::setLocale(const QLocale& locale)
{
    m_locale = locale;
    schrijf(regel("taal", locale.name()));
}

void SpraakProces::gelezen()
{
    // At most a line's room at a time: a helper that floods is stopped within a line.
    while (m_proces && m_proces->bytesAvailable() > 0) {
        m_buffer += m_proces->read(MaxRegel + 1 - m_buffer.size());
        for (qsizetype end; (end = m_buffer.indexOf('\n')) >= 0;) {
            if (--m_tegoed < 0)
                return teVeel();
            const auto [woord, tekst] = lees(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
            const bool ja = tekst == QLatin1String("1");
            if (woord == "klaar") {
                if (ja)
                    m_sprak = true;
                m_available = ja;
                emit availableChanged(ja);
            } else if (woord == "spreekt" && ja != m_speaking) {
                m_speaking = ja;
                emit speakingChanged(ja);
            }
        }
        if (m_buffer.size() > MaxRegel)
            return teVeel();
    }
}

void SpraakProces::teVeel()
{
    m_proces->disconnect(this);
    m_proces->kill();
    m_sprak = false; // waits as long as after a helper that never spoke
    geeindigd(QStringLiteral("sent more than it was asked"));
}

void SpraakProces::geeindigd(const QString& hoe)
{
    if (m_opnieuw->loopt())
        return; // errorOccurred and finished both tell
    // One line for a run of helpers that never spoke; a service that stays away is not news.
    if (m_sprak) {
        m_gemeld = false;
        m_wacht = m_kortsteWacht;
    }
    if (!m_gemeld)
        qCWarning(lcSpraak, "the speech helper %s: the game goes on without speech and tries again in %d s, then less often",
                  qPrintable(hoe), int(m_wacht.count() / 1000));
    m_gemeld = true;
    m_opnieuw->zet(m_wacht.count());
    if (!m_sprak)
        m_wacht = std::min(m_wacht * 2, LangsteWacht);
    if (m_speaking) {
        m_speaking = false;
        emit speakingChanged(false);
    }
    if (m_available) {
        m_available = false;
        emit availableChanged(false);
    }
}

QByteArray SpraakProces::regel(const QByteArray& woord, const QString& tekst)
{
    QByteArray uit = woord;
    if (!tekst.isNull()) {
        uit += ' ';
        for (const char c : tekst.toUtf8()) {
            if (c == '\\')
                uit += "\\\\";
            else if (c == '\n')
                uit += "\\n";
            else if (c == '\r')
                uit += "\\r";
            else
                uit += c;
        }
    }
    return uit + '\n';
}

std::pair<QByteArray, QString> SpraakProces::lees(const QByteArray& regel)
{
    const qsizetype spatie = regel.indexOf(' ');
    if (spatie < 0)
        return {regel, QString()};
    QByteArray tekst;
    for (qsizetype i = spatie + 1; i < regel.size(); ++i) {
        if (regel[i] == '\\' && i + 1 < regel.size()) {
            const char c = regel[++i];
            tekst += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            tekst += regel[i];
        }
    }
    return {regel.left(spatie), QString::fromUtf8(tekst)};
}

#include "moc_SpraakProces.cpp"
