// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>
#include <optional>

class QWidget;

/// Message and input boxes. Game code asks through this service only, so tests can
/// answer the boxes with a script.
class Dialogs {
public:
    enum Flag { Ok = 0, YesNo = 4, Error = 16, Warning = 48, Information = 64 };
    enum Answer { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

    virtual ~Dialogs() = default;
    /// Modal box; `flags` is buttons + icon (e.g. 4 + 64); an empty title means "Wagonella".
    /// Returns the button pressed (AnswerOk, AnswerYes, AnswerNo).
    virtual int messageBox(const QString& text, int flags, const QString& title = {}) = 0;
    /// Modal input box; the typed text, empty when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;
};

/// Records every box and answers from queues (tests).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        bool input = false;
        QString text;
        QString title;
        int flags = 0;
    };
    QVector<Shown> shown;
    std::deque<int> messageAnswers;                  // default: OK, or No for Yes/No
    std::deque<std::optional<QString>> inputAnswers; // nullopt = cancelled; default: cancelled
    /// Runs while a box is "open", before it answers (to look at the windows then).
    std::function<void(const Shown&)> whileOpen;

    int messageBox(const QString& text, int flags, const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title) override;
};
