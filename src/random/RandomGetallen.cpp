// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random/RandomGetallen.h"

#include "shell/RandomSource.h"

#include <cmath>
#include <limits>

namespace {
constexpr qint64 kGrootsteBereik = std::numeric_limits<qint32>::max();

// Number of values of laag..hoog, or 0 when there are none or too many for a 32-bit size.
qint64 bereikVan(qint32 laag, qint32 hoog)
{
    const qint64 m = qint64(hoog) - qint64(laag) + 1;
    return (m < 1 || m > kGrootsteBereik) ? 0 : m;
}
} // namespace

RandomGetallen::RandomGetallen(RandomSource& source)
    : RandomGetallen([&source] { return source.fraction(); }, [&source] { source.reseed(); })
{
}

RandomGetallen::RandomGetallen(Fraction fraction, Reseed reseed)
    : m_fraction(std::move(fraction)), m_reseed(std::move(reseed))
{
}

void RandomGetallen::MaakReeks(qint32 laag, qint32 hoog)
{
    const qint64 m = bereikVan(laag, hoog);
    const qint32 aantal = m > 1 ? qint32(m - 1) : 0;
    m_reeks = QVector<qint32>(aantal, 0);
    m_positie = 0;
    m_laag = laag;
    m_hoog = hoog;
    m_reseed();
    // VerwijderDubbels may move m_teller back, so that position is drawn again.
    const qint32 laatste = aantal - 1;
    for (m_teller = 0; m_teller <= laatste; ++m_teller) {
        m_reeks[m_teller] = TrekGetal(laag, hoog);
        VerwijderDubbels();
    }
}

qint32 RandomGetallen::VolgendGetal()
{
    if (m_reeks.isEmpty())
        return m_laag;
    const qint32 r = m_reeks.at(m_positie);
    if (m_positie == m_reeks.size() - 1)
        MaakReeks(m_laag, m_hoog);
    else
        ++m_positie;
    return r;
}

void RandomGetallen::VerwijderDubbels()
{
    const qint32 g = m_teller;
    if (g < 0 || g >= m_reeks.size())
        return;
    for (qint32 i = 0; i <= g; ++i) {
        if (m_teller == 0)
            return;
        // After a move back the comparison goes on against the entry at the new m_teller.
        if (m_reeks.at(m_teller) == m_reeks.at(i) && i != m_teller) {
            m_reeks[m_teller] = 0;
            --m_teller;
        }
    }
}

qint32 RandomGetallen::TrekGetal(qint32 laag, qint32 hoog)
{
    const qint64 m = bereikVan(laag, hoog);
    if (m == 0)
        return laag;
    if (m != m_bereik)
        setUp(qint32(m));

    qint64 waarde;
    if (m_waardeIsFractie) {
        // The first step after set-up works on the random fraction: the sum is rounded to the
        // nearest whole number, halves to even (the default rounding mode).
        const double som = m_waarde * double(m_vermenigvuldiger) + double(m_stap);
        waarde = qint64(std::nearbyint(som)) % m;
        m_waardeIsFractie = false;
    } else {
        // Waarde < m <= 2^31 - 1 and a <= m + 1, so the product stays below 2^62.
        waarde = (qint64(m_waarde) * m_vermenigvuldiger + m_stap) % m;
    }
    m_waarde = double(waarde);
    return qint32(waarde + laag);
}

QVector<qint32> RandomGetallen::Priemfactoren() const
{
    return QVector<qint32>(m_priemfactoren, m_priemfactoren + m_aantalFactoren);
}

void RandomGetallen::setUp(qint32 m)
{
    m_bereik = m;

    // Trial division; stopping at p * p > t finds the same factors as running p up to m, since
    // what is left then is 1 or a prime.
    m_aantalFactoren = 0;
    qint64 t = m;
    for (qint64 p = 2; p * p <= t;) {
        if (t % p == 0) {
            if (m_aantalFactoren == 0 || m_priemfactoren[m_aantalFactoren - 1] != p)
                m_priemfactoren[m_aantalFactoren++] = qint32(p);
            t /= p;
        } else {
            ++p;
        }
    }
    if (t > 1 && (m_aantalFactoren == 0 || m_priemfactoren[m_aantalFactoren - 1] != t))
        m_priemfactoren[m_aantalFactoren++] = qint32(t);

    qint64 product = 1;
    for (int i = 0; i < m_aantalFactoren; ++i)
        product *= m_priemfactoren[i];
    if (m % 4 == 0)
        product *= 2;
    m_vermenigvuldiger = product + 1;

    auto deelbaar = [this](qint64 c) {
        for (int i = 0; i < m_aantalFactoren; ++i) {
            if (c % m_priemfactoren[i] == 0)
                return true;
        }
        return c % m_vermenigvuldiger == 0;
    };
    m_stap = qint64(m) * 66 / 100;
    if (m_aantalFactoren > 0) {
        while (deelbaar(m_stap))
            --m_stap;
    }

    m_reseed();
    m_waarde = m_fraction();
    if (!(m_waarde >= 0.0 && m_waarde < 1.0)) // an injected source out of contract
        m_waarde = 0.0;
    m_waardeIsFractie = true;
}
