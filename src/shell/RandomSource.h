// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <random>

/// The program's one random source: uniform fractions in [0, 1), reseeded from the clock.
/// A fixed seed (for tests) makes every run repeat; reseed() then keeps the stream going.
class RandomSource {
public:
    explicit RandomSource(std::optional<std::uint64_t> fixedSeed = std::nullopt);
    virtual ~RandomSource() = default;
    /// Next fraction, uniform in [0, 1).
    virtual double fraction();
    /// Reseed from the clock (ignored with a fixed seed).
    virtual void reseed();

private:
    std::mt19937_64 m_engine;
    bool m_fixed;
};
