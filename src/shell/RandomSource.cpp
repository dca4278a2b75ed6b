// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/RandomSource.h"

#include <chrono>

RandomSource::RandomSource(std::optional<std::uint64_t> fixedSeed)
    : m_engine(fixedSeed.value_or(0)), m_fixed(fixedSeed.has_value())
{
    if (!m_fixed)
        reseed();
}

double RandomSource::fraction()
{
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.0.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

void RandomSource::reseed()
{
    if (m_fixed)
        return;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(std::uint64_t(now) ^ 0x9E3779B97F4A7C15ull);
}
