// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/GameModel.h"

/// Playing by keys (and by one switch): where the ring stands over the pool and the places.
/// Moves the ring; what it picks up, lifts and places goes through the model's verbs, as a
/// drag does (the wagon held is the model's). No window: the game window draws the ring and
/// turns keys into `druk`.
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
    /// Puts the ring at `ring` (clamped to what is in play); a wagon held stays held.
    void zetRing(const Ring& ring);
    const Ring& ring() const { return m_ring; }
    /// The wagon code under the ring, or GameModel::Leeg.
    int codeOnderRing() const;
    /// The ring back on the first pool picture (a new train).
    void herstel();
    /// One step of the scan: over the pool row by row, then the places in play, round again.
    void volgendeScan();

private:
    void kies();
    void laatVallen(); ///< the wagon held back where it came from
    /// The ring on the first empty place (the first place when none is).
    void naarLegePlaats();
    int plaatsen() const; ///< places in play (at least 1)

    GameModel& m_model;
    Ring m_ring;
};
