// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

/// A round mark over a wagon after the check: a tick for a right wagon, a cross for a wrong
/// one. Shape tells them apart, colour helps (green and vermilion, distinct for colour-blind
/// eyes too). Drawn as vectors at the widget's size, so it is sharp at any scale.
class Teken : public QWidget {
    Q_OBJECT
public:
    enum Soort { Geen, Goed, Fout };

    explicit Teken(QWidget* parent = nullptr);
    /// Shows the mark of `soort`; Geen hides it.
    void setSoort(Soort soort);
    Soort soort() const { return m_soort; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Soort m_soort = Geen;
};
