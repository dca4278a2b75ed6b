// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLocale>
#include <QObject>
#include <QString>

/// Texts spoken aloud. No call blocks; a new text stops the one still being said.
class Speech : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Says `text` aloud, after stopping what is still being said; silent when unavailable.
    virtual void say(const QString& text) = 0;
    /// Stops what is being said.
    virtual void stop() = 0;
    /// Whether a voice of the language speaks (false until the engine has told).
    virtual bool available() const = 0;
    /// Speaks the language of `locale` from now on (a voice of its country when there is one);
    /// availableChanged tells whether it can.
    virtual void setLocale(const QLocale& locale) = 0;

signals:
    /// The engine has told whether a voice of the language speaks.
    void availableChanged(bool available);
    /// Speaking started (true) or ended (false).
    void speakingChanged(bool speaking);
};
