// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "speech/Speech.h"

#include <QStringList>
#include <utility>

/// Records what is said and stopped instead of speaking (tests). Each entry of `log` is a
/// text said, or "<stop>". A text is said in no time, or, with `endsAtOnce` false, until the
/// test ends it with `ended()`; a text cut by another or by a stop tells its end at once.
class RecordingSpeech : public Speech {
public:
    explicit RecordingSpeech(bool available = true, bool endsAtOnce = true)
        : m_available(available), m_endsAtOnce(endsAtOnce)
    {
    }
    QStringList log;

    void say(const QString& text) override
    {
        log.append(text);
        cut();
        if (!m_available)
            return;
        m_speaking = true;
        emit speakingChanged(true);
        if (m_endsAtOnce)
            ended();
    }
    void stop() override
    {
        log.append(QStringLiteral("<stop>"));
        cut();
    }
    /// The text being said ends (false: nothing was being said).
    bool ended()
    {
        if (!m_speaking)
            return false;
        m_speaking = false;
        emit speakingChanged(false);
        return true;
    }
    bool speaking() const { return m_speaking; }
    bool available() const override { return m_available; }
    void setLocale(const QLocale& locale) override { this->locale = locale; }
    QLocale locale;
    void setAvailable(bool available)
    {
        m_available = available;
        emit availableChanged(available);
    }

private:
    void cut()
    {
        if (std::exchange(m_speaking, false))
            emit speakingChanged(false);
    }
    bool m_available;
    bool m_endsAtOnce;
    bool m_speaking = false;
};
