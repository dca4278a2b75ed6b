// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Klok.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {
// Milliseconds since the first call in the program. All clocks share this one timer, so each
// QtKlok subtracts the value it was made at.
qint64 monotoon()
{
    static QElapsedTimer sinds = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return sinds.elapsed();
}

class QtWekker : public Wekker {
public:
    // m_timer is declared after m_gaAf and so destroyed first: no ring can reach a callback that
    // is gone.
    explicit QtWekker(std::function<void()> gaAf) : m_gaAf(std::move(gaAf))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_gaAf(); });
    }
    // QTimer takes an int: a negative wait becomes 0, a longer one stops at INT_MAX. Starting a
    // running timer restarts it.
    void zet(qint64 ms) override { m_timer.start(int(std::clamp<qint64>(ms, 0, INT_MAX))); }
    void stop() override { m_timer.stop(); }
    bool loopt() const override { return m_timer.isActive(); }

private:
    std::function<void()> m_gaAf;
    QTimer m_timer;
};
}

QtKlok::QtKlok() : m_start(monotoon()) {}

qint64 QtKlok::nu() const
{
    return monotoon() - m_start;
}

std::unique_ptr<Wekker> QtKlok::wekker(std::function<void()> gaAf)
{
    return std::make_unique<QtWekker>(std::move(gaAf));
}
