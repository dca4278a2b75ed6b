// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Klok.h"

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// A clock that moves only when the test steps it; alarms ring, in time order, as it passes them.
class StapKlok : public Klok {
public:
    qint64 nu() const override { return m_nu; }
    std::unique_ptr<Wekker> wekker(std::function<void()> gaAf) override
    {
        return std::make_unique<W>(*this, std::move(gaAf));
    }
    /// Moves time on by `ms`, ringing each alarm whose time comes, at its own moment.
    void stap(qint64 ms)
    {
        const qint64 tot = m_nu + ms;
        for (;;) {
            W* volgende = nullptr;
            for (W* w : m_wekkers)
                if (w->m_om >= 0 && w->m_om <= tot && (!volgende || w->m_om < volgende->m_om))
                    volgende = w;
            if (!volgende)
                break;
            m_nu = std::max(m_nu, volgende->m_om);
            volgende->m_om = -1;
            volgende->m_gaAf();
        }
        m_nu = tot;
    }

private:
    struct W : Wekker {
        W(StapKlok& k, std::function<void()> gaAf) : m_k(k), m_gaAf(std::move(gaAf))
        {
            m_k.m_wekkers.push_back(this);
        }
        ~W() override { m_k.m_wekkers.erase(std::find(m_k.m_wekkers.begin(), m_k.m_wekkers.end(), this)); }
        void zet(qint64 ms) override { m_om = m_k.m_nu + std::max<qint64>(0, ms); }
        void stop() override { m_om = -1; }
        bool loopt() const override { return m_om >= 0; }
        StapKlok& m_k;
        std::function<void()> m_gaAf;
        qint64 m_om = -1; // when it rings; -1: not set
    };
    qint64 m_nu = 0;
    std::vector<W*> m_wekkers;
};
