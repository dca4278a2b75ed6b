// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class PictureBox;
class QLabel;

/// The controls and timers of frmEinde, with the window-side state: its own and its tests' only.
struct frmEindeUi {
    PictureBox* imgEinde = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    QTimer Timer1;
};

/// The farewell window: thanks the child by name and ends the program after 3500 ms.
class frmEinde : public QWidget, private frmEindeUi {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmEindeUi;

public:
    /// Greets `naam` ("vriendje" when empty) beside the picture `stoomloc`.
    frmEinde(QString naam, QImage stoomloc, QWidget* parent = nullptr);

    static constexpr int DesignWidth = 15630;
    static constexpr int DesignHeight = 10905;
    /// The sky picture (850 x 580 pixels from the corner) with the locomotive, whose chimney
    /// stands 120 twips above it: scaled to fill the window and centred.
    static constexpr QRect Content{0, -120, 850 * twips::perPixel, 580 * twips::perPixel + 120};
    /// The closing text (134 characters; its runs of spaces break it into four lines).
    static QString afscheidTekst();
    /// The closing text as shown: each phrase on a line of its own.
    static QString afscheidRegels();

    void Form_Load();
    /// Fits the name beside "Bedankt," within the window (see the .cpp).
    void fitNaam();
    /// What is read aloud: the greeting, the name and the farewell lines.
    QString gesproken() const;
    TwipsLayout& layout() { return m_layout; }

public slots:
    void Timer1_Timer();

signals:
    /// The farewell is over: the program ends.
    void endRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_naam;
    QImage m_stoomloc;
    TwipsLayout m_layout;
    QImage m_achtergrond;
};
