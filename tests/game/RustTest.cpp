// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"
#include "support/TestProgram.h"
#include "support/Ui.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
/// Records every paint of a widget of `window`, as the part of the window it covers.
class Verfwerk : public QObject {
public:
    explicit Verfwerk(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~Verfwerk() override { qApp->removeEventFilter(this); }
    /// Lets the window draw what is pending, then forgets it.
    void vergeet()
    {
        QApplication::processEvents();
        m_geverfd = QRegion();
        m_keer.clear();
    }
    /// Where the window was painted since the last `vergeet`.
    QRegion geverfd()
    {
        QApplication::processEvents();
        return m_geverfd;
    }
    int keer(const QWidget* w) const { return m_keer.value(w); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && w && (w == m_window || m_window->isAncestorOf(w))) {
            m_geverfd += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(m_window, QPoint()));
            ++m_keer[w];
        }
        return false;
    }

private:
    QWidget* m_window;
    QRegion m_geverfd;
    QHash<const QWidget*, int> m_keer;
};

frmWagonella* getoond(TestProgram& t)
{
    frmWagonella* g = t.program->createGame();
    g->resize(1366, 768);
    g->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(g));
    return g;
}
}

// "Starten" pulses yellow to orange on the game's clock; each step repaints the button's face
// alone, its style sheet untouched, and a press ends it.
TEST(Rust, TheStartPulseRepaintsOnlyTheButton)
{
    TestProgram t;
    frmWagonella* g = getoond(t);
    PulsKnop* knop = ui(*g).cmdStarten;
    const QString stijl = knop->styleSheet();
    const QPoint vlak(knop->width() / 12, knop->height() / 2); // on the face, left of the word
    ASSERT_EQ(knop->grab().toImage().pixelColor(vlak), QColor(0xFF, 0xFF, 0x00));

    g->wijsStarten();
    ASSERT_TRUE(g->startWijst());
    Verfwerk verf(g);
    verf.vergeet();
    std::vector<int> pulsen;
    for (qint64 t0 = 0; t0 < 2 * frmWagonella::PulsDuur; t0 += frmWagonella::PulsStap) {
        t.klok.stap(frmWagonella::PulsStap);
        QApplication::processEvents(); // the screen shows each step
        pulsen.push_back(knop->puls());
    }
    const QRegion geverfd = verf.geverfd();
    EXPECT_GE(verf.keer(knop), 10);
    EXPECT_TRUE(QRegion(knop->geometry().adjusted(3, 3, -3, -3)).contains(geverfd.boundingRect()))
        << "painted beyond the button's face: " << geverfd.boundingRect().x() << "," << geverfd.boundingRect().y()
        << " " << geverfd.boundingRect().width() << "x" << geverfd.boundingRect().height();
    EXPECT_EQ(knop->styleSheet(), stijl);
    // Up to orange halfway, back to yellow, and again.
    const int steps = int(frmWagonella::PulsDuur / frmWagonella::PulsStap);
    const auto diepste = std::max_element(pulsen.begin(), pulsen.begin() + steps);
    EXPECT_GE(*diepste, PulsKnop::DiepsteGroen - 4);
    EXPECT_NEAR(double(diepste - pulsen.begin()), steps / 2.0, 1.5);
    EXPECT_LE(pulsen[size_t(steps) - 1], 6);
    EXPECT_TRUE(std::is_sorted(pulsen.begin(), diepste));
    EXPECT_EQ(pulsen[size_t(steps) + 5], pulsen[5]);

    // Drawn: the face at its deepest is orange, the word still black on it.
    while (knop->puls() < PulsKnop::DiepsteGroen - 4)
        t.klok.stap(frmWagonella::PulsStap);
    const QColor oranje = knop->grab().toImage().pixelColor(vlak);
    EXPECT_EQ(oranje.red(), 0xFF);
    EXPECT_NEAR(oranje.green(), 0xFF - knop->puls(), 3);
    EXPECT_EQ(oranje.blue(), 0);

    knop->click();
    EXPECT_FALSE(g->startWijst());
    EXPECT_EQ(knop->puls(), 0);
    verf.vergeet();
    t.klok.stap(5 * frmWagonella::PulsStap);
    EXPECT_EQ(verf.keer(knop), 0);
}

// The title's marquee turns the window's caption only: nothing in the window repaints.
TEST(Rust, TheTitleMarqueeRepaintsNothingInTheWindow)
{
    TestProgram t;
    frmWagonella* g = getoond(t);
    Verfwerk verf(g);
    verf.vergeet();
    const QString titel = g->windowTitle();
    for (int i = 0; i < 5; ++i)
        g->tmrTitel_Timer();
    EXPECT_NE(g->windowTitle(), titel);
    EXPECT_TRUE(verf.geverfd().isEmpty());
}
