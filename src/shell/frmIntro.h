// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Twips.h"

#include <QTimer>
#include <QWidget>

class Program;
class FrameBox;
class PictureBox;
class QLabel;

/// The splash window; its timer runs the start-up once, 3000 ms after it is shown.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;
    FrameBox* FrameIntro = nullptr;
    PictureBox* imgLogo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIntro3 = nullptr;
    QLabel* lblDank = nullptr;

    /// The prompt of the name question.
    static QString naamVraag();

public slots:
    /// The start-up, once: music, game window, name question, then the splash closes.
    void Timer1_Timer();

private:
    Program& m_program;
    TwipsLayout m_layout;
};
