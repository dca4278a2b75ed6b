// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "scores/ScoreTable.h"
#include "shell/Groei.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Klok;
class RandomGetallen;
class RandomSource;
class ScoreStore;
class Wekker;

/// The game in progress, without a window: score, exercise, the train to remember, the pool,
/// the wagons placed, the check and the merge into the top ten.
///
/// Closed: its state is read through queries and changed only by its verbs, each taken only
/// in its phase (a verb out of turn, or one called while another runs, changes nothing).
/// A verb changes the state and returns; `changed` (and `oefeningGemaakt`, `hersteld`) then
/// tell the window to redraw, and must only read. What the outside must do (a box, a sound,
/// a record, the top ten) is handed out as an event after the verb has returned, one at a
/// time, from the event loop: a box that waits for the child never stands inside a verb.
///
/// Wagon codes are 0..27 (picture wagen<code+1>.gif); locomotives 1..6 (trein<n>.gif).
/// The number of wagons is fixed for each exercise when it is set up: a count chosen in the
/// settings applies from the next exercise on, and so does a grown-along child's new count.
/// Time comes from the clock it is given.
class GameModel : public QObject {
    Q_OBJECT
public:
    static constexpr int Plaatsen = 6;   ///< places behind the locomotive
    static constexpr int PoolGrootte = 28;
    static constexpr int Leeg = -1;       ///< no wagon (code) in a place
    static constexpr int OnthoudTijd = 9000; ///< ms the train is shown (tmrTijd)

    enum class Fase {
        Start,     ///< station picture and "Starten"
        Onthouden, ///< the train is shown; the memorise time runs
        Bouwen,    ///< pool shown, places in play empty until filled
        Gecontroleerd, ///< the check is being told (its box is open)
        Feest          ///< a celebration between a check and the next train
    };
    enum class Uitslag { Geen, Goed, Fout };

    /// What the game needs from the program. All must outlive the model.
    struct Services {
        RandomSource& random;
        RandomGetallen& reeks;
        ScoreStore& scores;
        QString& naam; ///< the program-wide player name (an empty one becomes "vriendje")
        std::function<QByteArray(const QString& file)> laadGeluid; ///< bytes of Geluid/<file>
        Klok& klok;
        /// The child's grow-along stand as kept, and keeping it (with the choice played) after
        /// each check; without them the stand lives as long as the model.
        std::function<groei::Stand(const QString& naam)> leesStand = {};
        std::function<void(const QString& naam, const groei::Stand&, int keuze)> bewaarStand = {};
    };

    explicit GameModel(Services services, QObject* parent = nullptr);
    ~GameModel() override;

    // Settings: taken in any phase, read when they matter; never change the exercise in progress.
    /// 4 or 6 wagons from the next exercise, or groei::GroeitMee: the count follows the child
    /// (another value counts as 6).
    void kiesWagens(int wagens);
    /// 4, 6 or groei::GroeitMee.
    int gekozenWagens() const { return m_gekozenWagens; }
    /// Whether the check plays its effect.
    void kiesGeluid(bool aan);
    bool geluidAan() const { return m_geluidAan; }

    // The verbs, in the order a child meets them.
    /// A new game, from any phase: score 0, exercise 1, hint armed, sounds reloaded, Niveau
    /// from the chosen count, memorise time stopped; a line of its own in the top ten.
    void herstel();
    /// Closing the settings panel starts the game afresh (`herstel`).
    void sluitInstellingen();
    /// "Starten": the first exercise is dealt (locomotive, targets, pool) and the memorise
    /// time starts. Only in the start phase; true when taken.
    bool start();
    /// The memorise time is over: the places in play empty and the pool shows. Only while
    /// memorising; the clock calls it when the time has run (paused time not counted).
    void tijdOm();
    /// A press on pool picture `i` picks up its wagon: it is held until it is put somewhere
    /// or let go (a wagon held before is let go). Only while building.
    void pakOp(int i);
    /// The wagon in place `k` is lifted: held until it is put somewhere or let go (it shows in
    /// its place meanwhile). Only while `magOptillen(k)`.
    void tilOp(int k);
    /// The wagon held is put in place `j` (one in play; another is refused, as empty ground
    /// is) and let go: one from the pool is placed there, one lifted swaps with what `j` holds.
    /// After a wagon from the pool the completion test runs: the first time after a reset the
    /// hint is told and "Juist ?" waits for `meldingGezien`, later it shows at once. Only while
    /// building with a wagon held.
    void zet(int j);
    /// A tap on the wagon held (pressed and let go without moving) lets go of it: lifted, it
    /// goes back to the pool; from the pool, it is put in the first empty place, if any.
    void tik();
    /// The wagon in place `van` is dragged onto place `naar`: the two swap (an empty one
    /// takes it); a wagon held is let go. Only while building, both places in play.
    void verplaats(int van, int naar);
    /// The wagon in place `k` goes back to the pool: the place empties, and "Juist ?" hides
    /// while the train is not full; a wagon held is let go. Only while building.
    void haalWeg(int k);
    /// Where a wagon let go ends, as `waarHeen` tells; it is put there.
    struct Landing {
        enum Soort { Nergens, Plaats, Pool } soort = Nergens;
        int plaats = -1;
        bool operator==(const Landing& o) const { return soort == o.soort && plaats == o.plaats; }
    };
    /// Lets go of the wagon held at `landing`: on a place it is put there (as `zet`); lifted
    /// and let go over the pool it goes back to it; else nothing moves.
    void laatLos(const Landing& landing);
    /// Lets go of the wagon held; nothing moves.
    void laatVallen();
    /// The child closed the completion hint: "Juist ?" shows. Only while the hint is told.
    void meldingGezien();
    /// "Juist ?": counts place by place and keeps the running score in the top ten; then, as
    /// events: the check to record, the top ten, the effect, the result to tell (with the
    /// correct train after a mistake). Only while building with a full train.
    void controleer();
    /// The child closed the result: the counter shows the new score and the next exercise is
    /// dealt, or a celebration comes first (`feestNodig`). Only after a check.
    void uitslagGezien();
    /// "nog eens" after a wrong train: the counter shows the new score, and the same
    /// locomotive and wagons are shown again for the memorise time, with the pool dealt anew;
    /// it is a check of its own (`tweedeKans`), practice that adds no points. Only while
    /// `nogEensMogelijk`.
    void nogEens();
    /// The celebration is over (its time ran or the child ended it): the next exercise is
    /// dealt. Only during a celebration.
    void feestGezien();

    /// A cover of the game (a box, the about screen, a panel, a help window in front): while
    /// any is held the memorise time stands still; it runs on where it stood when the last
    /// goes. Taken from `bedek` and released when it goes (moved from, it holds nothing); it
    /// may outlive the model.
    class Dekking {
    public:
        Dekking(Dekking&& o) noexcept : m_model(o.m_model) { o.m_model = nullptr; }
        Dekking(const Dekking&) = delete;
        Dekking& operator=(const Dekking&) = delete;
        Dekking& operator=(Dekking&&) = delete;
        ~Dekking();

    private:
        friend class GameModel;
        explicit Dekking(GameModel& model);
        QPointer<GameModel> m_model;
    };
    /// Covers the game until the cover returned goes.
    [[nodiscard]] Dekking bedek();

    // Queries.
    Fase fase() const { return m_fase; }
    /// Wagons in play in the exercise in progress (2 to 6).
    int wagens() const { return m_wagens; }
    /// Whether the exercise in progress has the child's grow-along count.
    bool meeGroeien() const { return m_meeGroeien; }
    /// Whether the exercise in progress is a second try of the one before.
    bool tweedeKans() const { return m_tweedeKans; }
    /// After a wrong check of a train's first try: "nog eens" may show it again (once).
    bool nogEensMogelijk() const
    {
        return m_fase == Fase::Gecontroleerd && m_uitslag == Uitslag::Fout && !m_tweedeKans;
    }
    /// The player's grow-along stand now (its count is that of the next grow-along train).
    const groei::Stand& stand();
    int locomotief() const { return m_locomotief; } ///< 1..6; 0 before the first exercise
    // Index queries: a place is 0..Plaatsen-1, a pool picture 0..PoolGrootte-1; another
    // index gets Leeg (Geen, false), as a verb refuses it.
    int doel(int k) const;      ///< target code of place k, or Leeg
    int geplaatst(int k) const; ///< code dropped in place k, or Leeg
    int pool(int i) const;      ///< code of pool picture i
    /// The picture place k shows now: the target while memorising, else the wagon dropped.
    int inPlaats(int k) const;
    /// Whether place k shows its dotted outline (empty and in play while building).
    bool leegInSpel(int k) const;
    /// "Juist ?" is shown: the train is full and its hint, if any, was seen.
    bool juistZichtbaar() const { return m_juistZichtbaar && !m_meldingOpen; }
    /// After a wrong answer, while its result is told: the correct train is shown.
    bool antwoordZichtbaar() const { return m_antwoordZichtbaar; }
    /// The sign of the last check (shown from the end of the check to the next exercise).
    Uitslag controle() const { return m_controleZichtbaar ? m_uitslag : Uitslag::Geen; }
    /// Right or wrong per place of the last check (Geen outside the check, and for places
    /// not in play).
    Uitslag plaatsUitslag(int k) const;
    /// Running score and number of the exercise in progress (counts on past 32767).
    qint64 punten() const { return m_punten; }
    qint64 oefening() const { return m_oefening; }
    /// Level of the exercise in progress (1 = 4 wagons or fewer, 2 = more), stored with its
    /// score.
    int niveau() const { return m_niveau; }
    /// Whether the completion hint was shown since the last reset.
    bool meldingGetoond() const { return m_meldingGetoond; }
    /// This game's copy of the top-ten table, as read after the last merge.
    const ScoreTable& top() const { return m_top; }
    /// The rank (1..10) of this game's line in that table; 0 when it is not on it.
    int plaatsInTop() const;
    /// Score and exercise number as the counters show them (updated at their moments).
    qint64 puntenGetoond() const { return m_puntenGetoond; }
    qint64 oefeningGetoond() const { return m_oefeningGetoond; }
    /// Whether a wagon is held (picked up or lifted and not yet put anywhere or let go).
    bool houdtVast() const { return m_vast; }
    /// Where the wagon held came from: the place it was lifted from, or -1 (from the pool, or
    /// nothing held).
    int vastVan() const { return m_vast ? m_vastVan : -1; }
    /// The pool picture the wagon held was picked from, or -1 (lifted, or nothing held).
    int vastPool() const { return m_vast && m_vastVan < 0 ? m_vastPool : -1; }
    /// The code of the wagon held, or Leeg.
    int vastCode() const;
    /// The first place in play that is empty while building, or -1.
    int eersteLegePlaats() const;
    /// Milliseconds of the memorise time still to come (0 outside it); the places empty when
    /// it reaches 0. Stands still while the game is covered.
    int restTijd() const;
    /// Whether the memorise time is running now (memorising and not covered).
    bool tijdLoopt() const;
    /// Whether the game waits under a cover.
    bool gepauzeerd() const { return m_pauzes > 0; }
    /// Whether place k takes a dragged wagon now (building, in play).
    bool neemtWagen(int k) const;
    /// Whether the wagon in place k may be lifted and dragged now.
    bool magOptillen(int k) const;
    /// Among the places that take a wagon, the one the dragged picture `wagen` overlaps
    /// most, if that covers at least a third of the picture; else -1. An empty rectangle
    /// is a place not on screen.
    int landingsPlaats(const QRect& wagen, const std::array<QRect, Plaatsen>& plaatsen) const;
    /// Where the wagon held, let go at `wagen`, ends: a place it lands on; else, lifted from
    /// a place and let go over the pool (`pool`, empty when hidden), back in the pool; else
    /// nowhere (a wagon from a place goes back to it).
    Landing waarHeen(const QRect& wagen, const std::array<QRect, Plaatsen>& plaatsen,
                     const QRect& pool) const;

signals:
    // Redraws, sent at the end of a verb; their handlers only read.
    /// Something shown changed.
    void changed();
    /// A new exercise is set up (new locomotive, targets and pool).
    void oefeningGemaakt();
    /// The game was started afresh (`herstel`).
    void hersteld();

    // Events: what the outside must do, sent after the verb returned, one at a time.
    /// Show the completion hint for `wagens` wagons; call `meldingGezien` when it is closed.
    void meldingNodig(int wagens);
    /// Play this effect to its end (the sound setting was on; an empty sound is still sent).
    void geluidNodig(const QByteArray& geluid);
    /// Tell the result of the check; call `uitslagGezien` when the child has closed it.
    void uitslagNodig(bool goed, int juist);
    /// Record a check: `juist` of `wagens` wagons right in exercise `oefening`; `tweedeKans`
    /// when it was a second try.
    void gecontroleerd(int wagens, int juist, qint64 oefening, bool tweedeKans);
    /// Celebrate (after a right train); call `feestGezien` when it is over.
    void feestNodig();
    /// The top ten after a merge (read back from the file).
    void scoresGelezen(const ScoreTable& table);
    /// Tell that the scores cannot be kept on disk (once).
    void scoresNietBewaard();
    /// A choice of the settings changed (to keep it for the next start).
    void keuzesVeranderd();

private:
    class Stap;
    void NieuweOefening();
    /// Shows the train set up in `m_doel` for the memorise time, over a newly dealt pool.
    void toonTrein();
    /// The count a new exercise gets.
    int wagensVoorKeuze();
    /// The counter catches up after a result was seen.
    void naUitslag();
    void KiesLocomotief();
    void KiesWagons();
    void SchudWagons();
    void mergeScores();
    bool treinAf() const;
    /// The completion test after a drop: the hint the first time, then "Juist ?".
    void treinGevuld();
    /// Puts the wagon held in place `j` (in play) and lets go of it.
    void neerzetten(int j);
    /// Empties place `k`: its wagon back in the pool.
    void uitPlaats(int k);
    /// Whether verb `stap` may be taken now (`mag`, and no other verb running); logs it when not.
    bool aanDeBeurt(const char* stap, bool mag) const;
    /// Hands out an event after the verb: `zend` emits it.
    void meld(std::function<void()> zend);
    void bezorg();
    void zetTijd(qint64 ms);
    void pauzeer(); ///< one cover more
    void hervat();  ///< one cover less

    Services m_s;
    int m_gekozenWagens = 4;
    bool m_geluidAan = true;
    groei::Stand m_stand;
    QString m_standVan; ///< key of the child m_stand is of (none read yet: null)
    int m_goedOpRij = 0; ///< right trains in a row in this game, for a fixed count's celebration
    bool m_meeGroeien = false;
    bool m_tweedeKans = false;
    bool m_feest = false; ///< a celebration comes after the result
    QByteArray m_geluidFeest;

    Fase m_fase = Fase::Start;
    qint64 m_punten = 0;
    qint64 m_oefening = 1;
    int m_niveau = 1;
    bool m_meldingGetoond = false;
    QByteArray m_geluidGoed;
    QByteArray m_geluidFout;
    ScoreTable m_top;
    int m_wagens = 4;
    int m_locomotief = 0;
    std::array<int, Plaatsen> m_doel;
    std::array<int, Plaatsen> m_geplaatst;
    std::array<int, PoolGrootte> m_pool;
    std::array<Uitslag, Plaatsen> m_plaatsUitslag;
    // The wagon held: picked from pool picture m_vastPool (m_vastVan -1) or lifted from
    // place m_vastVan.
    bool m_vast = false;
    int m_vastVan = -1;
    int m_vastPool = -1;
    bool m_juistZichtbaar = false;
    bool m_meldingOpen = false; ///< the hint is told: "Juist ?" waits for it
    bool m_antwoordZichtbaar = false;
    bool m_controleZichtbaar = false;
    bool m_nietBewaardMelden = false;
    Uitslag m_uitslag = Uitslag::Geen;
    quint64 m_checkNr = 0; ///< counts checks and resets: a late result knows its own
    /// This game's line in the top ten: replaced as the score grows, forgotten at a reset.
    std::optional<ScoreLijn> m_topLijn;
    qint64 m_puntenGetoond = 0;
    qint64 m_oefeningGetoond = 0;

    // The memorise time (tmrTijd): runs to m_tijdOm on the clock; covered, the rest is kept.
    std::unique_ptr<Wekker> m_tmrTijd;
    qint64 m_tijdOm = -1; ///< clock time it runs out; -1: not running
    qint64 m_rest = 0;    ///< ms left while covered
    int m_pauzes = 0; ///< covers held (Dekking)

    // One verb at a time; what it changed is drawn when it ends.
    const char* m_bezig = nullptr;
    bool m_teTekenen = false;
    bool m_nieuweOefening = false;
    bool m_nieuwSpel = false;
    std::deque<std::function<void()>> m_uit; ///< events waiting for the verb to return
    bool m_bezorgen = false;                 ///< a delivery is posted or running
};
