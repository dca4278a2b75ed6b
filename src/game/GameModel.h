// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "scores/ScoreTable.h"

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

class RandomGetallen;
class RandomSource;
class ScoreStore;

/// The game in progress, without a window: score, exercise, the train to remember, the pool,
/// the wagons placed, the check and the merge into the top ten. A window shows what it holds
/// (`changed`) and forwards clicks and drops; the boxes the child must see are asked for by
/// signals. Each step is taken only in its phase; a step out of turn changes nothing. The
/// check is told in two steps: `cmdControleer_Click` counts, keeps the score and asks for the
/// result box; `uitslagGezien`, when that box is closed, deals the next exercise. No step
/// relies on a box being modal.
///
/// Wagon codes are 0..27 (picture wagen<code+1>.gif); locomotives 1..6 (trein<n>.gif).
/// The number of wagons is fixed for each exercise when it is set up: a count chosen in the
/// settings applies from the next exercise on.
class GameModel : public QObject {
    Q_OBJECT
public:
    static constexpr int Plaatsen = 6;   ///< places behind the locomotive
    static constexpr int PoolGrootte = 28;
    static constexpr int Leeg = -1;       ///< no wagon (code) in a place

    enum class Fase {
        Start,     ///< station picture and "Starten"
        Onthouden, ///< the train is shown; tmrTijd runs
        Bouwen,    ///< pool shown, places in play empty until filled
        Gecontroleerd ///< the check is being told (its box is open)
    };
    enum class Uitslag { Geen, Goed, Fout };

    /// What the game needs from the program. All must outlive the model.
    struct Services {
        RandomSource& random;
        RandomGetallen& reeks;
        ScoreStore& scores;
        QString& naam; ///< the program-wide player name (an empty one becomes "vriendje")
        std::function<QByteArray(const QString& file)> laadGeluid; ///< bytes of Geluid/<file>
        std::function<void(const QByteArray& sound)> playSync;     ///< plays to its end
    };

    explicit GameModel(Services services, QObject* parent = nullptr);

    // Settings; read when they matter, never change the exercise in progress.
    /// 4 or 6 wagons from the next exercise (another value counts as 6).
    void setGekozenWagens(int wagens);
    int gekozenWagens() const { return m_gekozenWagens; }
    void setGeluidAan(bool aan) { m_geluidAan = aan; }
    bool geluidAan() const { return m_geluidAan; }

    // The steps of the game, in the order a child meets them.
    /// The reset: a new game (with a line of its own in the top ten), score 0, exercise 1,
    /// hint armed, sounds reloaded, Niveau from the chosen count, tmrTijd stopped.
    void Form_Load();
    /// "Starten": sets up and shows the first exercise (locomotive, targets, pool; tmrTijd
    /// started). Only in the start phase.
    void NieuweOefening();
    void KiesLocomotief();
    void KiesWagons();
    void SchudWagons();
    /// Memorise time over: the places in play are emptied and the pool is shown.
    void tmrTijd_Timer();
    /// A press on pool picture `i` picks up its wagon.
    void imgWagen_MouseDown(int i);
    /// The wagon picked up is put in place `j` (0..wagens()-1; another place is refused as
    /// empty ground is); the completion test runs. Asks for the hint (`meldingNodig`) the
    /// first time after a reset that the train is complete.
    void imgTreintjeB_DragDrop(int j);
    /// The wagon in place `van` is dragged onto place `naar`: the two places swap their
    /// wagons (an empty one takes it). Only while building, both places in play.
    void verplaats(int van, int naar);
    /// The wagon in place `k` is dragged back to the pool: the place empties, and "Juist ?"
    /// hides while the train is not full. Only while building.
    void haalWeg(int k);
    /// "Juist ?": counts place by place, merges the running score into the top ten, plays the
    /// effect, shows the correct train after a mistake and asks for the result box
    /// (`uitslagNodig`). Only while building with a full train.
    void cmdControleer_Click();
    /// The result box was closed: the counter shows the new score and the next exercise is
    /// set up. Only after a check.
    void uitslagGezien();

    /// The game waits (a question stands over it): the memorise time stands still.
    void pauzeer();
    /// The game goes on where it was: the memorise time runs on from where it stood.
    void hervat();

    // What the window shows.
    Fase fase() const { return m_fase; }
    /// Wagons in play in the exercise in progress (4 or 6).
    int wagens() const { return m_wagens; }
    int locomotief() const { return m_locomotief; } ///< 1..6; 0 before the first exercise
    int doel(int k) const { return m_doel[k]; }      ///< target code of place k, or Leeg
    int geplaatst(int k) const { return m_geplaatst[k]; } ///< code dropped in place k, or Leeg
    int pool(int i) const { return m_pool[i]; }       ///< code of pool picture i
    /// The picture place k shows now: the target while memorising, else the wagon dropped.
    int inPlaats(int k) const;
    /// Whether place k shows its dotted outline (empty and in play while building).
    bool leegInSpel(int k) const;
    bool juistZichtbaar() const { return m_juistZichtbaar; }
    /// After a wrong answer, while its box is open: the correct train is shown.
    bool antwoordZichtbaar() const { return m_antwoordZichtbaar; }
    /// The sign of the last check (shown from the end of the check to the next exercise).
    Uitslag controle() const { return m_controleZichtbaar ? m_uitslag : Uitslag::Geen; }
    /// Right or wrong per place of the last check (Geen outside the check, and for places
    /// not in play).
    Uitslag plaatsUitslag(int k) const { return m_plaatsUitslag[k]; }
    /// Score and exercise number as the counters show them (updated at their moments).
    qint64 puntenGetoond() const { return m_puntenGetoond; }
    qint64 oefeningGetoond() const { return m_oefeningGetoond; }
    /// The wagon picked up last (code), kept until the next press.
    int gesleept() const { return m_gesleept; }
    /// Milliseconds of the memorise time still to come (0 outside it); the places empty when
    /// it reaches 0.
    int restTijd() const;
    /// Whether place k takes a dragged wagon now (building, in play).
    bool neemtWagen(int k) const;
    /// Where a wagon dragged to `wagen` lands: among the places that take a wagon, the one
    /// its picture overlaps most, if that covers at least a third of the picture; else -1.
    int landingsPlaats(const QRect& wagen, const std::array<QRect, Plaatsen>& plaatsen) const;

    // Game state.
    qint64 Punten = 0;
    qint64 Oefening = 1; // counts on past 32767
    /// Level of the exercise in progress (1 = 4 wagons, 2 = 6), stored with its score.
    qint16 Niveau = 1;
    int MeldingGetoond = 0;
    QByteArray GeluidGoed;
    QByteArray GeluidFout;
    /// This game's copy of the top-ten table, as read after the last merge.
    ScoreTable Top;
    /// The memorise time: one shot of 9000 ms per exercise.
    QTimer tmrTijd;

signals:
    /// Something shown changed; the window redraws from the model.
    void changed();
    /// A new exercise is set up (new locomotive, targets and pool).
    void oefeningGemaakt();
    /// Show the completion hint for `wagens` wagons.
    void meldingNodig(int wagens);
    /// Show the result of the check; call `uitslagGezien` when the child has closed it.
    void uitslagNodig(bool goed, int juist);
    /// A check was counted: `juist` of `wagens` wagons right in exercise `oefening`.
    void gecontroleerd(int wagens, int juist, qint64 oefening);
    /// The top ten after a merge (read back from the file).
    void scoresGelezen(const ScoreTable& table);
    /// The scores cannot be kept on disk (told once).
    void scoresNietBewaard();

private:
    friend struct GameModelTestAccess; // tests choose the train to remember
    void deelOefening();
    void mergeScores();
    bool treinAf() const;
    /// The completion test after a drop: the hint the first time, then "Juist ?".
    void treinGevuld();
    /// Whether step `stap` may be taken now (`mag`); logs it when not.
    bool aanDeBeurt(const char* stap, bool mag) const;

    Services m_s;
    int m_gekozenWagens = 4;
    bool m_geluidAan = true;

    Fase m_fase = Fase::Start;
    int m_wagens = 4;
    int m_locomotief = 0;
    std::array<int, Plaatsen> m_doel;
    std::array<int, Plaatsen> m_geplaatst;
    std::array<int, PoolGrootte> m_pool;
    std::array<Uitslag, Plaatsen> m_plaatsUitslag;
    int m_gesleept = 0;
    bool m_juistZichtbaar = false;
    bool m_antwoordZichtbaar = false;
    bool m_controleZichtbaar = false;
    bool m_nietBewaardMelden = false;
    Uitslag m_uitslag = Uitslag::Geen;
    int m_resterend = -1; // ms of memorise time left while paused; -1 when not paused
    /// This game's line in the top ten: replaced as the score grows, forgotten at a reset.
    std::optional<ScoreLijn> m_topLijn;
    qint64 m_puntenGetoond = 0;
    qint64 m_oefeningGetoond = 0;
};
