// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Dialogs.h"

#include <QDialog>
#include <QToolButton>
#include <QValidator>
#include <functional>

class QCompleter;
class QDialogButtonBox;
class QLineEdit;
class QStringListModel;
class QToolButton;

/// An answer of at most `max` characters as a reader counts them; a longer paste is refused.
class TekenGrens : public QValidator {
public:
    TekenGrens(int max, QObject* parent) : QValidator(parent), m_max(max) {}
    State validate(QString& input, int& pos) const override;

private:
    int m_max;
};

/// A picture button a child can hit: Space, Enter and Return press it (in a box, Enter would
/// otherwise press the box's OK); in a scroll area it keeps itself in sight when it gets the
/// focus.
class GroteKnop : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

/// Return or Enter while `aanvuller`'s list is open answers the box at once with the name
/// marked in the list, else with what was typed: the list would otherwise take the key and
/// leave the box open. `antwoord` answers the box with the text of `veld`.
void returnAntwoordt(QCompleter* aanvuller, QLineEdit* veld, std::function<void()> antwoord);

/// Says `tekst` when the pointer enters `widget` or the focus moves to it (not again while it
/// stays there).
class ZegBijAanwijzen : public QObject {
public:
    ZegBijAanwijzen(QWidget* widget, QString tekst, std::function<void(const QString&)> zeg);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_tekst;
    std::function<void(const QString&)> m_zeg;
    bool m_erop = false;
};

/// The name question: the prompt and a typed answer with OK, "Annuleren" (and "Help" when the
/// question has help), and under it a large button for each known child, with its picture and
/// name: a press answers that name. The known names are offered while typing as
/// SpelerNaam::aanvulling says. `zeg` (may be empty) says a child's name as it is pointed at;
/// `font` sizes the text and the pictures.
class NaamBox : public QDialog {
    Q_OBJECT
public:
    NaamBox(const Dialogs::NaamVraag& vraag, std::function<void(const QString&)> zeg,
            const QFont& font, QWidget* parent = nullptr);
    /// The name typed, or the name of the child pressed.
    QString antwoord() const { return m_antwoord; }
    QLineEdit* veld() const { return m_veld; }
    QDialogButtonBox* knoppen() const { return m_knoppen; }
    /// The children's buttons, in the order shown.
    const QList<QToolButton*>& kinderKnoppen() const { return m_kinderen; }
    /// The names the completion offers now (none while it is hidden).
    QStringList aangeboden() const;

private:
    void getypt(const QString& tekst);
    QLineEdit* m_veld = nullptr;
    QDialogButtonBox* m_knoppen = nullptr;
    QCompleter* m_aanvuller = nullptr;
    QStringListModel* m_lijst = nullptr;
    QStringList m_namen;
    QList<QToolButton*> m_kinderen;
    QString m_antwoord;
};

/// A grid of pictures, 7 in a row, each a large button: a press (or Space/Enter on the one the
/// arrows moved to) chooses it. Pictures not `vrij` are shown pale and cannot be chosen.
class BeeldRaster : public QDialog {
    Q_OBJECT
public:
    BeeldRaster(const Dialogs::BeeldKeuze& keuze, std::function<void(const QString&)> zeg,
                const QFont& font, QWidget* parent = nullptr);
    /// The index chosen; -1 when none (yet).
    int keuze() const { return m_keuze; }
    const QList<QToolButton*>& beeldKnoppen() const { return m_knoppen; }

private:
    QList<QToolButton*> m_knoppen;
    int m_keuze = -1;
};
