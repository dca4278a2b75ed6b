// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Twips.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class Program;
class PictureBox;
class QLabel;

/// The farewell window: thanks the child by name and ends the program after 3500 ms.
class frmEinde : public QWidget {
    Q_OBJECT
public:
    explicit frmEinde(Program& program, QWidget* parent = nullptr);

    static constexpr int DesignWidth = 15630;
    static constexpr int DesignHeight = 10905;
    /// The closing text (134 characters; its runs of spaces break it into four lines).
    static QString afscheidTekst();
    /// The closing text as shown: each phrase on a line of its own.
    static QString afscheidRegels();

    void Form_Load();
    TwipsLayout& layout() { return m_layout; }

    PictureBox* imgEinde = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    QTimer Timer1;

public slots:
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Program& m_program;
    TwipsLayout m_layout;
    QImage m_achtergrond;
};
