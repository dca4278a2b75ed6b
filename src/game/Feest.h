// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

/// The celebration: a train drives across the whole window, from its right edge until it is
/// gone on the left. A click, a tap or a key ends it at once. It lies over the window it is
/// made in, and lets nothing under it be pressed while it drives.
class Feest : public QWidget {
    Q_OBJECT
public:
    static constexpr int Duur = 3000; ///< ms, the longest it drives

    explicit Feest(QWidget* window);
    /// Drives `trein` across the window, at the height `hoogte` (window pixels, its top).
    void speel(const QPixmap& trein, int hoogte);
    /// Put away without telling (the game was started afresh).
    void stop();
    bool speelt() const { return isVisible(); }
    /// Where the train's left edge stands now (window pixels).
    int positie() const { return m_x; }

signals:
    /// It ended: its time ran or the child ended it.
    void klaar();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void einde();
    QPixmap m_trein;
    int m_hoogte = 0;
    int m_x = 0;
    QVariantAnimation m_rit;
};
