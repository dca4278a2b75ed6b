// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"

#include "game/Controle.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "shell/Klok.h"
#include "shell/RandomSource.h"
#include "shell/SpelerNaam.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <algorithm>
#include <utility>

// Steps that come out of turn are normal (a late timer tick, a double click) and only
// worth seeing while looking for a fault: QT_LOGGING_RULES="wagonella.spel.debug=true".
Q_LOGGING_CATEGORY(lcSpel, "wagonella.spel", QtInfoMsg)

namespace {
int niveauVoor(int wagens)
{
    return wagens <= 4 ? 1 : 2;
}

const char* faseNaam(GameModel::Fase fase)
{
    switch (fase) {
    case GameModel::Fase::Start:
        return "start";
    case GameModel::Fase::Onthouden:
        return "memorise";
    case GameModel::Fase::Bouwen:
        return "build";
    case GameModel::Fase::Gecontroleerd:
        return "checked";
    case GameModel::Fase::Feest:
        return "celebrate";
    }
    return "?";
}
}

/// One verb: refused out of turn or inside another verb; at its end what changed is drawn
/// and the events it left are posted.
class GameModel::Stap {
public:
    Stap(GameModel& m, const char* naam, bool mag) : m_m(m)
    {
        m_open = m_m.aanDeBeurt(naam, mag);
        if (m_open)
            m_m.m_bezig = naam;
    }
    ~Stap()
    {
        if (!m_open)
            return;
        // Still "busy" while drawing: a redraw that tried a verb would be refused.
        if (std::exchange(m_m.m_nieuweOefening, false))
            emit m_m.oefeningGemaakt();
        if (std::exchange(m_m.m_teTekenen, false))
            emit m_m.changed();
        if (std::exchange(m_m.m_nieuwSpel, false))
            emit m_m.hersteld();
        m_m.m_bezig = nullptr;
        if (!m_m.m_uit.empty() && !m_m.m_bezorgen) {
            m_m.m_bezorgen = true;
            QMetaObject::invokeMethod(&m_m, &GameModel::bezorg, Qt::QueuedConnection);
        }
    }
    explicit operator bool() const { return m_open; }
    Stap(const Stap&) = delete;
    Stap& operator=(const Stap&) = delete;

private:
    GameModel& m_m;
    bool m_open;
};

bool GameModel::aanDeBeurt(const char* stap, bool mag) const
{
    if (m_bezig) {
        qCDebug(lcSpel, "%s while %s runs: ignored", stap, m_bezig);
        return false;
    }
    if (!mag)
        qCDebug(lcSpel, "%s out of turn (phase %s): ignored", stap, faseNaam(m_fase));
    return mag;
}

void GameModel::meld(std::function<void()> zend)
{
    m_uit.push_back(std::move(zend));
}

void GameModel::bezorg()
{
    // One event at a time. A handler may open a box and take verbs meanwhile: their events
    // join the queue and come after this one.
    while (!m_uit.empty()) {
        const std::function<void()> zend = std::move(m_uit.front());
        m_uit.pop_front();
        zend();
    }
    m_bezorgen = false;
}

GameModel::GameModel(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services))
{
    m_doel.fill(Leeg);
    m_geplaatst.fill(Leeg);
    m_plaatsUitslag.fill(Uitslag::Geen);
    for (int i = 0; i < PoolGrootte; ++i)
        m_pool[i] = i;
    m_tmrTijd = m_s.klok.wekker([this] {
        m_tijdOm = -1;
        tijdOm();
    });
}

GameModel::~GameModel() = default;

void GameModel::kiesWagens(int wagens)
{
    const int keuze = wagens == 4 || wagens == groei::GroeitMee ? wagens : 6;
    if (std::exchange(m_gekozenWagens, keuze) != keuze)
        emit keuzesVeranderd();
}

void GameModel::kiesGeluid(bool aan)
{
    if (std::exchange(m_geluidAan, aan) != aan)
        emit keuzesVeranderd();
}

const groei::Stand& GameModel::stand()
{
    // Read when first needed for this player: the name is asked after the model is made.
    const QString sleutel = SpelerNaam::sleutel(m_s.naam);
    if (m_standVan.isNull() || m_standVan != sleutel) {
        m_standVan = sleutel;
        m_stand = m_s.leesStand ? m_s.leesStand(m_s.naam) : groei::Stand{};
    }
    return m_stand;
}

int GameModel::wagensVoorKeuze()
{
    return m_gekozenWagens == groei::GroeitMee ? stand().wagens : m_gekozenWagens;
}

void GameModel::herstel()
{
    Stap stap(*this, "reset", true);
    if (!stap)
        return;
    m_fase = Fase::Start;
    m_vast = false;
    m_juistZichtbaar = false;
    m_meldingOpen = false;
    m_antwoordZichtbaar = false;
    m_controleZichtbaar = false;
    m_nietBewaardMelden = false;
    m_topLijn.reset();
    ++m_checkNr; // a result still to be told belongs to the game before
    zetTijd(-1);
    m_punten = 0;
    m_oefening = 1;
    m_meldingGetoond = false;
    m_geluidGoed = m_s.laadGeluid(QStringLiteral("goed.wav"));
    m_geluidFout = m_s.laadGeluid(QStringLiteral("fout.wav"));
    m_geluidFeest = m_s.laadGeluid(QStringLiteral("feest.wav"));
    m_goedOpRij = 0;
    m_feest = false;
    m_tweedeKans = false;
    m_niveau = niveauVoor(wagensVoorKeuze());
    m_nieuwSpel = true;
    m_teTekenen = true;
}

void GameModel::sluitInstellingen()
{
    herstel();
}

bool GameModel::start()
{
    Stap stap(*this, "start", m_fase == Fase::Start);
    if (stap)
        NieuweOefening();
    return bool(stap);
}

void GameModel::NieuweOefening()
{
    // The count is taken once here: the whole exercise is played and checked with it, its
    // second try too.
    m_meeGroeien = m_gekozenWagens == groei::GroeitMee;
    m_wagens = wagensVoorKeuze();
    m_niveau = niveauVoor(m_wagens);
    m_tweedeKans = false;
    KiesLocomotief();
    KiesWagons();
    toonTrein();
}

void GameModel::toonTrein()
{
    m_fase = Fase::Onthouden;
    m_vast = false;
    m_juistZichtbaar = false;
    m_meldingOpen = false;
    m_controleZichtbaar = false;
    m_antwoordZichtbaar = false;
    m_plaatsUitslag.fill(Uitslag::Geen);
    m_geplaatst.fill(Leeg);
    m_puntenGetoond = m_punten;
    m_oefeningGetoond = m_oefening;
    SchudWagons();
    zetTijd(OnthoudTijd);
    m_nieuweOefening = true;
    m_teTekenen = true;
}

void GameModel::KiesLocomotief()
{
    m_s.random.reseed();
    m_locomotief = int(m_s.random.fraction() * 6 + 1);
}

void GameModel::KiesWagons()
{
    // Continues the random source that KiesLocomotief seeded; a wagon may come twice.
    for (int k = 0; k < Plaatsen; ++k)
        m_doel[k] = k < m_wagens ? int(m_s.random.fraction() * 28 + 1) - 1 : Leeg;
}

void GameModel::SchudWagons()
{
    m_s.reeks.MaakReeks(0, PoolGrootte - 1);
    for (int i = 0; i < PoolGrootte; ++i)
        m_pool[i] = m_s.reeks.VolgendGetal();
}

void GameModel::zetTijd(qint64 ms)
{
    m_tmrTijd->stop();
    m_tijdOm = -1;
    m_rest = -1;
    if (ms < 0)
        return;
    if (m_pauzes > 0) {
        m_rest = ms; // starts when the cover goes
        return;
    }
    m_tijdOm = m_s.klok.nu() + ms;
    m_tmrTijd->zet(ms);
}

void GameModel::tijdOm()
{
    Stap stap(*this, "memorise time over", m_fase == Fase::Onthouden);
    if (!stap)
        return;
    zetTijd(-1);
    m_fase = Fase::Bouwen;
    m_teTekenen = true;
}

void GameModel::pauzeer()
{
    if (m_pauzes++ > 0 || m_tijdOm < 0)
        return;
    const qint64 rest = std::max<qint64>(0, m_tijdOm - m_s.klok.nu());
    zetTijd(-1);
    m_rest = rest;
}

GameModel::Dekking::Dekking(GameModel& model) : m_model(&model)
{
    model.pauzeer();
}

GameModel::Dekking::~Dekking()
{
    if (m_model)
        m_model->hervat();
}

GameModel::Dekking GameModel::bedek()
{
    return Dekking(*this);
}

void GameModel::hervat()
{
    if (--m_pauzes > 0 || m_rest < 0)
        return;
    if (m_fase == Fase::Onthouden)
        zetTijd(m_rest);
    else
        zetTijd(-1);
}

void GameModel::pakOp(int i)
{
    Stap stap(*this, "pick up", m_fase == Fase::Bouwen && i >= 0 && i < PoolGrootte);
    if (!stap)
        return;
    m_vast = true;
    m_vastVan = -1;
    m_vastPool = i;
}

void GameModel::tilOp(int k)
{
    Stap stap(*this, "lift", magOptillen(k));
    if (!stap)
        return;
    m_vast = true;
    m_vastVan = k;
    m_vastPool = -1;
}

void GameModel::laatVallen()
{
    Stap stap(*this, "let go", true);
    if (stap)
        m_vast = false;
}

int GameModel::vastCode() const
{
    if (!m_vast)
        return Leeg;
    return m_vastVan < 0 ? pool(m_vastPool) : geplaatst(m_vastVan);
}

int GameModel::eersteLegePlaats() const
{
    for (int k = 0; k < m_wagens; ++k)
        if (leegInSpel(k))
            return k;
    return -1;
}

bool GameModel::treinAf() const
{
    for (int k = 0; k < m_wagens; ++k)
        if (m_geplaatst[k] == Leeg)
            return false;
    return true;
}

bool GameModel::neemtWagen(int k) const
{
    return m_fase == Fase::Bouwen && k >= 0 && k < m_wagens;
}

bool GameModel::magOptillen(int k) const
{
    return neemtWagen(k) && m_geplaatst[k] != Leeg;
}

void GameModel::neerzetten(int j)
{
    m_vast = false;
    m_teTekenen = true;
    if (m_vastVan >= 0) {
        std::swap(m_geplaatst[m_vastVan], m_geplaatst[j]);
        return;
    }
    m_geplaatst[j] = m_pool[m_vastPool];
    treinGevuld();
}

void GameModel::uitPlaats(int k)
{
    m_geplaatst[k] = Leeg;
    m_juistZichtbaar = false;
    m_teTekenen = true;
}

void GameModel::zet(int j)
{
    // A place outside the exercise is hidden: a drop there lands nowhere.
    Stap stap(*this, "drop", m_fase == Fase::Bouwen && m_vast && neemtWagen(j));
    if (stap)
        neerzetten(j);
}

void GameModel::tik()
{
    Stap stap(*this, "tap", m_fase == Fase::Bouwen && m_vast);
    if (!stap)
        return;
    const int j = eersteLegePlaats();
    if (m_vastVan >= 0)
        uitPlaats(m_vastVan);
    else if (j >= 0)
        neerzetten(j);
    m_vast = false;
}

void GameModel::verplaats(int van, int naar)
{
    Stap stap(*this, "move", magOptillen(van) && neemtWagen(naar));
    if (!stap)
        return;
    m_vast = false;
    std::swap(m_geplaatst[van], m_geplaatst[naar]);
    m_teTekenen = true;
}

void GameModel::haalWeg(int k)
{
    Stap stap(*this, "take out", magOptillen(k));
    if (!stap)
        return;
    m_vast = false;
    uitPlaats(k);
}

void GameModel::laatLos(const Landing& landing)
{
    Stap stap(*this, "let go", m_fase == Fase::Bouwen && m_vast);
    if (!stap)
        return;
    if (landing.soort == Landing::Plaats && neemtWagen(landing.plaats))
        neerzetten(landing.plaats);
    else if (landing.soort == Landing::Pool && m_vastVan >= 0)
        uitPlaats(m_vastVan);
    // Nowhere: a wagon from the pool is gone, one from a place stays in it.
    m_vast = false;
}

int GameModel::landingsPlaats(const QRect& wagen,
                              const std::array<QRect, Plaatsen>& plaatsen) const
{
    const auto oppervlak = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    int beste = -1;
    qint64 meest = 0;
    for (int k = 0; k < Plaatsen; ++k) {
        const qint64 overlap = oppervlak(wagen.intersected(plaatsen[k]));
        if (neemtWagen(k) && overlap > meest) {
            beste = k;
            meest = overlap;
        }
    }
    return meest > 0 && meest * 3 >= oppervlak(wagen) ? beste : -1;
}

GameModel::Landing GameModel::waarHeen(const QRect& wagen,
                                       const std::array<QRect, Plaatsen>& plaatsen,
                                       const QRect& pool) const
{
    const int j = landingsPlaats(wagen, plaatsen);
    if (j >= 0)
        return {Landing::Plaats, j};
    if (m_vast && magOptillen(m_vastVan) && !pool.isEmpty() && pool.contains(wagen.center()))
        return {Landing::Pool, -1};
    return {};
}

int GameModel::restTijd() const
{
    if (m_fase != Fase::Onthouden)
        return 0;
    if (m_rest >= 0)
        return int(m_rest); // stands still while covered
    if (m_tijdOm < 0)
        return 0;
    return int(std::clamp<qint64>(m_tijdOm - m_s.klok.nu(), 0, OnthoudTijd));
}

bool GameModel::tijdLoopt() const
{
    return m_tijdOm >= 0;
}

void GameModel::treinGevuld()
{
    if (!treinAf())
        return;
    if (!m_meldingGetoond) {
        // "Juist ?" comes when the child has seen the hint.
        m_meldingGetoond = true;
        m_meldingOpen = true;
        const int wagens = m_wagens;
        meld([this, wagens] { emit meldingNodig(wagens); });
    }
    m_juistZichtbaar = true;
}

void GameModel::meldingGezien()
{
    Stap stap(*this, "hint seen", m_meldingOpen);
    if (!stap)
        return;
    m_meldingOpen = false;
    m_teTekenen = true;
}

void GameModel::controleer()
{
    Stap stap(*this, "check", m_fase == Fase::Bouwen && juistZichtbaar() && treinAf());
    if (!stap)
        return;
    m_fase = Fase::Gecontroleerd;
    m_vast = false;
    m_juistZichtbaar = false;
    int juist = 0;
    for (int k = 0; k < m_wagens; ++k) {
        const bool goed = m_geplaatst[k] == m_doel[k];
        m_plaatsUitslag[k] = goed ? Uitslag::Goed : Uitslag::Fout;
        juist += goed;
    }
    if (!m_tweedeKans) // a second try is practice
        m_punten += juist;
    const bool klaar = juist == m_wagens;
    m_uitslag = klaar ? Uitslag::Goed : Uitslag::Fout;
    m_teTekenen = true;
    // A grown-along child's next count; a celebration when it went up, or after every fifth
    // right train in a row at a fixed count.
    m_goedOpRij = klaar ? m_goedOpRij + 1 : 0;
    if (m_meeGroeien) {
        groei::Stand nieuw = stand();
        m_feest = nieuw.voegToe(klaar);
        m_stand = nieuw;
    } else {
        m_feest = klaar && m_goedOpRij % groei::FeestNa == 0;
    }
    if (m_s.bewaarStand)
        m_s.bewaarStand(m_s.naam, stand(), m_meeGroeien ? groei::GroeitMee : m_wagens);
    const int wagens = m_wagens;
    const qint64 oefening = m_oefening;
    const bool tweede = m_tweedeKans;
    meld([this, wagens, juist, oefening, tweede] {
        emit gecontroleerd(wagens, juist, oefening, tweede);
    });
    // Kept before the result is told: a session that ends while it is open loses nothing.
    mergeScores();
    if (m_geluidAan) {
        const QByteArray geluid = klaar ? m_geluidGoed : m_geluidFout;
        meld([this, geluid] { emit geluidNodig(geluid); });
    }
    // The correct train comes after the effect, with the result; not for a game reset since.
    const quint64 nr = ++m_checkNr;
    meld([this, klaar, juist, nr] {
        if (m_fase != Fase::Gecontroleerd || m_checkNr != nr)
            return;
        if (!klaar && !m_antwoordZichtbaar) {
            m_antwoordZichtbaar = true;
            emit changed();
        }
        emit uitslagNodig(klaar, juist);
    });
}

void GameModel::naUitslag()
{
    m_antwoordZichtbaar = false;
    m_controleZichtbaar = true;
    m_puntenGetoond = m_punten;
    ++m_oefening;
    if (std::exchange(m_nietBewaardMelden, false))
        meld([this] { emit scoresNietBewaard(); });
}

void GameModel::uitslagGezien()
{
    Stap stap(*this, "result seen", m_fase == Fase::Gecontroleerd);
    if (!stap)
        return;
    naUitslag();
    if (!std::exchange(m_feest, false)) {
        NieuweOefening();
        return;
    }
    // The finished train stays while the little train drives by; the next comes after it.
    m_fase = Fase::Feest;
    m_teTekenen = true;
    meld([this] { emit feestNodig(); });
    if (m_geluidAan) {
        // Not for a game reset since.
        const QByteArray geluid = m_geluidFeest;
        const quint64 nr = m_checkNr;
        meld([this, geluid, nr] {
            if (m_checkNr == nr)
                emit geluidNodig(geluid);
        });
    }
}

void GameModel::nogEens()
{
    Stap stap(*this, "try again", nogEensMogelijk());
    if (!stap)
        return;
    naUitslag();
    m_feest = false;
    m_tweedeKans = true;
    toonTrein();
}

void GameModel::feestGezien()
{
    Stap stap(*this, "celebration over", m_fase == Fase::Feest);
    if (stap)
        NieuweOefening();
}

void GameModel::mergeScores()
{
    // The running score, with the level of the exercise that earned it; it takes
    // the place of the line this game holds already.
    const ScoreStore::Merge merge =
        m_s.scores.merge(m_s.naam, double(m_punten), m_niveau, m_topLijn);
    m_topLijn = merge.lijn;
    m_top = merge.table;
    const ScoreTable top = m_top;
    meld([this, top] { emit scoresGelezen(top); });
    // Told after the result, in the order the child met the boxes before.
    m_nietBewaardMelden = merge.memoryOnlyNotice;
}

int GameModel::plaatsInTop() const
{
    if (!m_topLijn)
        return 0;
    for (int i = 1; i <= ScoreTable::Aantal; ++i)
        if (m_top.TopNamen[i] == m_topLijn->naam && m_top.TopScores[i] == m_topLijn->score
            && m_top.TopNiveaus[i] == m_topLijn->niveau)
            return i;
    return 0;
}

namespace {
bool isPlaats(int k)
{
    return k >= 0 && k < GameModel::Plaatsen;
}
}

int GameModel::doel(int k) const
{
    return isPlaats(k) ? m_doel[k] : Leeg;
}

int GameModel::geplaatst(int k) const
{
    return isPlaats(k) ? m_geplaatst[k] : Leeg;
}

int GameModel::pool(int i) const
{
    return i >= 0 && i < PoolGrootte ? m_pool[i] : Leeg;
}

GameModel::Uitslag GameModel::plaatsUitslag(int k) const
{
    return isPlaats(k) ? m_plaatsUitslag[k] : Uitslag::Geen;
}

int GameModel::inPlaats(int k) const
{
    switch (m_fase) {
    case Fase::Onthouden:
        return doel(k);
    case Fase::Bouwen:
    case Fase::Gecontroleerd:
    case Fase::Feest:
        return geplaatst(k);
    case Fase::Start:
        break;
    }
    return Leeg;
}

bool GameModel::leegInSpel(int k) const
{
    return neemtWagen(k) && m_geplaatst[k] == Leeg;
}

#include "moc_GameModel.cpp"
