// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/RandomSource.h"

#include <deque>
#include <initializer_list>

/// A fixed-seed random source that deals a chosen train next: locomotive 1, then the wagon
/// codes given; every later draw comes from the seed.
class GekozenTrein : public RandomSource {
public:
    explicit GekozenTrein(std::uint64_t seed) : RandomSource(seed) {}
    /// The next exercise shows these wagons (codes 0..27) in places 0, 1, ...
    void kies(std::initializer_list<int> codes)
    {
        m_breuken = {0.0};
        for (int c : codes)
            m_breuken.push_back((c + 0.5) / 28);
    }
    double fraction() override
    {
        if (m_breuken.empty())
            return RandomSource::fraction();
        const double f = m_breuken.front();
        m_breuken.pop_front();
        return f;
    }

private:
    std::deque<double> m_breuken;
};
