// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Dialogs.h"

int ScriptedDialogs::messageBox(const QString& text, int flags, const QString& title)
{
    // Recorded before an answer is taken, so whileOpen sees this box and can still queue the
    // answer for it.
    shown.push_back({false, text, title, flags});
    if (whileOpen)
        whileOpen(shown.back());
    if (!messageAnswers.empty()) {
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // The low three bits hold the buttons: 4 + 64 = 68, and 68 & 7 = 4, so an unscripted YesNo box
    // answers No.
    return (flags & 0x7) == YesNo ? AnswerNo : AnswerOk;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title)
{
    shown.push_back({true, prompt, title, 0});
    if (whileOpen)
        whileOpen(shown.back());
    if (inputAnswers.empty())
        return {};
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer.value_or(QString());
}
