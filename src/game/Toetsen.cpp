// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Toetsen.h"

#include <algorithm>

int Toetsen::plaatsen() const
{
    // At least 1, so that the upper bound plaatsen() - 1 in zetRing never drops below 0.
    return std::clamp(m_model.wagens(), 1, GameModel::Plaatsen);
}

void Toetsen::naarLegePlaats()
{
    // With a full train eersteLegePlaats gives -1, which becomes the first place.
    zetRing({Vak::Plaatsen, std::max(0, m_model.eersteLegePlaats())});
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
}

void Toetsen::zetRing(const Ring& ring)
{
    // The clamp is what stops the ring at the ends: druk passes i - 1 or i + 1 unchecked, so Links
    // on index 0 asks for -1 and stays on 0.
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
    // Not taken, so the window lets the key go on to its usual handling.
    if (m_model.fase() != GameModel::Fase::Bouwen)
        return Gevolg::Niets;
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
        // From the bottom row there is nothing below: 24 + 7 is 31, past the last picture, so the
        // ring stays on 24.
        if (pool)
            zetRing({Vak::Pool, i + Kolommen < GameModel::PoolGrootte ? i + Kolommen : i});
        else
            zetRing({Vak::Pool, i});
        return Gevolg::Genomen;
    case Toets::Kies:
        kies();
        return Gevolg::Genomen;
    case Toets::Terug:
        if (!m_model.houdtVast())
            return Gevolg::Niets;
        laatVallen();
        return Gevolg::Genomen;
    case Toets::Volgende:
        if (!pool)
            return Gevolg::VerderNa;
        naarLegePlaats();
        return Gevolg::Genomen;
    case Toets::Vorige:
        if (pool)
            return Gevolg::TerugVoor;
        // Back to the picture the held wagon was picked from, or to the first one when vastPool
        // gives -1.
        zetRing({Vak::Pool, std::max(0, m_model.vastPool())});
        return Gevolg::Genomen;
    }
    return Gevolg::Niets;
}

void Toetsen::kies()
{
    const int i = m_ring.index;
    if (m_ring.vak == Vak::Pool) {
        if (m_model.vastVan() >= 0) {
            m_model.laatLos({GameModel::Landing::Pool, -1}); // put down over the pool: back to it
            return;
        }
        // Picked up (another pool wagon instead of one held): the ring goes to the first
        // empty place, where it most likely goes.
        m_model.pakOp(i);
        // The model may refuse the pick-up; the ring then stays where it is.
        if (m_model.houdtVast())
            naarLegePlaats();
        return;
    }
    if (!m_model.houdtVast()) {
        m_model.tilOp(i);
        return;
    }
    // Read before zet, which lets go of the wagon: afterwards vastPool would give -1. A wagon
    // lifted from a place gives -1 here too, and the ring then stays on the place.
    const int poolVan = m_model.vastPool();
    m_model.zet(i);
    if (poolVan >= 0)
        zetRing({Vak::Pool, poolVan}); // back for the next wagon
}

void Toetsen::laatVallen()
{
    // The origin is read and the ring moved first, since the model forgets where the wagon came
    // from once it lets go.
    const int van = m_model.vastVan();
    zetRing(van < 0 ? Ring{Vak::Pool, std::max(0, m_model.vastPool())} : Ring{Vak::Plaatsen, van});
    m_model.laatVallen();
}
