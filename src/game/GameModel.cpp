// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameModel.h"

#include "game/Controle.h"
#include "random/RandomGetallen.h"
#include "scores/ScoreStore.h"
#include "shell/RandomSource.h"

#include <QLoggingCategory>
#include <algorithm>
#include <utility>

// Steps that come out of turn are normal (a late timer tick, a double click) and only
// worth seeing while looking for a fault: QT_LOGGING_RULES="wagonella.spel.debug=true".
Q_LOGGING_CATEGORY(lcSpel, "wagonella.spel", QtInfoMsg)

namespace {
int niveauVoor(int wagens)
{
    return wagens == 4 ? 1 : 2;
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
    }
    return "?";
}
}

bool GameModel::aanDeBeurt(const char* stap, bool mag) const
{
    if (!mag)
        qCDebug(lcSpel, "%s out of turn (phase %s): ignored", stap, faseNaam(m_fase));
    return mag;
}

GameModel::GameModel(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services))
{
    m_doel.fill(Leeg);
    m_geplaatst.fill(Leeg);
    m_plaatsUitslag.fill(Uitslag::Geen);
    for (int i = 0; i < PoolGrootte; ++i)
        m_pool[i] = i;
    tmrTijd.setSingleShot(false); // it stops itself, so one tick per exercise
    tmrTijd.setInterval(9000);
    connect(&tmrTijd, &QTimer::timeout, this, &GameModel::tmrTijd_Timer);
}

void GameModel::setGekozenWagens(int wagens)
{
    m_gekozenWagens = wagens == 4 ? 4 : 6;
}

void GameModel::Form_Load()
{
    m_fase = Fase::Start;
    m_juistZichtbaar = false;
    m_antwoordZichtbaar = false;
    m_controleZichtbaar = false;
    m_nietBewaardMelden = false;
    m_topLijn.reset();
    m_resterend = -1;
    tmrTijd.stop();
    Punten = 0;
    Oefening = 1;
    MeldingGetoond = 0;
    GeluidGoed = m_s.laadGeluid(QStringLiteral("goed.wav"));
    GeluidFout = m_s.laadGeluid(QStringLiteral("fout.wav"));
    Niveau = qint16(niveauVoor(m_gekozenWagens));
    emit changed();
}

void GameModel::NieuweOefening()
{
    if (aanDeBeurt("new exercise", m_fase == Fase::Start))
        deelOefening();
}

void GameModel::deelOefening()
{
    m_fase = Fase::Onthouden;
    m_juistZichtbaar = false;
    m_controleZichtbaar = false;
    m_antwoordZichtbaar = false;
    m_plaatsUitslag.fill(Uitslag::Geen);
    m_geplaatst.fill(Leeg);
    // The count is taken once here: the whole exercise is played and checked with it.
    m_wagens = m_gekozenWagens;
    Niveau = qint16(niveauVoor(m_wagens));
    m_puntenGetoond = Punten;
    m_oefeningGetoond = Oefening;
    KiesLocomotief();
    KiesWagons();
    SchudWagons();
    tmrTijd.start(9000);
    emit oefeningGemaakt();
    emit changed();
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

void GameModel::tmrTijd_Timer()
{
    tmrTijd.stop();
    if (!aanDeBeurt("memorise tick", m_fase == Fase::Onthouden))
        return;
    m_fase = Fase::Bouwen;
    emit changed();
}

void GameModel::pauzeer()
{
    if (m_resterend >= 0 || !tmrTijd.isActive())
        return;
    m_resterend = std::max(0, tmrTijd.remainingTime());
    tmrTijd.stop();
}

void GameModel::hervat()
{
    if (m_resterend < 0)
        return;
    if (m_fase == Fase::Onthouden)
        tmrTijd.start(m_resterend);
    m_resterend = -1;
}

void GameModel::imgWagen_MouseDown(int i)
{
    if (i >= 0 && i < PoolGrootte)
        m_gesleept = m_pool[i];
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

void GameModel::imgTreintjeB_DragDrop(int j)
{
    // A place outside the exercise is hidden: a drop there lands nowhere.
    if (!aanDeBeurt("drop", m_fase == Fase::Bouwen) || !neemtWagen(j))
        return;
    m_geplaatst[j] = m_gesleept;
    emit changed();
    treinGevuld();
}

void GameModel::verplaats(int van, int naar)
{
    if (!aanDeBeurt("move", neemtWagen(van) && neemtWagen(naar)) || van == naar
        || m_geplaatst[van] == Leeg)
        return;
    std::swap(m_geplaatst[van], m_geplaatst[naar]);
    emit changed();
}

void GameModel::haalWeg(int k)
{
    if (!aanDeBeurt("take out", neemtWagen(k)) || m_geplaatst[k] == Leeg)
        return;
    m_geplaatst[k] = Leeg;
    m_juistZichtbaar = false;
    emit changed();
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

int GameModel::restTijd() const
{
    if (m_fase == Fase::Onthouden && m_resterend >= 0)
        return m_resterend; // stands still while the quit question is open
    // A coarse timer may report a little more than its interval just after it starts.
    return m_fase == Fase::Onthouden && tmrTijd.isActive()
               ? std::clamp(tmrTijd.remainingTime(), 0, tmrTijd.interval())
               : 0;
}

void GameModel::treinGevuld()
{
    if (!treinAf())
        return;
    if (MeldingGetoond == 0) {
        MeldingGetoond = 1;
        emit meldingNodig(m_wagens);
    }
    m_juistZichtbaar = true;
    emit changed();
}

void GameModel::cmdControleer_Click()
{
    if (!aanDeBeurt("check", m_fase == Fase::Bouwen && m_juistZichtbaar && treinAf()))
        return;
    m_fase = Fase::Gecontroleerd;
    m_juistZichtbaar = false;
    int juist = 0;
    for (int k = 0; k < m_wagens; ++k) {
        const bool goed = m_geplaatst[k] == m_doel[k];
        m_plaatsUitslag[k] = goed ? Uitslag::Goed : Uitslag::Fout;
        juist += goed;
    }
    Punten += juist;
    const bool klaar = juist == m_wagens;
    m_uitslag = klaar ? Uitslag::Goed : Uitslag::Fout;
    emit changed();
    emit gecontroleerd(m_wagens, juist, Oefening);
    // Kept before the box opens: a session that ends while it is open loses nothing.
    mergeScores();

    if (m_geluidAan)
        m_s.playSync(klaar ? GeluidGoed : GeluidFout);
    if (!klaar) {
        m_antwoordZichtbaar = true;
        emit changed();
    }
    // The window tells the result in whatever box it likes; closing it is the next step.
    emit uitslagNodig(klaar, juist);
}

void GameModel::uitslagGezien()
{
    if (!aanDeBeurt("result seen", m_fase == Fase::Gecontroleerd))
        return;
    m_antwoordZichtbaar = false;
    m_controleZichtbaar = true;
    m_puntenGetoond = Punten;
    emit changed();
    ++Oefening;
    if (std::exchange(m_nietBewaardMelden, false))
        emit scoresNietBewaard();
    deelOefening();
}

void GameModel::mergeScores()
{
    // The running score, with the level of the exercise that earned it; it takes
    // the place of the line this game holds already.
    const ScoreStore::Merge merge = m_s.scores.merge(m_s.naam, double(Punten), Niveau, m_topLijn);
    m_topLijn = merge.lijn;
    Top = merge.table;
    emit scoresGelezen(Top);
    // Told after the result, in the order the child met the boxes before.
    m_nietBewaardMelden = merge.memoryOnlyNotice;
}

int GameModel::inPlaats(int k) const
{
    switch (m_fase) {
    case Fase::Onthouden:
        return m_doel[k];
    case Fase::Bouwen:
    case Fase::Gecontroleerd:
        return m_geplaatst[k];
    case Fase::Start:
        break;
    }
    return Leeg;
}

bool GameModel::leegInSpel(int k) const
{
    return m_fase == Fase::Bouwen && k < m_wagens && m_geplaatst[k] == Leeg;
}

#include "moc_GameModel.cpp"
