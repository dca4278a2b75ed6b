// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

/// Records every box and answers from queues (tests).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        bool input = false;
        QString text;
        QString title;
        int flags = 0;
        QStringList completions;
        QStringList buttons;         // of a question
        std::function<void()> help; // the input box's "Help" button, when it has one
        QImage picture; ///< result boxes: their picture and font
        QFont font;
        int maxTekens = 0; ///< input boxes: the most characters they take (0: any)
        QStringList gezegd; ///< questions: what is said of each button when pointed at
        QStringList kinderen; ///< the name question: the children shown by their pictures
        bool raster = false;  ///< a picture grid: `gezegd` names its pictures
        QVector<bool> vrij;   ///< ... and which may be chosen (empty: all)
        QStringList bezet;    ///< ... and what a tap on a pale one answers
        QVector<QImage> beelden; ///< questions: the picture on each button
    };
    QVector<Shown> shown;
    std::deque<int> messageAnswers;                  // default: OK, or No for Yes/No
    std::deque<std::optional<QString>> inputAnswers; // nullopt = cancelled; default: cancelled
    std::deque<int> questionAnswers;                 // button index; default: the default button
    std::deque<int> beeldAnswers;                    // picture index; default: closed, none
    /// Runs while a box is "open", before it answers (to look at the windows then).
    std::function<void(const Shown&)> whileOpen;

    int messageBox(const QString& text, int flags, const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QStringList& completions = {},
                     const std::function<void()>& help = {}, int maxTekens = 0) override;
    int question(const QString& text, const QString& title, const QStringList& buttons,
                 int defaultButton, int flags = Information, const QStringList& gezegd = {},
                 const QVector<QImage>& beelden = {}) override;
    /// Recorded as an input box (the names offered as its completions), answered from
    /// inputAnswers: a name answered is typed or pressed alike.
    QString naamVraag(const NaamVraag& vraag) override;
    /// Recorded with `raster`; answered from beeldAnswers.
    int kiesBeeld(const BeeldKeuze& keuze) override;

private:
    QStringList m_kinderen; ///< the name question's, for the input box it is recorded as
    /// Recorded as a message box with its picture and font (and its second button in
    /// `buttons`); answered from messageAnswers: AnswerRetry takes the second button.
    int resultBox(const Result& result) override;
};

inline int ScriptedDialogs::messageBox(const QString& text, int flags, const QString& title)
{
    shown.push_back({false, text, title, flags, {}, {}, {}, {}, {}});
    if (whileOpen)
        whileOpen(shown.back());
    if (!messageAnswers.empty()) {
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    return (flags & 0x7) == YesNo ? AnswerNo : AnswerOk;
}

inline QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                         const QStringList& completions,
                                         const std::function<void()>& help, int maxTekens)
{
    shown.push_back({true, prompt, title, 0, completions, {}, help, {}, {}, maxTekens});
    shown.back().kinderen = std::exchange(m_kinderen, {});
    if (whileOpen)
        whileOpen(shown.back());
    if (inputAnswers.empty())
        return {};
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer.value_or(QString());
}

inline QString ScriptedDialogs::naamVraag(const NaamVraag& vraag)
{
    for (const Kind& kind : vraag.kinderen)
        m_kinderen << kind.naam;
    return inputBox(vraag.prompt, vraag.title, vraag.namen, vraag.help, vraag.maxTekens);
}

inline int ScriptedDialogs::kiesBeeld(const BeeldKeuze& keuze)
{
    shown.push_back({false, keuze.text, keuze.title, 0, {}, {}, {}, {}, {}});
    shown.back().raster = true;
    shown.back().gezegd = keuze.namen;
    shown.back().vrij = keuze.vrij;
    shown.back().bezet = keuze.bezet;
    if (whileOpen)
        whileOpen(shown.back());
    if (beeldAnswers.empty())
        return -1;
    const int answer = beeldAnswers.front();
    beeldAnswers.pop_front();
    return answer;
}

inline int ScriptedDialogs::question(const QString& text, const QString& title,
                                     const QStringList& buttons, int defaultButton, int flags,
                                     const QStringList& gezegd, const QVector<QImage>& beelden)
{
    shown.push_back({false, text, title, flags, {}, buttons, {}, {}, {}});
    shown.back().gezegd = gezegd;
    shown.back().beelden = beelden;
    if (whileOpen)
        whileOpen(shown.back());
    if (questionAnswers.empty())
        return defaultButton;
    const int answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

inline int ScriptedDialogs::resultBox(const Result& result)
{
    const QStringList buttons = result.opnieuw.isEmpty() ? QStringList() : QStringList{result.opnieuw};
    shown.push_back({false, result.text, result.title, result.flags, {}, buttons, {}, result.picture, result.font});
    if (whileOpen)
        whileOpen(shown.back());
    if (messageAnswers.empty())
        return AnswerOk;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer == AnswerRetry && !result.opnieuw.isEmpty() ? AnswerRetry : AnswerOk;
}
