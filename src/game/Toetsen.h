// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/GameModel.h"

/// Playing by keys (and by one switch): where the ring stands over the pool and the places,
/// and which wagon is held. Moves the ring; what it places goes through the model's verbs,
/// as a drag does. No window: the game window draws the ring and turns keys into `druk`.
class Toetsen {
public:
    /// The pool (7 x 4 pictures) or the row of places.
    enum class Vak { Pool, Plaatsen };
    struct Ring {
        Vak vak = Vak::Pool;
        int index = 0;
        bool operator==(const Ring& o) const { return vak == o.vak && index == o.index; }
    };
    enum class Toets { Links, Rechts, Op, Neer, Kies, Terug, Volgende, Vorige };
    /// What a key did: nothing (not taken), moved or used inside, or the focus leaves the
    /// pool and places (Tab past the places, Shift+Tab before the pool).
    enum class Gevolg { Niets, Genomen, VerderNa, TerugVoor };

    static constexpr int Kolommen = 7;

    explicit Toetsen(GameModel& model) : m_model(model) {}

    /// Takes a key. Only while building; the ring stays on the places in play.
    Gevolg druk(Toets toets);
    /// Puts the ring at `ring` (clamped to what is in play); a held wagon stays held.
    void zetRing(const Ring& ring);
    const Ring& ring() const { return m_ring; }
    /// A wagon is held: picked from the pool (`van` -1) or lifted from place `van`.
    bool houdtVast() const { return m_vast; }
    int van() const { return m_van; }
    /// The wagon code under the ring, or GameModel::Leeg.
    int codeOnderRing() const;
    /// The ring back on the first pool picture, nothing held (a new train).
    void herstel();
    /// One step of the scan: over the pool row by row, then the places in play, round again.
    void volgendeScan();

private:
    void kies();
    void laatVallen(); ///< the held wagon back where it came from
    int eersteLegePlaats() const;
    int plaatsen() const; ///< places in play (at least 1)

    GameModel& m_model;
    Ring m_ring;
    bool m_vast = false;
    int m_van = -1;
    int m_poolVan = 0; ///< the pool picture a held wagon was picked from
};
