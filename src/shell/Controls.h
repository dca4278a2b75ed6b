// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QtGlobal>

class QFont;
class QLabel;
class QWidget;

/// A transparent label showing `text` as plain text in the 0x00BBGGRR colour `bgr`.
QLabel* plainLabel(QWidget* parent, const QString& text, quint32 bgr);
/// Fills the widget's background with the 0x00BBGGRR colour `bgr`.
void setBackColor(QWidget* widget, quint32 bgr);
/// `text` broken at spaces into lines no wider than `width` pixels in `font`, as a button
/// caption wraps (an '&' access-key marker takes no room).
QString wrapCaption(const QString& text, const QFont& font, int width);
