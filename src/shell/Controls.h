// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLabel>
#include <QString>
#include <QtGlobal>

class QFont;
class QWidget;

/// A plain-text label that breaks its text anywhere within its width, also inside a word
/// (a long name without spaces); on one line it looks like any label.
class WrapAnywhereLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A transparent label showing `text` as plain text in the 0x00BBGGRR colour `bgr`.
QLabel* plainLabel(QWidget* parent, const QString& text, quint32 bgr);
/// Makes `label` such a label; returns it.
QLabel* plainLabel(QLabel* label, const QString& text, quint32 bgr);
/// Fills the widget's background with the 0x00BBGGRR colour `bgr`.
void setBackColor(QWidget* widget, quint32 bgr);
/// Draws the widget's text in the 0x00BBGGRR colour `bgr`.
void setTextColor(QWidget* widget, quint32 bgr);
/// `text` broken at spaces into lines no wider than `width` pixels in `font`, as a button
/// caption wraps (an '&' access-key marker takes no room).
QString wrapCaption(const QString& text, const QFont& font, int width);
/// The program's icon on every window from now on.
void zetProgrammaIcoon();
/// Shows the window maximised, filling the screen also where no window manager maximises it.
void showMaximizedOnScreen(QWidget* window);
/// From now on a mouse press anywhere on `window` (its children included) brings it in front
/// of the program's other windows and makes it the active one.
void raiseOnPress(QWidget* window);
