// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

/// The memorise time as a child sees it: a row of blocks, one per second, that go out one
/// by one from the right; the block of the running second shrinks. Green while there is
/// time, orange in the last three seconds.
class Aftellen : public QWidget {
    Q_OBJECT
public:
    explicit Aftellen(QWidget* parent = nullptr);
    /// `rest` of `totaal` milliseconds are still to come.
    void setRest(int rest, int totaal);
    int rest() const { return m_rest; }
    /// Blocks (whole seconds) drawn, 9 for the memorise time.
    int blokken() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_rest = 0;
    int m_totaal = 9000;
};
