// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPushButton>

/// A push button whose face can glow warmer: its green is lowered by a depth drawn over its own
/// look (style sheet and all), so that a step of a pulse repaints the button alone and polishes
/// nothing.
class PulsKnop : public QPushButton {
    Q_OBJECT
public:
    /// Green taken off at the deepest point: a yellow face turns orange (FFB300).
    static constexpr int DiepsteGroen = 0x4C;

    using QPushButton::QPushButton;
    /// `diepte` 0 (its own face) to 1 (the deepest); repaints only when the drawn colour changes.
    void setPuls(double diepte);
    /// The green taken off now, 0 to DiepsteGroen.
    int puls() const { return m_groen; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_groen = 0;
};
