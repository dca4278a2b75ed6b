// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/QtSpeech.h"

#include "shell/Draden.h"

#include <QLoggingCategory>
#include <QTextToSpeech>
#include <QVoice>

Q_DECLARE_LOGGING_CATEGORY(lcSpraak)

/// Owns the engine on the speech thread; every slot runs there.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    SpeechWorker(QString engine, QLocale locale) : m_engine(std::move(engine)), m_locale(locale) {}

public slots:
    void start()
    {
        if (!QTextToSpeech::availableEngines().contains(m_engine)) {
            qCInfo(lcSpraak, "no speech engine \"%s\": the game does not read aloud",
                   qPrintable(m_engine));
            emit ready(false, false);
            return;
        }
        m_tts = new QTextToSpeech(m_engine, this);
        m_tts->setRate(QtSpeech::Rate);
        connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            emit speaking(state == QTextToSpeech::Speaking);
        });
        setLocale(m_locale);
    }
    void setLocale(const QLocale& wanted)
    {
        m_locale = wanted;
        if (!m_tts)
            return; // start() comes, or came and found no engine
        m_tts->stop();
        const QList<QLocale> locales = m_tts->availableLocales();
        const QLocale voice = QtSpeech::kiesStem(locales, wanted);
        if (voice.language() != wanted.language()) {
            qCInfo(lcSpraak, "no voice for %s (%s): the game does not read aloud",
                   qPrintable(wanted.name()),
                   m_tts->state() == QTextToSpeech::Error ? qPrintable(m_tts->errorString())
                                                          : "none installed");
            m_ok = false;
            emit ready(false, !locales.isEmpty());
            return;
        }
        m_tts->setLocale(voice);
        const QList<QVoice> voices = m_tts->availableVoices();
        if (!voices.isEmpty())
            m_tts->setVoice(voices.first());
        // The engine lists voices only once it is connected. Its state may still read Error
        // from its first try at the C locale, which has no voice; it speaks all the same.
        m_ok = true;
        emit ready(true, true);
    }
    void say(const QString& text)
    {
        if (!m_ok)
            return;
        m_tts->stop();
        m_tts->say(text);
    }
    void stop()
    {
        if (m_ok)
            m_tts->stop();
    }

signals:
    /// `engine`: whether the engine reached a speech service (it lists voices).
    void ready(bool available, bool engine);
    void speaking(bool speaking);

private:
    QString m_engine;
    QLocale m_locale;
    QTextToSpeech* m_tts = nullptr;
    bool m_ok = false;
};

QtSpeech::QtSpeech(const QLocale& locale, const QString& engine, QObject* parent)
    : Speech(parent), m_thread(new QThread), m_worker(new SpeechWorker(engine, locale))
{
    m_thread->setObjectName(QStringLiteral("spraak"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::ready, this, [this](bool available, bool engine) {
        m_engineWerkt = engine;
        m_available = available;
        emit availableChanged(available);
    });
    connect(m_worker, &SpeechWorker::speaking, this, &Speech::speakingChanged);
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::start, Qt::QueuedConnection);
}

QtSpeech::~QtSpeech()
{
    m_thread->quit();
    // A quit does not wait for an engine that is still starting (speech-dispatcher may take
    // seconds to come up) or hangs: the thread then ends with the process.
    if (m_thread->wait(100))
        delete m_thread;
    else
        draden::losgelaten(); // the process ends before anything it uses is destroyed
}

void QtSpeech::say(const QString& text)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, text] { w->say(text); }, Qt::QueuedConnection);
}

void QtSpeech::stop()
{
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::stop, Qt::QueuedConnection);
}

void QtSpeech::setLocale(const QLocale& locale)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, locale] { w->setLocale(locale); },
                              Qt::QueuedConnection);
}

QLocale QtSpeech::kiesStem(const QList<QLocale>& locales, const QLocale& wanted)
{
    QList<QLocale::Territory> landen{wanted.territory()};
    switch (wanted.language()) {
    case QLocale::Dutch:
        landen << QLocale::Netherlands << QLocale::Belgium;
        break;
    case QLocale::French:
        landen << QLocale::France << QLocale::Belgium;
        break;
    case QLocale::German:
        landen << QLocale::Germany;
        break;
    case QLocale::English:
        landen << QLocale::UnitedKingdom << QLocale::UnitedStates;
        break;
    default:
        break;
    }
    for (const QLocale::Territory land : landen)
        for (const QLocale& l : locales)
            if (l.language() == wanted.language() && l.territory() == land)
                return l;
    for (const QLocale& l : locales)
        if (l.language() == wanted.language())
            return l;
    return QLocale::c();
}

#include "QtSpeech.moc"

#include "moc_QtSpeech.cpp"
