// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random/RandomGetallen.h"
#include "shell/RandomSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

/// Puts a sequence and deal position in place, as MaakReeks would mid-deal.
struct RandomGetallenTestAccess {
    // Writes the generator's state directly, without a set-up or a random fraction. The position
    // restarts at 0.
    static void setReeks(RandomGetallen& g, const QVector<qint32>& reeks, qint32 teller)
    {
        g.m_reeks = reeks;
        g.m_teller = teller;
        g.m_positie = 0;
    }
};

namespace {

// A generator fed with a fixed fraction; counts the calls so the reseed order can be checked.
struct VasteBron {
    double fractie = 0.25;
    int fracties = 0;
    int reseeds = 0;
    // Both callbacks capture `this`, so the VasteBron must outlive the generator and stay in
    // place. A `fractie` changed later takes effect at the next call.
    RandomGetallen maak()
    {
        return RandomGetallen([this] { ++fracties; return fractie; }, [this] { ++reseeds; });
    }
};

// Moves the generator on: drawing the last number of a deal replaces the sequence, so a reference
// into `Reeks()` does not hold across this call.
QVector<qint32> trek(RandomGetallen& g, int n)
{
    QVector<qint32> r;
    for (int i = 0; i < n; ++i)
        r << g.VolgendGetal();
    return r;
}

// Trial division with p running up to t, as the generator's set-up describes it.
QVector<qint32> factorenLetterlijk(qint64 m)
{
    QVector<qint32> f;
    qint64 t = m;
    // p stays put after a division, so repeated factors are divided out before it moves on, and
    // the bound shrinks with t. For 28, t goes 14, 7, and then 1 at p = 7, giving {2, 7}. For 1
    // the loop never runs and the list is empty.
    for (qint64 p = 2; p <= t;) {
        if (t % p == 0) {
            if (f.isEmpty() || f.last() != p)
                f << qint32(p);
            t /= p;
        } else {
            ++p;
        }
    }
    return f;
}

// Expected set-up for a range of m numbers: its distinct primes in rising order, the multiplier a
// and the step c. In each row a - 1 is the product of those primes, doubled when 4 divides m (28:
// 2 * 7 * 2 + 1 = 29; 18: 2 * 3 + 1 = 7), and c shares no factor with m. Under those conditions x
// -> (a * x + c) mod m passes through all m values before repeating. The last row needs a 64-bit
// a.
struct SetUpCase {
    qint32 m;
    QVector<qint32> factoren;
    qint64 a;
    qint64 c;
};

} // namespace

TEST(RandomGetallen, SetUpTable)
{
    const SetUpCase cases[] = {
        {28, {2, 7}, 29, 17},
        {100, {2, 5}, 21, 61},
        {8, {2}, 5, 3},
        {30, {2, 3, 5}, 31, 19},
        {1, {}, 2, 0},
        {10, {2, 5}, 11, 3},
        {18, {2, 3}, 7, 11},
        {2147483647, {2147483647}, 2147483648LL, 1417339207},
    };
    for (const SetUpCase& k : cases) {
        SCOPED_TRACE(k.m);
        VasteBron bron;
        RandomGetallen g = bron.maak();
        // The bounds are inclusive, so 0 to m - 1 is m numbers. The set-up happens as part of this
        // first draw, which is why the getters are read after it.
        const qint32 v = g.TrekGetal(0, k.m - 1);
        EXPECT_EQ(g.Bereik(), k.m);
        EXPECT_EQ(g.Priemfactoren(), k.factoren);
        EXPECT_EQ(g.Vermenigvuldiger(), k.a);
        EXPECT_EQ(g.Stap(), k.c);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, k.m);
        EXPECT_EQ(bron.fracties, 1);
    }
}

TEST(RandomGetallen, FactorsMatchTrialDivisionUpToM)
{
    VasteBron bron;
    RandomGetallen g = bron.maak();
    // One generator serves all sizes. Each m differs from the one before, so factors left over
    // from the previous set-up would show up as a mismatch.
    for (qint32 m = 1; m <= 3000; ++m) {
        g.TrekGetal(1, m);
        ASSERT_EQ(g.Priemfactoren(), factorenLetterlijk(m)) << m;
    }
}

TEST(RandomGetallen, FirstStepRoundsHalfToEven)
{
    // These fractions are exact in binary, so the halves are true halves. Rounding half up would
    // turn 8.5 into 9, and cutting off would turn 9.5 into 9. Fraction 0.0 leaves just the step,
    // 17.
    struct Case {
        qint32 m;
        double fractie;
        qint32 eerste;
    };
    // m = 28: 29 * 0.5 + 17 = 31.5 -> 32 -> 4. m = 15 (a 16, c 8): 8.5 -> 8 and 9.5 -> 10.
    const Case cases[] = {{28, 0.5, 4}, {15, 1.0 / 32, 8}, {15, 3.0 / 32, 10}, {28, 0.0, 17}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fractie);
        VasteBron bron;
        bron.fractie = k.fractie;
        RandomGetallen g = bron.maak();
        EXPECT_EQ(g.TrekGetal(0, k.m - 1), k.eerste);
        EXPECT_EQ(g.Waarde(), k.eerste);
    }
}

TEST(RandomGetallen, GameDealCoversEveryWagonInStepsOf17)
{
    // The checks compare draws only with each other, so they hold for whatever start the seed
    // gives.
    RandomSource bron(7);
    RandomGetallen g(bron);
    g.MaakReeks(0, 27);
    EXPECT_EQ(g.Reeks().size(), 27);
    EXPECT_EQ(g.Positie(), 0);

    const QVector<qint32> eerste26 = trek(g, 26);
    // Read before the 27th draw, because that draw returns this number and replaces the sequence
    // in the same call.
    const qint32 laatsteVanDeal = g.Reeks().last();
    EXPECT_EQ(g.VolgendGetal(), laatsteVanDeal); // the 27th deals anew
    EXPECT_EQ(g.Positie(), 0);
    const qint32 nieuweEerste = g.Reeks().first();
    EXPECT_EQ(g.VolgendGetal(), nieuweEerste);

    QVector<qint32> alle = eerste26;
    alle << laatsteVanDeal << nieuweEerste;
    // 28 different whole numbers with lowest 0 and highest 27 can only be each wagon once.
    std::set<qint32> gezien(alle.begin(), alle.end());
    EXPECT_EQ(gezien.size(), 28u);
    EXPECT_EQ(*gezien.begin(), 0);
    EXPECT_EQ(*gezien.rbegin(), 27);
    // The multiplier 29 is 1 modulo 28, so each draw is simply 17 further, also across the border
    // between two deals.
    for (int i = 1; i < alle.size(); ++i)
        EXPECT_EQ(alle[i], (alle[i - 1] + 17) % 28) << i;

    // The next exercise starts 54 generator values on: 54 * 17 = 22 (mod 28) further.
    g.MaakReeks(0, 27);
    const QVector<qint32> tweede = trek(g, 28);
    EXPECT_EQ(tweede.first(), (alle.first() + 22) % 28);
}

TEST(RandomGetallen, SameSizeKeepsTheCycleOtherSizeSetsUpAnew)
{
    VasteBron bron;
    RandomGetallen g = bron.maak();
    g.MaakReeks(0, 27);
    EXPECT_EQ(bron.reseeds, 2); // the deal, then the set-up
    EXPECT_EQ(bron.fracties, 1);
    const qint32 laatste = g.Reeks().last();

    // 5 to 32 is again 28 numbers, so the set-up stays and no fraction is read; only the deal
    // itself reseeds.
    g.MaakReeks(5, 32);
    EXPECT_EQ(g.Bereik(), 28);
    EXPECT_EQ(bron.reseeds, 3);
    EXPECT_EQ(bron.fracties, 1);
    // The cycle runs on from the last number of the previous deal, and the low bound is only added
    // to the result. After an 18 comes (18 + 17) % 28 + 5 = 12.
    qint32 vorige = laatste;
    for (qint32 v : g.Reeks()) {
        EXPECT_EQ(v, (vorige + 17) % 28 + 5);
        vorige = v - 5;
    }

    g.MaakReeks(1, 10);
    EXPECT_EQ(g.Bereik(), 10);
    EXPECT_EQ(g.Vermenigvuldiger(), 11);
    EXPECT_EQ(g.Stap(), 3);
    EXPECT_EQ(bron.fracties, 2);
    EXPECT_EQ(g.Reeks().size(), 9);
    std::set<qint32> gezien(g.Reeks().begin(), g.Reeks().end());
    EXPECT_EQ(gezien.size(), 9u);
    EXPECT_GE(*gezien.begin(), 1);
    EXPECT_LE(*gezien.rbegin(), 10);
}

TEST(RandomGetallen, GoldenFromFixedSeed)
{
    // The expected numbers depend on RandomSource as well as on the generator, so a change in
    // either one shows here.
    RandomSource bron(20240101);
    RandomGetallen g(bron);
    g.MaakReeks(0, 27);
    EXPECT_EQ(trek(g, 28), (QVector<qint32>{18, 7, 24, 13, 2, 19, 8, 25, 14, 3, 20, 9, 26, 15,
                                             4, 21, 10, 27, 16, 5, 22, 11, 0, 17, 6, 23, 12, 1}));
    g.MaakReeks(0, 99); // a new size: set up anew with the stream's second fraction
    // With a = 21 and c = 61, 81 is followed by 21 * 81 + 61 = 1762, modulo 100 is 62.
    EXPECT_EQ(g.Reeks().mid(0, 8), (QVector<qint32>{81, 62, 63, 84, 25, 86, 67, 68}));
}

TEST(RandomGetallen, VerwijderDubbelsUndoesARepeat)
{
    struct Case {
        QVector<qint32> voor;
        qint32 teller;
        QVector<qint32> na;
        qint32 tellerNa;
    };
    // The entry at `teller` is compared with the others; on a match it becomes 0 and `teller`
    // steps back. In the last row that leaves the 0 at index 1 equal to the 0 just written at
    // index 2, so it steps back once more, to 0. In the first row 5 differs from 0 and it stops at
    // 1.
    const Case cases[] = {
        {{3, 5, 3}, 2, {3, 5, 0}, 1},
        {{3, 5, 7}, 2, {3, 5, 7}, 2},
        {{4}, 0, {4}, 0},
        // After a move back the entry at the new position is compared on, with the zeroed one too.
        {{5, 0, 5}, 2, {5, 0, 0}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.teller);
        VasteBron bron;
        RandomGetallen g = bron.maak();
        RandomGetallenTestAccess::setReeks(g, k.voor, k.teller);
        g.VerwijderDubbels();
        EXPECT_EQ(g.Reeks(), k.na);
        EXPECT_EQ(g.Teller(), k.tellerNa);
    }
}

TEST(RandomGetallen, EmptyRangesAndDrawsBeforeADealAreHarmless)
{
    VasteBron bron;
    RandomGetallen g = bron.maak();
    EXPECT_EQ(g.VolgendGetal(), 0);
    EXPECT_EQ(g.Bereik(), 0);
    EXPECT_EQ(bron.fracties, 0);

    struct Case {
        qint32 laag, hoog;
    };
    // One number, reversed bounds, and a span too large for a qint32 all give an empty deal, after
    // which each draw returns the low bound.
    const Case cases[] = {{5, 5}, {9, 3}, {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.laag);
        g.MaakReeks(k.laag, k.hoog);
        EXPECT_TRUE(g.Reeks().isEmpty());
        EXPECT_EQ(g.VolgendGetal(), k.laag);
        EXPECT_EQ(g.VolgendGetal(), k.laag);
        EXPECT_EQ(g.Positie(), 0);
    }
    EXPECT_EQ(g.TrekGetal(9, 3), 9);
    EXPECT_EQ(g.Bereik(), 0); // nothing was ever drawn
    EXPECT_EQ(bron.fracties, 0);
}
