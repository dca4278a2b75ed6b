// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QVector>
#include <QtGlobal>
#include <functional>

class RandomSource;

/// modRandomGetallen: deals a whole-number range in shuffled order without repeats, driven by a
/// full-period linear congruential generator whose modulus is the range size. One object per
/// program run; the generator keeps its cycle across deals of the same size.
///
/// Degenerate use never crashes: a range with `hoog` <= `laag` (or one wider than 2^31 - 1 values)
/// deals a sequence of no entries, and `VolgendGetal` on a sequence of no entries (also before any
/// deal) returns `laag` (0 before any deal) and changes nothing.
class RandomGetallen {
public:
    using Fraction = std::function<double()>;
    using Reseed = std::function<void()>;

    /// Draws fractions from `source` and reseeds it; `source` must outlive this object.
    explicit RandomGetallen(RandomSource& source);
    /// `fraction` yields values in [0, 1); `reseed` is called where the clock reseed belongs.
    RandomGetallen(Fraction fraction, Reseed reseed);

    /// Deals a new sequence of `hoog` - `laag` entries for the range `laag`..`hoog`; `Positie` 0.
    void MaakReeks(qint32 laag, qint32 hoog);
    /// Hands out the entry at `Positie`; after the last entry deals the same range anew.
    qint32 VolgendGetal();
    /// Undoes the draw at `Teller` when it repeats an earlier entry (moves `Teller` back).
    void VerwijderDubbels();
    /// The generator's next value shifted into `laag`..`hoog`; sets the generator up when the
    /// range size changes. A range of fewer than 1 or more than 2^31 - 1 values returns `laag`
    /// and leaves the generator alone.
    qint32 TrekGetal(qint32 laag, qint32 hoog);

    // Sequence state.
    const QVector<qint32>& Reeks() const { return m_reeks; }
    qint32 laag() const { return m_laag; }
    qint32 hoog() const { return m_hoog; }
    qint32 Positie() const { return m_positie; }
    qint32 Teller() const { return m_teller; }

    // Generator state.
    qint32 Bereik() const { return m_bereik; }
    /// The distinct prime factors of `Bereik`, increasing (at most 9 for a 32-bit size).
    QVector<qint32> Priemfactoren() const;
    qint64 Vermenigvuldiger() const { return m_vermenigvuldiger; }
    qint64 Stap() const { return m_stap; }
    /// A fraction in [0, 1) right after set-up, from the first step on a whole number 0..m-1.
    double Waarde() const { return m_waarde; }


private:
    friend struct RandomGetallenTestAccess; // tests put a deal in place mid-way
    void setUp(qint32 m);

    Fraction m_fraction;
    Reseed m_reseed;

    QVector<qint32> m_reeks;
    qint32 m_laag = 0;
    qint32 m_hoog = 0;
    qint32 m_positie = 0;
    qint32 m_teller = 0;

    qint32 m_bereik = 0;
    qint32 m_priemfactoren[10] = {};
    int m_aantalFactoren = 0;
    qint64 m_vermenigvuldiger = 0;
    qint64 m_stap = 0;
    double m_waarde = 0.0;
    bool m_waardeIsFractie = false;
};
