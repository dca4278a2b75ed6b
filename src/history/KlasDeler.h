// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "history/KlasMap.h"

#include <QString>
#include <functional>
#include <memory>

/// Makes this computer's copies in the class folder (KlasMap::deel) on a thread of its own,
/// so that a slow, stalled or vanished folder holds up nothing of the game: the thread reads
/// the history on a connection of its own. One copy at a time; a copy asked for while one is
/// made follows it. A copy is whole or not there (KlasMap::deel), so a copy the end does not
/// wait for is made next time.
class KlasDeler {
public:
    /// How long the end waits for a copy under way before the thread is let go (draden).
    static constexpr int WachtBijEindeMs = 900;
    /// Makes the copy; true when it is there. Runs on the copying thread.
    using Kopie = std::function<bool()>;

    /// Copies the history in the folder `historyFolder` and the grow-along file `groei` to
    /// `klas`; with each copy, brings the other computers' grow-along copies to the local
    /// folder `spiegel` (when given), which the game reads instead of the class folder.
    KlasDeler(const KlasMap& klas, const QString& historyFolder, const QString& groei,
              const QString& spiegel = {});
    /// Makes `spiegel` hold the other computers' grow-along copies of `klas` as they are now
    /// (each replaced whole; one too big is left out); true when all were read.
    static bool spiegelGroei(const KlasMap& klas, const QString& spiegel);
    /// Copies with `kopie` instead (a test's stand-in).
    explicit KlasDeler(Kopie kopie);
    /// Waits at most WachtBijEindeMs for the copies asked for; a thread still copying then is
    /// let go.
    ~KlasDeler();
    KlasDeler(const KlasDeler&) = delete;
    KlasDeler& operator=(const KlasDeler&) = delete;

    /// Asks for a copy; returns at once.
    void deel();
    /// Whether a copy is asked for or under way.
    bool bezig() const;
    /// Whether the last copy made failed (then one is owed).
    bool mislukt() const;

private:
    struct Gedeeld;
    std::shared_ptr<Gedeeld> m_gedeeld;
};
