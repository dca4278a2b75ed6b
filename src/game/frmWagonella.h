#pragma once
#include "scores/ScoreTable.h"
#include "shell/Twips.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class Program;
class AnimPlayer;
class AnimFrames;
class PictureBox;
class DottedOutline;
class FrameBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;

/// The game window: train, pool, answer frame, counters, toolbar and the two panels.
/// Handlers and procedures carry their documented names so they can be driven directly.
class frmWagonella : public QWidget {
    Q_OBJECT
public:
    explicit frmWagonella(Program& program, QWidget* parent = nullptr);
    ~frmWagonella() override;

    // Design size of the client area in twips; the layout scale maps it to the window.
    static constexpr int DesignWidth = 19080;
    static constexpr int DesignHeight = 13740;

    /// The reset: start state, score 0, exercise 1, sounds reloaded, Niveau from the options.
    void Form_Load();
    void Form_Click();
    void img01_Click();
    void cmdStarten_Click();

    void NieuweOefening();
    void KiesLocomotief();
    void KiesWagons();
    void SchudWagons();
    void VulWagens();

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
    /// Number of wagons in play, read from the options: 4 with opt1 chosen, else 6.
    int wagonsInPlay() const;

public slots:
    void tmrTijd_Timer();
    void tmrTitel_Timer();
    void tmrAnimGif_Timer();

public:
    // Controls of the play area.
    QLabel* lblOpgave1 = nullptr;
    QLabel* lblOpgave2 = nullptr;
    PictureBox* imgTreintje0 = nullptr; // imgTreintje(0)
    std::array<PictureBox*, 6> imgTreintjeB{};
    std::array<DottedOutline*, 6> shpTreintjeB{};
    FrameBox* fraWagens = nullptr;
    std::array<PictureBox*, 28> imgWagen{};
    FrameBox* fraAntwoord = nullptr;
    PictureBox* imgTreintje2_0 = nullptr; // imgTreintje2(0)
    std::array<PictureBox*, 6> imgTreintjeB2{};
    PictureBox* img01 = nullptr;
    QPushButton* cmdStarten = nullptr;
    QPushButton* cmdControleer = nullptr;
    std::vector<PictureBox*> imgAnimGif;

    // Toolbar and counters.
    FrameBox* shp1 = nullptr;
    PictureBox* imgInfo = nullptr;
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
    FrameBox* fraInstellen3 = nullptr;
    QCheckBox* chkGeluid = nullptr;
    QPushButton* cmdInstellen = nullptr;
    FrameBox* fraMuziek = nullptr;
    std::array<QRadioButton*, 7> optMuziek{};
    QPushButton* cmdMuziekKeuze = nullptr;

    // Hidden controls: state, not widgets (pictures kept as images).
    std::array<QString, 6> txtKeuze;
    std::array<QString, 6> txtKeuze2;
    QString txtKeuze3 = "0";
    QString txtTotaal = "0";
    QString txtKlaar = "0";
    QStringList lstGetallen1;
    QString txtAnimGif;
    QImage imgDrag;
    QImage imgFout;
    QImage imgGoed;
    QImage curHand;

    QTimer tmrTijd;
    QTimer tmrAnimGif;
    QTimer tmrTitel;

    // Game state.
    QString Titel;
    qint64 Punten = 0;
    qint64 Oefening = 1; // counts on past 32767
    qint16 Niveau = 1;
    QByteArray GeluidGoed;
    QByteArray GeluidFout;
    int MeldingGetoond = 0;
    ScoreTable Top; // this window's copy of the top-ten table

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPlayArea();
    void buildToolbar();
    void buildPanels();
    QLabel* makeLabel(const QString& text, quint32 bgr, double points, bool bold,
                      QWidget* parent = nullptr);
    QPushButton* makeButton(const QString& text, quint32 bgr, double points, bool bold,
                            QWidget* parent = nullptr);
    PictureBox* makeToolbarPicture(const QString& resource, const QString& tooltip, int left);
    void laadWagen(PictureBox* box, int n);
    void showDragImage(const QPoint& globalPos);
    void endDrag(const QPoint& globalPos);

    Program& m_program;
    TwipsLayout m_layout;
    std::unique_ptr<AnimFrames> m_animFrames; // imgAnimGif as the animation sees it
    std::unique_ptr<AnimPlayer> m_animPlayer;
    PictureBox* m_dragImage = nullptr; // follows the pointer while a wagon is dragged
    bool m_dragging = false;
};
