// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QAbstractAnimation>

/// Drives Qt's animations of this thread while it lives: they move only when the test steps it,
/// as a StapKlok moves the game's time.
class StapAnimaties : public QAnimationDriver {
public:
    StapAnimaties() { install(); }
    ~StapAnimaties() override { uninstall(); }
    /// Moves the animations on by `ms`.
    void stap(qint64 ms)
    {
        m_nu += ms;
        advance();
    }
    qint64 elapsed() const override { return m_nu; }

private:
    qint64 m_nu = 0;
};
