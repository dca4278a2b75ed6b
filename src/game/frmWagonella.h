// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/GameModel.h"
#include "game/PulsKnop.h"
#include "game/Toetsen.h"
#include "shell/AppPaths.h"
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

class AnimGif;
class AnimPlayer;
class AnimFrames;
class Dialogs;
class PictureBox;
class DottedOutline;
class FrameBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QComboBox;
class Teken;
class Aftellen;
class Feest;
class Voorlezer;
class Klok;
class Wekker;
class QDoubleSpinBox;
class QKeyEvent;

/// The controls and timers of frmWagonella, with the window-side state: its own and its tests'
/// only.
struct frmWagonellaUi {
    // Controls of the play area.
    QLabel* lblOpgave1 = nullptr;
    QLabel* lblOpgave2 = nullptr;
    PictureBox* imgTreintje0 = nullptr; // imgTreintje(0)
    std::array<PictureBox*, 6> imgTreintjeB{};
    std::array<DottedOutline*, 6> shpTreintjeB{};
    /// The tick or cross under each place after the check.
    std::array<Teken*, 6> imgTeken{};
    /// The memorise time left, under the train while it is shown.
    Aftellen* aftellen = nullptr;
    /// Lights up the place a dragged wagon would land in.
    QWidget* doelLicht = nullptr;
    /// Where the keys are: over a pool picture or a place, while the pool has the focus.
    QWidget* ring = nullptr;
    QWidget* juistRing = nullptr; ///< around "Juist ?": its focus, and its pulse
    FrameBox* fraWagens = nullptr;
    std::array<PictureBox*, 28> imgWagen{};
    FrameBox* fraAntwoord = nullptr;
    PictureBox* imgTreintje2_0 = nullptr; // imgTreintje2(0)
    std::array<PictureBox*, 6> imgTreintjeB2{};
    PictureBox* img01 = nullptr;
    PulsKnop* cmdStarten = nullptr;
    QPushButton* cmdControleer = nullptr;
    std::vector<PictureBox*> imgAnimGif;

    // Toolbar and counters.
    FrameBox* shp1 = nullptr;
    PictureBox* imgInfo = nullptr;
    QLabel* lblInfo = nullptr; // the caption under imgInfo, named as the splash names it
    PictureBox* imgMuziek = nullptr;
    PictureBox* imgMuziek2 = nullptr;
    PictureBox* imgHelp = nullptr;
    PictureBox* imgInstellen = nullptr;
    PictureBox* imgSluiten = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lblAantalOef = nullptr;
    PictureBox* imgControle = nullptr;

    // Panels.
    FrameBox* fraInstellen2 = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QRadioButton* opt3 = nullptr; // "groeit mee"
    FrameBox* fraInstellen3 = nullptr;
    QCheckBox* chkGeluid = nullptr;
    FrameBox* fraVoorlezen = nullptr;
    QCheckBox* chkVoorlezen = nullptr;
    FrameBox* fraTaal = nullptr;
    QComboBox* cboTaal = nullptr;
    QPushButton* cmdInstellen = nullptr;
    /// Scanning: the ring moves by itself, Space chooses.
    FrameBox* fraScan = nullptr;
    QCheckBox* chkScan = nullptr;
    QDoubleSpinBox* spnScan = nullptr;
    FrameBox* fraMuziek = nullptr;
    std::array<QRadioButton*, 7> optMuziek{};
    QPushButton* cmdMuziekKeuze = nullptr;
    /// The celebration, over the whole window.
    Feest* feest = nullptr;

    // Window-side state.
    QString txtAnimGif;
    QImage imgFout;
    QImage imgGoed;
    /// The same signs, large, for the result boxes.
    QImage imgFoutGroot;
    QImage imgGoedGroot;
    QImage curHand;
    /// The round arrow of "nog eens".
    QImage imgOpnieuw;
    QTimer tmrAnimGif;
    QTimer tmrTitel;
    QString Titel;
};

/// The game window: draws what its GameModel holds (train, pool, answer frame, counters) and
/// forwards clicks and drops to it; toolbar, panels, title marquee and the animated train are
/// its own. What lies outside the window (about screen, music, help, quitting) it asks for
/// by signals. Handlers carry their documented names so they can be driven directly.
class frmWagonella : public QWidget, private frmWagonellaUi {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmWagonellaUi;

public:
    /// The services of the window itself (the model gets its own).
    struct Services {
        Dialogs& dialogs;
        AnimGif& animGif;
        AppPaths paths;
        /// A game picture from Beeld (empty when missing).
        std::function<QImage(const QString& file)> beeld;
        /// Reads the instructions and results aloud (none: silent).
        Voorlezer* voorlezer = nullptr;
        /// Time for the scan (none: no scanning).
        Klok* klok = nullptr;
    };

    /// Scanning on or off, one step every `ms` (1000..4000).
    void kiesScan(bool aan, int ms);
    bool scanAan() const { return m_scanAan; }
    int scanTijd() const { return m_scanTijd; }
    static constexpr int ScanStandaard = 1500;
    const Toetsen& toetsen() const { return m_toetsen; }

    /// Shows `model`, which the program owns and which outlives the window.
    frmWagonella(GameModel& model, Services services, QWidget* parent = nullptr);
    ~frmWagonella() override;

    GameModel& model() { return m_model; }

    // Design size of the client area in twips; the layout scale maps it to the window.
    static constexpr int DesignWidth = 19080;
    static constexpr int DesignHeight = 13740;
    /// Width of the counters: three digits at their font size.
    static constexpr int CounterWidth = 990;
    /// What the controls use, from the station picture to the toolbar and the counters, with a
    /// margin of 120 all round: scaled to fill the window and centred.
    static constexpr QRect Content{0, 0, 11160 + CounterWidth + 120, 8295 + 120};

    /// The reset: the model starts afresh; the window shows its start screen (`toonStart`).
    void Form_Load();
    void Form_Click();
    void img01_Click();
    void cmdStarten_Click();
    /// Shows "Starten" to a child who may not read: it pulses until pressed, yellow to orange
    /// and back in `PulsDuur` ms, a step every `PulsStap` ms (about 18 a second).
    void wijsStarten();
    static constexpr qint64 PulsDuur = 1400;
    static constexpr qint64 PulsStap = 56;
    bool startWijst() const;
    /// Whether "Juist ?" pulses: the train is full and waits for the check.
    bool juistWijst() const;
    /// Loads the 28 pool pictures in the dealt order and tags each with its code.
    void VulWagens();

    /// The memorise time is over (the model's clock calls this itself).
    void tmrTijd_Timer();
    void imgWagen_MouseDown(int i);
    void imgTreintjeB_DragDrop(int j);
    void cmdControleer_Click();

    void imgInstellen_Click();
    void cmdInstellen_Click();

    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();
    void imgHelp_Click();
    void imgSluiten_Click();

    /// Slots taking a drop, in window coordinates at the current scale (for drags and tests).
    QRect slotRect(int j) const;
    TwipsLayout& layout() { return m_layout; }

public slots:
    void tmrTitel_Timer();
    void tmrAnimGif_Timer();

signals:
    void aboutRequested();
    void musicToggleRequested();
    /// Tune `tune` (1..8) was chosen in the panel; it plays after "O.K." (`musicChosen`).
    void musicChoiceChanged(int tune);
    void musicChosen();
    void helpRequested();
    void closeHelpRequested();
    /// The quit question was answered: the top ten (true) or the farewell (false) comes next.
    void quitRequested(bool showScores);
    /// A language was chosen in the settings (one of taal::codes()).
    void taalGekozen(const QString& code);
    /// The scan setting changed (to keep it for the next start).
    void scanGekozen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    /// A close from outside (Alt+F4, the window manager) asks the quit question instead.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildPlayArea();
    void buildToolbar();
    void buildPanels();
    QLabel* makeLabel(const QString& text, quint32 bgr, double points, bool bold,
                      QWidget* parent = nullptr);
    QPushButton* makeButton(const QString& text, quint32 bgr, double points, bool bold,
                            QWidget* parent = nullptr);
    void styleButton(QPushButton* button, quint32 bgr, double points, bool bold);
    /// One step of "Starten"'s pulse: its colour for the time since the pulse began.
    void pulsStap();
    /// A hidden yellow frame of the settings panel, 2175 twips wide.
    FrameBox* makeSettingsFrame(int left, int top, int height);
    PictureBox* makeToolbarPicture(const QString& resource, int left);
    /// Gives every control its text in the language in use.
    void retranslate();
    void toonOpgave2();
    QImage wagenBeeld(int code) const;
    /// Draws the new exercise's pictures: locomotive, targets (also in the answer frame), pool.
    void toonOefening();
    /// Shows and hides every control as the model says.
    void toon();
    /// The start screen after a reset: Titel lengthened, the station picture, the little
    /// train put away, the focus on "Starten".
    void toonStart();
    void toonMelding(int wagens);
    void toonNietBewaard();
    void toonUitslag(bool goed, int juist);
    /// The little train of the finished exercise drives across the window.
    void toonFeest();
    void fitCounters();
    void fitIndicators();
    void showDragImage(const QPoint& globalPos);
    void kleurDoelLicht();
    void endDrag(const QPoint& globalPos);
    /// Starts dragging wagon `code`, held at `grab` of its picture (window pixels).
    void startDrag(int code, const QPoint& grab, const QPoint& globalPos);
    /// The places as the drag sees them (an empty rectangle: hidden).
    std::array<QRect, GameModel::Plaatsen> plaatsRects() const;
    /// The place the dragged picture lands in now (-1: none).
    int landingsPlaats() const;
    void toonAftellen();
    /// Says an instruction the screen shows, when reading aloud is on.
    void zeg(const QString& tekst);
    /// Says the name of what the ring or the focus is on, after the instructions.
    void noem(const QString& naam);
    void stil();
    void toonVoorlezen();
    /// Draws the ring, the held wagon and the place it would go to; says what the ring is on
    /// when `zeggen`.
    void toonRing(bool zeggen);
    /// "Juist ?" has just come: it pulses, what to press is said, the keys go to it.
    void wijsJuist();
    bool toets(QKeyEvent* event);
    /// A press and release without a drag: the model's tap on the wagon held.
    void tik();
    void scanStap();
    /// Runs the scan while it is on, the pool has the focus and the game is not covered.
    void scanVolgen();
    /// Names for assistive technology of what shows the train.
    void toonNamen();

    GameModel& m_model;
    Services m_s;
    TwipsLayout m_layout;
    std::unique_ptr<AnimFrames> m_animFrames; // imgAnimGif as the animation sees it
    std::unique_ptr<AnimPlayer> m_animPlayer;
    std::array<int, 7> m_tunes{}; // the tune of each option of the music panel
    PictureBox* m_dragImage = nullptr; // follows the pointer while a wagon is dragged
    QPoint m_grab;                     // where the pointer holds the dragged picture
    bool m_dragging = false;
    QTimer m_aftelTimer;               // redraws the countdown while memorising
    GameModel::Fase m_getoond = GameModel::Fase::Start; // the phase last drawn
    bool m_sluiten = false;     // the quit question was answered: the close is ours
    bool m_vraagOpen = false;   // the quit question is open
    // Covers of the game held while the about screen or the music chooser stands over it.
    std::optional<GameModel::Dekking> m_infoDekking;
    std::optional<GameModel::Dekking> m_muziekDekking;
    bool m_helpDubbel = false;  // the "?" press was the second of a double click
    std::unique_ptr<Wekker> m_startPuls; // the next step of "Starten"'s pulse
    qint64 m_pulsBegin = 0;                 // when the pulse began, on the game's clock
    Toetsen m_toetsen;
    QPoint m_drukPunt;          // where a press on a wagon began (global)
    bool m_bewogen = false;     // the pointer moved past the drag distance since
    bool m_aanraken = false;   // the last wagon was taken by a finger
    int m_vorigeWagens = 0;    // wagons of the train before
    bool m_meldingNet = false; // the completion box was just closed: it said what to press
    bool m_ringZichtbaar = false; // keys (or the scan) are in use: the ring shows
    bool m_scanAan = false;
    int m_scanTijd = ScanStandaard;
    std::unique_ptr<Wekker> m_scan;
};
