// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "speech/Speech.h"

#include <QStringList>

/// Records what is said and stopped instead of speaking (tests). Each entry of `log` is a
/// text said, or "<stop>".
class RecordingSpeech : public Speech {
public:
    explicit RecordingSpeech(bool available = true) : m_available(available) {}
    QStringList log;

    void say(const QString& text) override { log.append(text); }
    void stop() override { log.append(QStringLiteral("<stop>")); }
    bool available() const override { return m_available; }
    void setLocale(const QLocale& locale) override { this->locale = locale; }
    QLocale locale;
    void setAvailable(bool available)
    {
        m_available = available;
        emit availableChanged(available);
    }

private:
    bool m_available;
};
