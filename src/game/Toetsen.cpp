// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Toetsen.h"

#include <algorithm>

int Toetsen::plaatsen() const
{
    return std::clamp(m_model.wagens(), 1, GameModel::Plaatsen);
}

int Toetsen::eersteLegePlaats() const
{
    for (int k = 0; k < plaatsen(); ++k)
        if (m_model.leegInSpel(k))
            return k;
    return -1;
}

int Toetsen::codeOnderRing() const
{
    if (m_ring.vak == Vak::Pool)
        return m_model.pool(m_ring.index);
    return m_model.inPlaats(m_ring.index);
}

void Toetsen::herstel()
{
    m_ring = {};
    m_vast = false;
    m_van = -1;
    m_poolVan = 0;
}

void Toetsen::zetRing(const Ring& ring)
{
    m_ring.vak = ring.vak;
    m_ring.index = ring.vak == Vak::Pool ? std::clamp(ring.index, 0, GameModel::PoolGrootte - 1)
                                         : std::clamp(ring.index, 0, plaatsen() - 1);
}

void Toetsen::volgendeScan()
{
    if (m_ring.vak == Vak::Pool && m_ring.index + 1 < GameModel::PoolGrootte)
        zetRing({Vak::Pool, m_ring.index + 1});
    else if (m_ring.vak == Vak::Pool)
        zetRing({Vak::Plaatsen, 0});
    else if (m_ring.index + 1 < plaatsen())
        zetRing({Vak::Plaatsen, m_ring.index + 1});
    else
        zetRing({Vak::Pool, 0});
}

Toetsen::Gevolg Toetsen::druk(Toets toets)
{
    if (m_model.fase() != GameModel::Fase::Bouwen) {
        m_vast = false;
        return Gevolg::Niets;
    }
    zetRing(m_ring); // the count of places may have changed since
    const bool pool = m_ring.vak == Vak::Pool;
    const int i = m_ring.index;
    switch (toets) {
    case Toets::Links:
        zetRing({m_ring.vak, i - 1});
        return Gevolg::Genomen;
    case Toets::Rechts:
        zetRing({m_ring.vak, i + 1});
        return Gevolg::Genomen;
    case Toets::Op:
        // The places stand above the pool.
        if (pool && i >= Kolommen)
            zetRing({Vak::Pool, i - Kolommen});
        else if (pool)
            zetRing({Vak::Plaatsen, i});
        return Gevolg::Genomen;
    case Toets::Neer:
        if (pool)
            zetRing({Vak::Pool, i + Kolommen < GameModel::PoolGrootte ? i + Kolommen : i});
        else
            zetRing({Vak::Pool, i});
        return Gevolg::Genomen;
    case Toets::Kies:
        kies();
        return Gevolg::Genomen;
    case Toets::Terug:
        if (!m_vast)
            return Gevolg::Niets;
        laatVallen();
        return Gevolg::Genomen;
    case Toets::Volgende:
        if (!pool)
            return Gevolg::VerderNa;
        {
            const int leeg = eersteLegePlaats();
            zetRing({Vak::Plaatsen, leeg >= 0 ? leeg : 0});
        }
        return Gevolg::Genomen;
    case Toets::Vorige:
        if (pool)
            return Gevolg::TerugVoor;
        zetRing({Vak::Pool, m_vast && m_van < 0 ? m_poolVan : 0});
        return Gevolg::Genomen;
    }
    return Gevolg::Niets;
}

void Toetsen::kies()
{
    const bool pool = m_ring.vak == Vak::Pool;
    const int i = m_ring.index;
    if (m_vast && m_van < 0 && pool)
        m_vast = false; // another pool wagon chosen instead
    if (!m_vast) {
        if (pool) {
            // Picked up: the ring goes to the first empty place, where it most likely goes.
            m_model.pakOp(i);
            m_vast = true;
            m_van = -1;
            m_poolVan = i;
            const int leeg = eersteLegePlaats();
            zetRing({Vak::Plaatsen, leeg >= 0 ? leeg : 0});
        } else if (m_model.magOptillen(i)) {
            m_vast = true;
            m_van = i;
        }
        return;
    }
    m_vast = false;
    if (m_van < 0 && !pool) {
        m_model.zet(i);
        zetRing({Vak::Pool, m_poolVan}); // back for the next wagon
    } else if (m_van >= 0 && !pool) {
        m_model.verplaats(m_van, i);
    } else {
        m_model.haalWeg(m_van); // put down over the pool: back to it
    }
    m_van = -1;
}

void Toetsen::laatVallen()
{
    m_vast = false;
    zetRing(m_van < 0 ? Ring{Vak::Pool, m_poolVan} : Ring{Vak::Plaatsen, m_van});
    m_van = -1;
}
