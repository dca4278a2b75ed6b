// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

/// Message and input boxes. Game code asks through this service only, so tests can
/// answer the boxes with a script.
class Dialogs {
public:
    enum Flag { Ok = 0, YesNo = 4, Error = 16, Warning = 48, Information = 64 };
    enum Answer { AnswerOk = 1, AnswerRetry = 4, AnswerYes = 6, AnswerNo = 7 };

    virtual ~Dialogs() = default;
    /// Modal box; `flags` is buttons + icon (e.g. 4 + 64); an empty title means "Wagonella".
    /// Returns the button pressed (AnswerOk, AnswerYes, AnswerNo).
    virtual int messageBox(const QString& text, int flags, const QString& title = {}) = 0;
    /// Modal input box; the typed text, empty when cancelled. While typing, the `completions`
    /// that begin with the text (compared without case) are offered. With `help`, the box has
    /// a "Help" button that calls it and leaves the box open (windows it opens take input).
    /// With `maxTekens` > 0, it takes no more characters than that (counted as a reader counts
    /// them: an emoji or a letter with its marks is one).
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QStringList& completions = {},
                             const std::function<void()>& help = {}, int maxTekens = 0) = 0;
    /// Modal: one of `namen` picked from a list (Return or a double click takes the one
    /// marked); empty when cancelled. Without a list of its own it is the input box.
    virtual QString kiesUitLijst(const QString& prompt, const QString& title, const QStringList& namen)
    {
        return inputBox(prompt, title, namen);
    }
    /// The name question: a child who played here, shown by its own picture.
    struct Kind {
        QString naam;
        QImage beeld;
    };
    /// The name question: an input box (its prompt, title, "Help" and limit as inputBox's),
    /// whose typing offers the known `namen` by SpelerNaam::aanvulling, and beside it a large
    /// button for each of `kinderen`: a press on one answers that child's name.
    struct NaamVraag {
        QString prompt;
        QString title;
        QStringList namen;
        QVector<Kind> kinderen;
        std::function<void()> help;
        int maxTekens = 0;
    };
    /// Modal; the name typed or pressed, empty when cancelled. Without a box of its own it is
    /// the input box.
    virtual QString naamVraag(const NaamVraag& vraag)
    {
        return inputBox(vraag.prompt, vraag.title, vraag.namen, vraag.help, vraag.maxTekens);
    }
    /// A grid of `beelden` to choose one from; `namen`: what is said of each as the child
    /// points at it or moves to it.
    struct BeeldKeuze {
        QString text;
        QString title;
        QVector<QImage> beelden;
        QStringList namen;
        QVector<bool> vrij; ///< which may be chosen (empty: all); the others are shown pale
        /// What a tap on each pale picture answers, shown and said (empty: nothing).
        QStringList bezet;
    };
    /// Modal; the index of the picture chosen, -1 when closed without one (also without a
    /// box of its own).
    virtual int kiesBeeld(const BeeldKeuze& keuze)
    {
        Q_UNUSED(keuze)
        return -1;
    }
    /// Modal question with buttons named by `buttons` (an '&' marks the access key), from left
    /// to right, and the icon of `flags`; `defaultButton` (an index) is taken by Enter, Escape
    /// and the close box. Returns the index of the button pressed. `gezegd`: what is said of
    /// each button as the child points at it or moves to it (said by `zeg`). `beelden`: a
    /// picture on each button (none: text only); such buttons are large enough for a finger.
    virtual int question(const QString& text, const QString& title, const QStringList& buttons,
                         int defaultButton, int flags = Information,
                         const QStringList& gezegd = {}, const QVector<QImage>& beelden = {}) = 0;
    /// Says a text aloud (the program's reader); none: silent.
    std::function<void(const QString&)> zeg;

    /// A result told to a child who may not read yet: a large picture beside the text, the
    /// text in `font` (the size of the game's own labels) or larger.
    struct Result {
        QString text;
        QString title;
        int flags = Information; ///< the icon a plain message box would show
        QImage picture;
        QFont font;
        /// With a text, a second button beside OK (which stays the default), with this picture
        /// on it: it answers AnswerRetry.
        QString opnieuw;
        QImage opnieuwBeeld;
        /// What must stay in sight beside the box (screen coordinates; empty: nothing).
        QRect inZicht;
        QString pictureName; ///< what the picture says, for a screen reader
    };
    /// Modal; returns when the box is closed: AnswerOk, or AnswerRetry for its second button.
    /// Without a box of its own it is a message box, and answers OK.
    virtual int resultBox(const Result& result)
    {
        messageBox(result.text, result.flags, result.title);
        return AnswerOk;
    }
};
