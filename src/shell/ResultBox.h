// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Dialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;

/// A box for young children: a large picture beside the text, the text in the font it is
/// given, and one large "OK" button. The picture is as high as four lines of the text.
class ResultBox : public QDialog {
    Q_OBJECT
public:
    explicit ResultBox(const Dialogs::Result& result, QWidget* parent = nullptr);

    QLabel* picture = nullptr;
    QLabel* text = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* opnieuw = nullptr; ///< the second button, when the result offers one
};
