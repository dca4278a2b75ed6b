// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/frmWagonella.h"

#include "animgif/AnimFrames.h"
#include "animgif/AnimPlayer.h"
#include "game/Aftellen.h"
#include "game/Controle.h"
#include "game/Feest.h"
#include "game/PulsKnop.h"
#include "game/Teken.h"
#include "game/Wagennamen.h"
#include "shell/Controls.h"
#include "shell/Dialogs.h"
#include "shell/FrameBox.h"
#include "shell/Gezegd.h"
#include "shell/Klok.h"
#include "shell/PictureBox.h"
#include "shell/Taal.h"
#include "speech/Voorlezer.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputDevice>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
/// A round arrow, the sign of "once more": a thick ring, open at the top right, with its head.
QImage rondePijl(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double pen = side * 0.14;
    const QRectF ring(pen, pen, side - 2 * pen, side - 2 * pen);
    const QColor blauw(0x1E, 0x5A, 0xC8);
    p.setPen(QPen(blauw, pen, Qt::SolidLine, Qt::RoundCap));
    // From the top, anticlockwise round to the right (Qt counts angles anticlockwise, in 1/16 degrees).
    p.drawArc(ring, 80 * 16, 290 * 16);
    // The head at the arc's start, pointing along it (to the left at the top).
    const double r = ring.width() / 2;
    const QPointF c = ring.center();
    const double a = qDegreesToRadians(80.0);
    const QPointF tip = c + QPointF(std::cos(a) * r, -std::sin(a) * r);
    const double h = pen * 1.6;
    QPainterPath head;
    head.moveTo(tip + QPointF(-h * 0.9, 0));
    head.lineTo(tip + QPointF(h * 0.5, -h));
    head.lineTo(tip + QPointF(h * 0.5, h));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(blauw);
    p.drawPath(head);
    return image;
}

constexpr int SlotLeft = 2520;
constexpr int SlotPitch = 1560;
constexpr int SlotTop = 600;
constexpr int SlotWidth = 1575;
constexpr int SlotHeight = 945;
// The marks sit under the wagon, between its wheels: the load stays in view.
constexpr int MarkSide = 420;
constexpr int MarkTop = SlotTop + SlotHeight * 68 / 100;

/// The tunes of the music panel: radio button, tune number, place.
struct Keuze {
    int index;
    const char* text;
    int tune;
    int top;
};
//: Names of the seven tunes in the music chooser, each one line beside its option (about
//: 230 px at the smallest screen).
const Keuze Keuzes[] = {{0, QT_TRANSLATE_NOOP("frmWagonella", "even dansen ?"), 5, 360},
                        {1, QT_TRANSLATE_NOOP("frmWagonella", "Iers deuntje 1"), 1, 720},
                        {2, QT_TRANSLATE_NOOP("frmWagonella", "kleine symfonie"), 2, 1080},
                        {3, QT_TRANSLATE_NOOP("frmWagonella", "Iers deuntje 2"), 7, 1440},
                        {4, QT_TRANSLATE_NOOP("frmWagonella", "piano-muziek"), 4, 1800},
                        {6, QT_TRANSLATE_NOOP("frmWagonella", "regendansje"), 6, 2160},
                        {5, QT_TRANSLATE_NOOP("frmWagonella", "Iers deuntje 3"), 3, 2520}};

/// The frame array imgAnimGif: element 0 is placed by the layout, the others are loaded
/// at run time at their frame offsets (15 twips per pixel).
class ImgAnimGif : public AnimFrames {
public:
    /// The frames stand just under `above` (the pool), so under everything of the play.
    ImgAnimGif(QWidget* window, std::vector<PictureBox*>& elements, TwipsLayout& layout,
               QWidget* above)
        : m_window(window), m_elements(elements), m_layout(layout), m_above(above)
    {
    }
    int count() const override { return int(m_elements.size()); }
    void unloadExtra() override
    {
        while (m_elements.size() > 1) {
            m_layout.forget(m_elements.back());
            delete m_elements.back();
            m_elements.pop_back();
        }
        m_delays.resize(1);
    }
    void load(int) override
    {
        auto* box = new PictureBox(m_window);
        box->setStretch(false);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setAccessibleName(m_elements[0]->accessibleName());
        box->hide();
        const QRect r = m_layout.twipsRect(m_elements[0]);
        m_layout.place(box, r.x(), r.y(), r.width(), r.height());
        m_elements.push_back(box);
        m_delays.push_back(0);
    }
    void setOffset(int f, int leftPx, int topPx) override
    {
        const QRect r = m_layout.twipsRect(m_elements[0]);
        m_layout.move(m_elements[f], r.x() + leftPx * twips::perPixel,
                      r.y() + topPx * twips::perPixel);
    }
    int delay(int f) const override { return m_delays[f]; }
    void setDelay(int f, int ms) override { m_delays[f] = ms; }
    void setPicture(int f, const QImage& picture) override { m_elements[f]->setPicture(picture); }
    void setVisible(int f, bool visible) override
    {
        m_elements[f]->setVisible(visible);
        if (visible)
            m_elements[f]->stackUnder(m_above); // on top of the other frames
    }

private:
    QWidget* m_window;
    std::vector<PictureBox*>& m_elements;
    TwipsLayout& m_layout;
    QWidget* m_above;
    std::vector<int> m_delays = std::vector<int>(1, 0); // in step with m_elements
};

/// The ring of the keys over a pool picture or a place.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ring"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    int dikte = 6;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PictureBox::tekenRing(p, rect(), dikte);
    }
};

/// Around "Juist ?": a ring as the keys' ring while the button has the focus, and a ring
/// that grows and shrinks while the button asks to be pressed. Only this small widget is
/// redrawn, ten times a second.
class JuistRing : public QWidget {
public:
    JuistRing(QPushButton* knop, QWidget* parent) : QWidget(parent), m_knop(knop)
    {
        setObjectName(QStringLiteral("juistRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_tik.setInterval(100);
        QObject::connect(&m_tik, &QTimer::timeout, this, [this] {
            m_fase = (m_fase + 1) % Stappen;
            update();
        });
        knop->installEventFilter(this);
        hide();
    }
    /// Pulses until `wijs(false)`.
    void wijs(bool aan)
    {
        if (aan == m_tik.isActive())
            return;
        m_fase = 0;
        if (aan)
            m_tik.start();
        else
            m_tik.stop();
        volg();
    }
    bool wijst() const { return m_tik.isActive(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: case QEvent::FocusOut: case QEvent::Show: case QEvent::Hide:
        case QEvent::Move: case QEvent::Resize:
            volg();
            break;
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int rand = marge();
        int dikte = m_knop->hasFocus() ? std::max(5, rand / 2) : 0;
        if (m_tik.isActive()) // 0 .. rand and back, once a second
            dikte = std::max(dikte, 2 + rand * std::abs(Stappen / 2 - m_fase) * 2 / Stappen);
        if (dikte > 0)
            PictureBox::tekenRing(p, rect().adjusted(rand - dikte, rand - dikte, dikte - rand, dikte - rand), dikte);
    }

private:
    static constexpr int Stappen = 10;
    int marge() const { return std::max(8, m_knop->height() / 5); }
    void volg()
    {
        const bool tonen = m_knop->isVisible() && (m_knop->hasFocus() || m_tik.isActive());
        if (tonen) {
            const int rand = marge();
            setGeometry(m_knop->geometry().adjusted(-rand, -rand, rand, rand));
            raise();
        }
        setVisible(tonen);
        update();
    }
    QPushButton* m_knop;
    QTimer m_tik;
    int m_fase = 0;
};

QString buttonStyle(const QColor& c)
{
    return QStringLiteral("QPushButton { background-color: %1; color: black;"
                          " border: 1px solid #6E6E6E; border-radius: 5px; }"
                          "QPushButton:pressed { background-color: %2; }"
                          "QPushButton:focus { border: 2px solid #404040; }")
        .arg(c.name(), c.darker(115).name());
}

QString buttonStyle(quint32 bgr)
{
    return buttonStyle(twips::color(bgr));
}
}

frmWagonella::frmWagonella(GameModel& model, Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_model(model), m_s(std::move(services)), m_toetsen(model)
{
    setObjectName("frmWagonella");
    setWindowTitle(QStringLiteral("  WAGONELLA"));
    setBackColor(this, 0x00E0E0E0);
    m_layout.setContent(this, Content);
    resize(m_layout.px(DesignWidth), m_layout.px(DesignHeight));

    buildPlayArea();
    buildToolbar();
    buildPanels();

    imgFout = QImage(QStringLiteral(":/fout.png"));
    imgGoed = QImage(QStringLiteral(":/goed.png"));
    imgFoutGroot = QImage(QStringLiteral(":/fout_groot.png"));
    imgGoedGroot = QImage(QStringLiteral(":/goed_groot.png"));
    curHand = QImage(QStringLiteral(":/hand.png"));
    imgOpnieuw = rondePijl(256);

    connect(&m_model, &GameModel::changed, this, &frmWagonella::toon);
    connect(&m_model, &GameModel::oefeningGemaakt, this, &frmWagonella::toonOefening);
    connect(&m_model, &GameModel::hersteld, this, &frmWagonella::toonStart);
    connect(&m_model, &GameModel::meldingNodig, this, &frmWagonella::toonMelding);
    connect(&m_model, &GameModel::uitslagNodig, this, &frmWagonella::toonUitslag);
    connect(&m_model, &GameModel::scoresNietBewaard, this, &frmWagonella::toonNietBewaard);
    connect(&m_model, &GameModel::feestNodig, this, &frmWagonella::toonFeest);
    connect(feest, &Feest::klaar, &m_model, &GameModel::feestGezien);
    // The settings start as the model holds them; the model has the one default.
    const int gekozen = m_model.gekozenWagens();
    (gekozen == 4 ? opt1 : gekozen == groei::GroeitMee ? opt3 : opt2)->setChecked(true);
    chkGeluid->setChecked(m_model.geluidAan());
    for (const auto& [optie, keuze] : {std::pair{opt1, 4}, {opt2, 6}, {opt3, groei::GroeitMee}}) {
        connect(optie, &QRadioButton::toggled, this, [this, keuze = keuze](bool aan) {
            if (aan)
                m_model.kiesWagens(keuze);
        });
    }
    connect(chkGeluid, &QCheckBox::toggled, &m_model, &GameModel::kiesGeluid);
    if (m_s.voorlezer) {
        connect(m_s.voorlezer, &Voorlezer::veranderd, this, &frmWagonella::toonVoorlezen);
        connect(chkVoorlezen, &QCheckBox::clicked, m_s.voorlezer, &Voorlezer::setAan);
    }
    toonVoorlezen();
    connect(&tmrAnimGif, &QTimer::timeout, this, &frmWagonella::tmrAnimGif_Timer);
    m_aftelTimer.setInterval(40);
    connect(&m_aftelTimer, &QTimer::timeout, this, &frmWagonella::toonAftellen);
    tmrTitel.setInterval(600);
    connect(&tmrTitel, &QTimer::timeout, this, &frmWagonella::tmrTitel_Timer);

    m_animFrames = std::make_unique<ImgAnimGif>(this, imgAnimGif, m_layout, fraWagens);
    m_animPlayer = std::make_unique<AnimPlayer>(
        m_s.animGif, *m_animFrames, tmrAnimGif,
        [this](const AnimGif::LoadResult& r) { m_s.dialogs.messageBox(r.message(), Dialogs::Error); });

    // The help windows scroll on behind the game once the child goes back to it.
    raiseOnPress(this);
    kiesScan(false, ScanStandaard);
    retranslate();

    Form_Load();
    tmrTitel.start();
}

frmWagonella::~frmWagonella() = default;

QLabel* frmWagonella::makeLabel(const QString& text, quint32 bgr, double points, bool bold,
                                QWidget* parent)
{
    QLabel* label = plainLabel(parent ? parent : this, text, bgr);
    m_layout.setFont(label, QStringLiteral("Arial"), points, bold);
    return label;
}

QPushButton* frmWagonella::makeButton(const QString& text, quint32 bgr, double points, bool bold,
                                      QWidget* parent)
{
    auto* button = new QPushButton(text, parent ? parent : this);
    styleButton(button, bgr, points, bold);
    return button;
}

void frmWagonella::styleButton(QPushButton* button, quint32 bgr, double points, bool bold)
{
    button->setStyleSheet(buttonStyle(bgr));
    button->setCursor(Qt::PointingHandCursor);
    m_layout.setFont(button, QStringLiteral("Arial"), points, bold);
}

void frmWagonella::buildPlayArea()
{
    // Created bottom-most first: the station picture covers the play area at the start.
    lblOpgave1 = makeLabel({}, 0x00800000, 15.75, true);
    m_layout.placeAutoSize(lblOpgave1, 240, 120);

    imgTreintje0 = new PictureBox(this);
    imgTreintje0->setStretch(true);
    m_layout.place(imgTreintje0, 240, 600, 2295, 945);

    for (int i = 0; i < 6; ++i) {
        imgTreintjeB[i] = new PictureBox(this);
        imgTreintjeB[i]->setStretch(true);
        imgTreintjeB[i]->setProperty("plaatsIndex", i); // a placed wagon can be dragged on
        imgTreintjeB[i]->setRol(QAccessible::Button);
        imgTreintjeB[i]->installEventFilter(this);
        m_layout.place(imgTreintjeB[i], SlotLeft + SlotPitch * i, SlotTop, SlotWidth, SlotHeight);
        shpTreintjeB[i] = new DottedOutline(this);
        m_layout.place(shpTreintjeB[i], SlotLeft + SlotPitch * i, SlotTop, SlotWidth, SlotHeight);
    }

    lblOpgave2 = makeLabel({}, 0x00800000, 15.75, true);
    m_layout.placeAutoSize(lblOpgave2, 240, 1680);

    fraWagens = new FrameBox(this);
    fraWagens->setBackColor(twips::color(0x00E0E0E0));
    // The keys play in the pool and the places while it has the focus.
    fraWagens->setFocusPolicy(Qt::StrongFocus);
    fraWagens->installEventFilter(this);
    m_layout.place(fraWagens, 240, 2160, 11655, 4215);
    for (int i = 0; i < 28; ++i) {
        imgWagen[i] = new PictureBox(fraWagens);
        imgWagen[i]->setStretch(true);
        imgWagen[i]->setProperty("poolIndex", i);
        imgWagen[i]->setRol(QAccessible::Button);
        imgWagen[i]->setCursor(Qt::OpenHandCursor);
        imgWagen[i]->installEventFilter(this);
        m_layout.place(imgWagen[i], 1680 * (i % 7), 1080 * (i / 7), SlotWidth, SlotHeight);
    }

    fraAntwoord = new FrameBox(fraWagens->parentWidget());
    fraAntwoord->setBackColor(twips::color(0x00C0FFFF));
    m_layout.place(fraAntwoord, 240, 2520, 11655, 975);
    // The correct train stands as the child's own: the same sizes, the same steps.
    const QRect loc = m_layout.twipsRect(imgTreintje0);
    imgTreintje2_0 = new PictureBox(fraAntwoord);
    imgTreintje2_0->setStretch(true);
    m_layout.place(imgTreintje2_0, 0, 0, loc.width(), loc.height());
    for (int i = 0; i < 6; ++i) {
        imgTreintjeB2[i] = new PictureBox(fraAntwoord);
        imgTreintjeB2[i]->setStretch(true);
        m_layout.place(imgTreintjeB2[i], SlotLeft - loc.x() + SlotPitch * i, 0, SlotWidth,
                       SlotHeight);
    }

    imgAnimGif.push_back(new PictureBox(this));
    imgAnimGif[0]->setStretch(false);
    m_layout.place(imgAnimGif[0], 5160, 6240, 2985, 1815);

    img01 = new PictureBox(this);
    img01->setStretch(true);
    img01->setBorder(true);
    m_layout.place(img01, 120, 120, 11775, 7185);
    connect(img01, &PictureBox::clicked, this, &frmWagonella::img01_Click);

    cmdStarten = new PulsKnop(this);
    styleButton(cmdStarten, 0x0000FFFF, 21.75, false);
    m_layout.place(cmdStarten, 2760, 4440, 1815, 855);
    connect(cmdStarten, &QPushButton::clicked, this, &frmWagonella::cmdStarten_Click);

    // The marks of the check, on the child's own train.
    for (int i = 0; i < 6; ++i) {
        imgTeken[i] = new Teken(this);
        m_layout.place(imgTeken[i], SlotLeft + SlotPitch * i + (SlotWidth - MarkSide) / 2,
                       MarkTop, MarkSide, MarkSide);
    }

    // Where the pool comes later: the memorise time, under the whole train.
    aftellen = new Aftellen(this);
    m_layout.place(aftellen, SlotLeft, SlotTop + SlotHeight + 240,
                   SlotPitch * 5 + SlotWidth, 330);

    doelLicht = new QWidget(this);
    doelLicht->setObjectName(QStringLiteral("doelLicht"));
    doelLicht->setAttribute(Qt::WA_TransparentForMouseEvents);
    doelLicht->setAttribute(Qt::WA_StyledBackground);
    doelLicht->hide();
    m_layout.place(doelLicht, SlotLeft, SlotTop, SlotWidth, SlotHeight);
    ring = new Ring(this);

    cmdControleer = makeButton({}, 0x0000FFFF, 21.75, false);
    m_layout.place(cmdControleer, 9120, 6480, 1815, 855);
    connect(cmdControleer, &QPushButton::clicked, this, &frmWagonella::cmdControleer_Click);
    juistRing = new JuistRing(cmdControleer, this);

    m_dragImage = new PictureBox(this);
    m_dragImage->setStretch(true);
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->hide();
}

PictureBox* frmWagonella::makeToolbarPicture(const QString& resource, int left)
{
    auto* box = new PictureBox(this);
    box->setStretch(true);
    box->setPicture(QImage(resource));
    box->setCursor(Qt::PointingHandCursor);
    box->setToetsbaar(true);
    m_layout.place(box, left, 7500, 630, 630);
    return box;
}

void frmWagonella::buildToolbar()
{
    shp1 = new FrameBox(this);
    shp1->setBackColor(twips::color(0x00C0FFFF));
    m_layout.place(shp1, 240, 7440, 4455, 855);

    imgInfo = makeToolbarPicture(":/icon_info.png", 360);
    // Centred under the "i", between the pictures and the toolbar's bottom edge.
    lblInfo = makeLabel({}, 0x00800000, 6, true);
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout.place(lblInfo, 240, 8130, 2 * (360 + 315 - 240), 165);
    imgMuziek = makeToolbarPicture(":/icon_muziek.png", 1080);
    imgMuziek2 = makeToolbarPicture(":/icon_muziek2.png", 1800);
    imgHelp = makeToolbarPicture(":/icon_help.png", 2520);
    imgInstellen = makeToolbarPicture(":/icon_instellen.png", 3240);
    imgSluiten = makeToolbarPicture(":/icon_sluiten.png", 3960);
    connect(imgInfo, &PictureBox::clicked, this, &frmWagonella::imgInfo_Click);
    connect(imgMuziek, &PictureBox::clicked, this, &frmWagonella::imgMuziek_Click);
    connect(imgMuziek2, &PictureBox::clicked, this, &frmWagonella::imgMuziek2_Click);
    connect(imgHelp, &PictureBox::clicked, this, &frmWagonella::imgHelp_Click);
    imgHelp->installEventFilter(this);
    connect(imgInstellen, &PictureBox::clicked, this, &frmWagonella::imgInstellen_Click);
    connect(imgSluiten, &PictureBox::clicked, this, &frmWagonella::imgSluiten_Click);
    // Tab: the pool and places, "Juist ?", then the toolbar.
    QWidget* vorige = cmdControleer;
    setTabOrder(fraWagens, cmdStarten);
    setTabOrder(cmdStarten, cmdControleer);
    for (QWidget* w : {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgSluiten}) {
        setTabOrder(std::exchange(vorige, w), w);
        w->setProperty("werkbalk", true);
        w->installEventFilter(this); // says its name when the keys reach it
    }

    lbl1 = makeLabel({}, 0x00C00000, 15.75, true);
    lbl1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_layout.place(lbl1, 9240, 7440, 1695, 375);
    lblScore = makeLabel(QStringLiteral("0"), 0x000000C0, 27.75, true);
    m_layout.place(lblScore, 11160, 7200, CounterWidth, 615);
    lbl2 = makeLabel({}, 0x00C00000, 15.75, true);
    lbl2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_layout.place(lbl2, 9240, 7920, 1695, 375);
    lblAantalOef = makeLabel(QStringLiteral("0"), 0x000000C0, 27.75, true);
    m_layout.place(lblAantalOef, 11160, 7680, CounterWidth, 615);
    for (QLabel* counter : {lblScore, lblAantalOef})
        counter->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    imgControle = new PictureBox(this);
    imgControle->setStretch(true);
    imgControle->hide();
    m_layout.place(imgControle, 8400, 7440, 735, 735);
}

FrameBox* frmWagonella::makeSettingsFrame(int left, int top, int height)
{
    auto* frame = new FrameBox(this);
    frame->setBackColor(twips::color(0x00C0FFFF));
    frame->setCaptionColor(twips::color(0x00C00000));
    frame->setBorder(true);
    m_layout.setFont(frame, QStringLiteral("Arial"), 14.25);
    m_layout.place(frame, left, top, 2175, height);
    frame->hide();
    return frame;
}

void frmWagonella::buildPanels()
{
    const QColor yellow = twips::color(0x00C0FFFF);

    // Three counts; the frame grows upwards, so it still ends where the sounds' frame begins.
    fraInstellen2 = makeSettingsFrame(2520, 3960, 1935);
    opt1 = new QRadioButton(fraInstellen2);
    opt2 = new QRadioButton(fraInstellen2);
    opt3 = new QRadioButton(fraInstellen2);
    for (QRadioButton* o : {opt1, opt2, opt3}) {
        setTextColor(o, 0x000000FF);
        m_layout.setFont(o, QStringLiteral("Arial"), 15.75);
    }
    // As wide as the frame allows: the words for wagons are longer in some languages.
    m_layout.place(opt1, 120, 480, 1995, 390);
    m_layout.place(opt2, 120, 960, 1995, 390);
    m_layout.place(opt3, 120, 1440, 1995, 390);

    fraInstellen3 = makeSettingsFrame(2520, 5880, 1455);
    chkGeluid = new QCheckBox(fraInstellen3);
    setTextColor(chkGeluid, 0x000000FF);
    m_layout.setFont(chkGeluid, QStringLiteral("Arial"), 15.75, true);
    m_layout.place(chkGeluid, 120, 480, 1575, 255);
    // Reading aloud, beside the sounds.
    fraVoorlezen = makeSettingsFrame(4695 + 120, 5880, 855);
    chkVoorlezen = new QCheckBox(fraVoorlezen);
    setTextColor(chkVoorlezen, 0x000000FF);
    m_layout.setFont(chkVoorlezen, QStringLiteral("Arial"), 15.75, true);
    m_layout.place(chkVoorlezen, 120, 480, 1575, 255);

    // The language, above the reading aloud; each named in its own language.
    fraTaal = makeSettingsFrame(4695 + 120, 4440, 855);
    cboTaal = new QComboBox(fraTaal);
    for (const QString& code : taal::codes())
        cboTaal->addItem(taal::naam(code), code);
    m_layout.setFont(cboTaal, QStringLiteral("Arial"), 12, true);
    m_layout.place(cboTaal, 120, 390, 1935, 375);
    connect(cboTaal, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit taalGekozen(cboTaal->itemData(index).toString()); });

    // Scanning, above the language.
    fraScan = makeSettingsFrame(4695 + 120, 2880, 1335);
    chkScan = new QCheckBox(fraScan);
    setTextColor(chkScan, 0x000000FF);
    m_layout.setFont(chkScan, QStringLiteral("Arial"), 15.75, true);
    m_layout.place(chkScan, 120, 480, 1575, 255);
    spnScan = new QDoubleSpinBox(fraScan);
    spnScan->setRange(1.0, 4.0);
    spnScan->setSingleStep(0.5);
    spnScan->setDecimals(1);
    m_layout.setFont(spnScan, QStringLiteral("Arial"), 12, true);
    m_layout.place(spnScan, 120, 840, 1335, 375);
    connect(chkScan, &QCheckBox::toggled, this, [this](bool aan) {
        kiesScan(aan, m_scanTijd);
        emit scanGekozen();
    });
    connect(spnScan, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double s) {
        kiesScan(m_scanAan, int(std::lround(s * 1000)));
        emit scanGekozen();
    });

    cmdInstellen = makeButton({}, 0x0000FF00, 15.75, false, fraInstellen3);
    m_layout.place(cmdInstellen, 600, 840, 1095, 495);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmWagonella::cmdInstellen_Click);

    fraMuziek = new FrameBox(this);
    fraMuziek->setBackColor(yellow);
    fraMuziek->setCaptionColor(twips::color(0x00800000));
    fraMuziek->setBorder(true);
    m_layout.setFont(fraMuziek, QStringLiteral("Arial"), 12, true);
    m_layout.place(fraMuziek, 240, 3840, 2295, 3495);
    for (const Keuze& k : Keuzes) {
        auto* o = new QRadioButton(fraMuziek);
        // "MS Sans Serif" is a bitmap font of another system; a sans serif stands in.
        m_layout.setFont(o, QStringLiteral("Arial"), 12);
        m_layout.place(o, 120, k.top, (k.index == 0 || k.index == 2) ? 1935 : 1815, 345);
        const int index = k.index;
        m_tunes[index] = k.tune;
        connect(o, &QRadioButton::clicked, this, [this, index] { optMuziek_Click(index); });
        optMuziek[k.index] = o;
    }
    feest = new Feest(this);

    cmdMuziekKeuze = new QPushButton(fraMuziek);
    m_layout.setFont(cmdMuziekKeuze, QStringLiteral("Arial"), 12);
    m_layout.place(cmdMuziekKeuze, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmWagonella::cmdMuziekKeuze_Click);
    fraMuziek->hide();
}

void frmWagonella::zeg(const QString& tekst)
{
    if (m_s.voorlezer)
        m_s.voorlezer->zeg(tekst);
}

void frmWagonella::noem(const QString& naam)
{
    if (m_s.voorlezer)
        m_s.voorlezer->noem(naam);
}

void frmWagonella::stil()
{
    if (m_s.voorlezer)
        m_s.voorlezer->stil();
}

void frmWagonella::toonOpgave2()
{
    lblOpgave2->setText(m_model.antwoordZichtbaar()
                            ? //: Line above the right train after a wrong answer; read aloud.
                              //: One line, at most about 60 characters.
                              tr("Zo zag het gevraagde treintje uit :")
                            : //: Line above the pool of wagons; read aloud. One line, at most
                              //: about 65 characters.
                              tr("Sleep deze wagentjes met de muis om het treintje na te maken :"));
    lblOpgave2->adjustSize();
}

void frmWagonella::retranslate()
{
    //: Line above the train to remember; read aloud. One line, at most about 75 characters.
    lblOpgave1->setText(tr("Kijk goed naar dit treintje en onthoud de wagons in de juiste volgorde :"));
    lblOpgave1->adjustSize();
    toonOpgave2();
    //: Button that starts the game (121 px). The help names it.
    cmdStarten->setText(tr("Starten"));
    //: Button that checks the train (121 px). The help, the message that names it and the
    //: man page use the same words.
    cmdControleer->setText(tr("Juist ?"));
    //: Tooltip of the info picture, not read aloud. The splash window names it.
    imgInfo->setToolTip(tr("INFO DUKAVO"));
    lblInfo->setText(imgInfo->toolTip());
    //: Tooltip of the toolbar's music picture, which turns the music on or off.
    imgMuziek->setToolTip(tr("MUZIEK : aan / uit"));
    //: Tooltip of the toolbar's picture that opens the tune chooser.
    imgMuziek2->setToolTip(tr("ACHTERGRONDMUZIEK : maak je keuze"));
    //: Tooltip of the toolbar's help picture.
    imgHelp->setToolTip(tr("HELP : Uitleg"));
    //: Tooltip of the toolbar's settings picture.
    imgInstellen->setToolTip(tr("INSTELLINGEN"));
    //: Tooltip of the toolbar's quit picture. The help names it.
    imgSluiten->setToolTip(tr("AFSLUITEN"));
    //: Label before the score (113 px). The help quotes it.
    lbl1->setText(tr("je punten :"));
    //: Label before the number of the round (113 px). The help quotes it; the progress page
    //: counts the same rounds.
    lbl2->setText(tr("oefening :"));
    //: Caption of a small frame of the settings panel, one short line. The help quotes
    //: the captions of the settings.
    fraInstellen2->setCaption(tr("hoeveel ?"));
    //: Option of the settings panel (133 px).
    opt1->setText(tr("4 wagens"));
    opt2->setText(tr("6 wagens"));
    //: Option of the settings panel (133 px) beside "4 wagens" and "6 wagens": the number of
    //: wagons grows (and shrinks) with how well the child plays.
    opt3->setText(tr("groeit mee"));
    //: Caption of the settings frame that turns the sound effects on or off.
    fraInstellen3->setCaption(tr("geluiden ?"));
    //: Check box of the settings panel (105 px).
    chkGeluid->setText(tr("aan / uit"));
    //: Caption of the settings frame that turns reading aloud on or off. The help quotes it.
    fraVoorlezen->setCaption(tr("voorlezen ?"));
    //: Caption of the settings frame with the language list. The help quotes it.
    fraTaal->setCaption(tr("taal ?"));
    cboTaal->setCurrentIndex(taal::codes().indexOf(taal::huidig()));
    chkVoorlezen->setText(chkGeluid->text());
    //: Button that closes the settings panel.
    cmdInstellen->setText(tr("Sluiten"));
    //: Caption of the tune chooser; keep the leading space.
    fraMuziek->setCaption(tr(" Kies de muziek :"));
    for (const Keuze& k : Keuzes)
        optMuziek[k.index]->setText(tr(k.text));
    //: Button of the tune chooser. The help quotes it.
    cmdMuziekKeuze->setText(tr("O.K."));
    //: Caption of the settings frame that turns scanning on: a ring goes by itself over the
    //: wagons and places and one big button (Space) chooses. One short line (about 130 px).
    fraScan->setCaption(tr("vanzelf ?"));
    chkScan->setText(chkGeluid->text());
    //: After the seconds the scan waits on each wagon, in the settings ("1,5 s").
    spnScan->setSuffix(tr(" s"));
    spnScan->setLocale(taal::locale()); // "1,5 s" in Dutch, French and German
    for (FrameBox* frame : {fraInstellen2, fraInstellen3, fraVoorlezen, fraTaal, fraMuziek, fraScan})
        frame->setAccessibleName(frame->caption().trimmed());

    // What assistive technology says of the controls that show no words of their own.
    //: Names for screen readers of the toolbar pictures, by what they do.
    imgInfo->setAccessibleName(tr("over dit spel"));
    imgMuziek->setAccessibleName(tr("muziek aan of uit"));
    imgMuziek2->setAccessibleName(tr("muziek kiezen"));
    imgHelp->setAccessibleName(tr("uitleg"));
    imgInstellen->setAccessibleName(tr("instellingen"));
    imgSluiten->setAccessibleName(tr("afsluiten"));
    //: Names for screen readers of the marks the keys show: the ring on the wagon or place
    //: they are on, the place a held wagon goes to, the ring around "Juist ?".
    ring->setAccessibleName(tr("ring"));
    doelLicht->setAccessibleName(tr("hier komt de wagen"));
    juistRing->setAccessibleName(tr("druk hier"));
    //: Names for screen readers of the check boxes of the settings, by their question.
    chkGeluid->setAccessibleName(tr("geluid aan?"));
    chkVoorlezen->setAccessibleName(tr("voorlezen aan?"));
    chkScan->setAccessibleName(tr("vanzelf kiezen aan?"));
    //: Name for screen readers of the scan's speed: seconds on each wagon.
    spnScan->setAccessibleName(tr("seconden per stap"));
    //: Name for screen readers of the language list.
    cboTaal->setAccessibleName(tr("taal"));
    //: Names for screen readers of the pictures of the game window.
    img01->setAccessibleName(tr("station"));
    imgTreintje0->setAccessibleName(tr("locomotief"));
    imgTreintje2_0->setAccessibleName(imgTreintje0->accessibleName());
    imgAnimGif[0]->setAccessibleName(tr("treintje"));
    fraWagens->setAccessibleName(tr("wagentjes"));
    fraAntwoord->setAccessibleName(tr("het gevraagde treintje"));
    shp1->setAccessibleName(tr("werkbalk"));
    aftellen->setAccessibleName(tr("tijd om te onthouden"));
    m_dragImage->setAccessibleName(tr("wagentje"));
    toonNamen();
    toonVoorlezen();
    m_layout.apply(); // a text longer than its control is drawn smaller
}

void frmWagonella::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void frmWagonella::toonVoorlezen()
{
    const bool kan = m_s.voorlezer && m_s.voorlezer->beschikbaar();
    chkVoorlezen->setEnabled(kan);
    chkVoorlezen->setChecked(kan && m_s.voorlezer->aan());
    //: Tooltip of "voorlezen" when no voice speaks this language: name the language.
    chkVoorlezen->setToolTip(kan ? QString() : tr("Op deze computer is geen Nederlandse stem."));
}

void frmWagonella::Form_Load()
{
    m_model.herstel();
}

void frmWagonella::toonStart()
{
    Titel = QString(30, QLatin1Char(' ')) + windowTitle();
    img01->setPicture(m_s.beeld(QStringLiteral("station.jpg")));
    tmrAnimGif.stop();
    feest->stop();
    // The little train goes with the game, as before the first "Starten": its frames would
    // stand out under the station picture.
    m_animFrames->unloadExtra();
    imgAnimGif[0]->setPicture(QImage());
    imgAnimGif[0]->show();
    // The focus goes back to "Starten", as at start-up (a hidden panel passes it elsewhere).
    cmdStarten->setFocus();
}

void frmWagonella::toon()
{
    using Fase = GameModel::Fase;
    const Fase fase = m_model.fase();
    const bool start = fase == Fase::Start;
    img01->setVisible(start);
    cmdStarten->setVisible(start);
    cmdStarten->setEnabled(start);
    lblOpgave1->setVisible(!start);
    imgTreintje0->setVisible(!start);
    for (int k = 0; k < GameModel::Plaatsen; ++k) {
        imgTreintjeB[k]->setVisible(!start);
        if (!start)
            imgTreintjeB[k]->setPicture(wagenBeeld(m_model.inPlaats(k)));
        shpTreintjeB[k]->setVisible(m_model.leegInSpel(k));
        imgTreintjeB[k]->setCursor(m_model.magOptillen(k) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        const GameModel::Uitslag uitslag = m_model.plaatsUitslag(k);
        imgTeken[k]->setSoort(uitslag == GameModel::Uitslag::Goed  ? Teken::Goed
                              : uitslag == GameModel::Uitslag::Fout ? Teken::Fout
                                                                    : Teken::Geen);
    }
    toonAftellen();
    const bool bouwen = fase == Fase::Bouwen || fase == Fase::Gecontroleerd || fase == Fase::Feest;
    const bool nuBouwen = fase == Fase::Bouwen && m_getoond == Fase::Onthouden;
    m_getoond = fase;
    toonOpgave2();
    lblOpgave2->setVisible(bouwen && fase != Fase::Feest); // no pool under it then
    if (nuBouwen) { // the time to look is over: what was said of it goes
        stil();
        zeg(gezegd::bouwen(m_scanAan          ? gezegd::Speelwijze::Schakelaar
                           : m_ringZichtbaar ? gezegd::Speelwijze::Toetsen
                           : m_aanraken      ? gezegd::Speelwijze::Aanraken
                                             : gezegd::Speelwijze::Muis,
                           lblOpgave2->text()));
    }
    fraWagens->setVisible(fase == Fase::Bouwen);
    fraAntwoord->setVisible(m_model.antwoordZichtbaar());
    if (m_model.antwoordZichtbaar())
        fraAntwoord->raise();
    for (QLabel* label : {lblScore, lblAantalOef, lbl1, lbl2})
        label->setVisible(!start);
    lblScore->setText(QString::number(m_model.puntenGetoond()));
    lblAantalOef->setText(QString::number(m_model.oefeningGetoond()));
    fitCounters();
    const bool juist = m_model.juistZichtbaar();
    const bool nuJuist = juist && !cmdControleer->isVisibleTo(this);
    if (!juist && cmdControleer->hasFocus())
        setFocus(Qt::OtherFocusReason); // not passed on to the toolbar, where Space would press
    cmdControleer->setVisible(juist);
    cmdControleer->setEnabled(juist);
    if (!juist)
        static_cast<JuistRing*>(juistRing)->wijs(false);
    const GameModel::Uitslag controle = m_model.controle();
    if (controle != GameModel::Uitslag::Geen)
        imgControle->setPicture(controle == GameModel::Uitslag::Goed ? imgGoed : imgFout);
    imgControle->setVisible(controle != GameModel::Uitslag::Geen);
    if (nuBouwen) {
        // The keys start on the first wagon of the pool.
        m_toetsen.herstel();
        fraWagens->setFocus(Qt::OtherFocusReason);
    } else if (fase == Fase::Onthouden) {
        // The pool and "Juist ?" went: the focus waits on the window, not on a toolbar
        // picture a Space would press.
        QWidget* f = focusWidget();
        if (!f || f == fraWagens || f == cmdControleer || f == cmdStarten || !f->isVisibleTo(this)
            || qobject_cast<PictureBox*>(f))
            setFocus(Qt::OtherFocusReason);
    }
    toonNamen();
    scanVolgen();
    toonRing(nuBouwen);
    if (nuJuist)
        wijsJuist();
}

void frmWagonella::wijsJuist()
{
    static_cast<JuistRing*>(juistRing)->wijs(true);
    // The box that said the train is full told what to press; otherwise it is said now.
    if (!std::exchange(m_meldingNet, false)) {
        stil();
        zeg(gezegd::treinVolJuist());
    }
    // Played by keys or one switch: the next press checks the train.
    if (m_ringZichtbaar || m_scanAan) {
        cmdControleer->setFocus(Qt::OtherFocusReason);
        toonRing(false);
    }
}

bool frmWagonella::juistWijst() const
{
    return static_cast<const JuistRing*>(juistRing)->wijst();
}

void frmWagonella::toonNamen()
{
    for (int i = 0; i < GameModel::PoolGrootte; ++i)
        imgWagen[i]->setAccessibleName(wagennamen::naam(m_model.pool(i)));
    for (int k = 0; k < GameModel::Plaatsen; ++k) {
        imgTreintjeB[k]->setAccessibleName(wagennamen::plaats(k, m_model.inPlaats(k)));
        shpTreintjeB[k]->setAccessibleName(imgTreintjeB[k]->accessibleName());
        imgTreintjeB2[k]->setAccessibleName(m_model.doel(k) == GameModel::Leeg ? tr("leeg") : wagennamen::naam(m_model.doel(k)));
        const GameModel::Uitslag uitslag = m_model.plaatsUitslag(k);
        //: Names for screen readers of the signs after the check: right or wrong.
        imgTeken[k]->setAccessibleName(uitslag == GameModel::Uitslag::Fout ? tr("fout") : tr("goed"));
    }
    imgControle->setAccessibleName(m_model.controle() == GameModel::Uitslag::Fout ? tr("fout")
                                                                                  : tr("goed"));
}

void frmWagonella::toonRing(bool zeggen)
{
    const bool tonen = m_model.fase() == GameModel::Fase::Bouwen && m_ringZichtbaar
                       && focusWidget() == fraWagens && !m_dragging;
    if (!tonen) {
        ring->hide();
        if (!m_dragging) {
            m_dragImage->hide();
            doelLicht->hide();
        }
        return;
    }
    const Toetsen::Ring r = m_toetsen.ring();
    const bool pool = r.vak == Toetsen::Vak::Pool;
    const QRect vak = pool ? QRect(fraWagens->mapTo(this, imgWagen[r.index]->pos()),
                                   imgWagen[r.index]->size())
                           : slotRect(r.index);
    const int dikte = std::max(6, m_layout.px(120));
    static_cast<Ring*>(ring)->dikte = dikte;
    // Half outside the picture: within the gap to the next one.
    ring->setGeometry(vak.adjusted(-dikte / 2, -dikte / 2, dikte / 2, dikte / 2));
    if (m_model.houdtVast()) {
        // The wagon held hangs a little above where the ring is.
        m_dragImage->setPicture(wagenBeeld(m_model.vastCode()));
        m_dragImage->resize(slotRect(0).size());
        m_dragImage->move(vak.topLeft() - QPoint(0, vak.height() / 5));
        if (!pool) {
            kleurDoelLicht();
            doelLicht->setGeometry(vak);
            doelLicht->raise();
        }
        doelLicht->setVisible(!pool);
        m_dragImage->raise();
        m_dragImage->show();
    } else {
        m_dragImage->hide();
        doelLicht->hide();
    }
    ring->raise();
    ring->show();
    if (zeggen)
        noem(pool ? wagennamen::naam(m_model.pool(r.index))
                 : wagennamen::plaats(r.index, m_model.inPlaats(r.index)));
}

bool frmWagonella::toets(QKeyEvent* event)
{
    using T = Toetsen::Toets;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    T t;
    switch (event->key()) {
    case Qt::Key_Left: t = T::Links; break;
    case Qt::Key_Right: t = T::Rechts; break;
    case Qt::Key_Up: t = T::Op; break;
    case Qt::Key_Down: t = T::Neer; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: t = T::Kies; break;
    case Qt::Key_Escape: t = T::Terug; break;
    case Qt::Key_Backtab: t = T::Vorige; break;
    case Qt::Key_Tab: t = event->modifiers() & Qt::ShiftModifier ? T::Vorige : T::Volgende; break;
    default: return false;
    }
    if (m_dragging)
        return true;
    if (t == T::Kies && event->isAutoRepeat())
        return true; // a key held down chooses once
    const Toetsen::Ring voor = m_toetsen.ring();
    const bool zichtbaar = std::exchange(m_ringZichtbaar, true);
    const Toetsen::Gevolg gevolg = m_toetsen.druk(t);
    if (gevolg != Toetsen::Gevolg::Genomen) {
        m_ringZichtbaar = zichtbaar;
        return false; // Tab past the places: the focus goes on along its chain
    }
    if (t == T::Kies && m_scan && m_scan->loopt())
        m_scan->zet(m_scanTijd); // the whole wait again after a choice
    toonRing(!zichtbaar || !(m_toetsen.ring() == voor));
    return true;
}

void frmWagonella::tik()
{
    m_dragging = false;
    m_dragImage->hide();
    doelLicht->hide();
    const bool opgetild = m_model.vastVan() >= 0;
    m_model.tik();
    if (opgetild)
        toon(); // refused: the wagon shows in its place again
}

void frmWagonella::kiesScan(bool aan, int ms)
{
    m_scanAan = aan;
    m_scanTijd = std::clamp(ms, 1000, 4000);
    const QSignalBlocker a(chkScan), b(spnScan);
    chkScan->setChecked(aan);
    spnScan->setValue(m_scanTijd / 1000.0);
    if (m_scan)
        m_scan->stop();
    scanVolgen();
}

void frmWagonella::scanVolgen()
{
    const bool lopen = m_scanAan && m_s.klok && m_model.fase() == GameModel::Fase::Bouwen;
    if (!lopen) {
        if (m_scan)
            m_scan->stop();
        return;
    }
    if (!m_scan)
        m_scan = m_s.klok->wekker([this] { scanStap(); });
    if (!m_scan->loopt())
        m_scan->zet(m_scanTijd);
    if (!std::exchange(m_ringZichtbaar, true))
        toonRing(false);
}

void frmWagonella::scanStap()
{
    if (!m_scanAan || m_model.fase() != GameModel::Fase::Bouwen)
        return;
    m_scan->zet(m_scanTijd);
    if (m_model.gepauzeerd() || m_dragging)
        return; // a box or panel over the game: the ring waits
    m_ringZichtbaar = true;
    const Toetsen::Ring r = m_toetsen.ring();
    const bool laatste = r.vak == Toetsen::Vak::Plaatsen && r.index + 1 >= m_model.wagens();
    if (focusWidget() != fraWagens) {
        m_toetsen.zetRing({Toetsen::Vak::Pool, 0});
        fraWagens->setFocus(Qt::OtherFocusReason);
    } else if (laatste && m_model.juistZichtbaar() && !m_model.houdtVast()) {
        // After the places, "Juist ?" once the train is full.
        cmdControleer->setFocus(Qt::OtherFocusReason);
        toonRing(false);
        noem(cmdControleer->text());
        return;
    } else {
        m_toetsen.volgendeScan();
    }
    toonRing(true);
}

QImage frmWagonella::wagenBeeld(int code) const
{
    if (code < 0 || code >= GameModel::PoolGrootte)
        return {};
    return m_s.beeld(QStringLiteral("wagen%1.gif").arg(code + 1));
}

void frmWagonella::toonOefening()
{
    const QImage loc = m_s.beeld(QStringLiteral("trein%1.gif").arg(m_model.locomotief()));
    imgTreintje0->setPicture(loc);
    imgTreintje2_0->setPicture(loc);
    fraAntwoord->setBackColor(twips::color(0x00E0E0E0));
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        imgTreintjeB2[k]->setPicture(wagenBeeld(m_model.doel(k)));
    VulWagens();
    m_meldingNet = false;
    stil(); // a new train: what was said of the last one goes
    const int wagens = m_model.wagens();
    if (m_model.meeGroeien() && wagens < std::exchange(m_vorigeWagens, wagens))
        zeg(gezegd::wagenMinder());
    zeg(lblOpgave1->text());
}

void frmWagonella::VulWagens()
{
    for (int i = 0; i < GameModel::PoolGrootte; ++i) {
        imgWagen[i]->setPicture(wagenBeeld(m_model.pool(i)));
        imgWagen[i]->Tag = QString::number(m_model.pool(i));
    }
}

void frmWagonella::Form_Click()
{
    emit closeHelpRequested();
}

void frmWagonella::img01_Click()
{
    emit closeHelpRequested();
}

void frmWagonella::mousePressEvent(QMouseEvent* event)
{
    Form_Click();
    event->accept();
}

void frmWagonella::wijsStarten()
{
    // A gentle pulse of its yellow, until it is pressed: steps on the game's clock at the rate
    // the eye needs, each repainting the button alone.
    if (!m_s.klok || startWijst())
        return;
    if (!m_startPuls)
        m_startPuls = m_s.klok->wekker([this] { pulsStap(); });
    m_pulsBegin = m_s.klok->nu();
    m_startPuls->zet(PulsStap);
}

void frmWagonella::pulsStap()
{
    const qint64 t = (m_s.klok->nu() - m_pulsBegin) % PulsDuur;
    cmdStarten->setPuls(1.0 - std::abs(1.0 - 2.0 * double(t) / PulsDuur));
    m_startPuls->zet(PulsStap);
}

bool frmWagonella::startWijst() const
{
    return m_startPuls && m_startPuls->loopt();
}

void frmWagonella::cmdStarten_Click()
{
    if (m_startPuls)
        m_startPuls->stop();
    cmdStarten->setPuls(0);
    if (!m_model.start())
        return;
    txtAnimGif = AnimPlayer::treintjePad(m_s.paths);
    m_animPlayer->start(txtAnimGif);
}

void frmWagonella::tmrTijd_Timer()
{
    m_model.tijdOm();
}

void frmWagonella::imgWagen_MouseDown(int i)
{
    m_model.pakOp(i);
}

void frmWagonella::imgTreintjeB_DragDrop(int j)
{
    m_model.zet(j);
}

void frmWagonella::toonMelding(int wagens)
{
    stil();
    zeg(gezegd::treinVol());
    {
        const GameModel::Dekking dekking = m_model.bedek();
        m_s.dialogs.messageBox(Controle::meldingTekst(wagens), Dialogs::Information,
                               //: Title of the message box when every place is filled; read aloud before its text.
                               tr("HET TREINTJE IS AF."));
    }
    stil();
    m_meldingNet = true;
    m_model.meldingGezien();
}

void frmWagonella::toonNietBewaard()
{
    const GameModel::Dekking dekking = m_model.bedek();
    m_s.dialogs.messageBox(
        //: Message box when the score table cannot be written; not read aloud.
        tr("Je punten kunnen op deze computer niet bewaard worden.\n"
           "Geen zorgen: je kan gewoon verder spelen!"),
        Dialogs::Information);
}

QRect frmWagonella::slotRect(int j) const
{
    return imgTreintjeB[j]->geometry();
}

bool frmWagonella::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched->property("werkbalk").toBool()) {
        const Qt::FocusReason reden = static_cast<QFocusEvent*>(event)->reason();
        // Said when it keeps the focus: a button that hides passes it on, and the game then
        // takes it back from the toolbar.
        auto* knop = static_cast<QWidget*>(watched);
        if (reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason)
            QTimer::singleShot(0, knop, [this, knop] {
                if (knop->hasFocus())
                    noem(knop->accessibleName());
            });
    }
    if (watched == imgHelp && event->type() == QEvent::MouseButtonDblClick) {
        // The second click of a double click opens no second help window.
        m_helpDubbel = true;
        return false;
    }
    if (watched == fraWagens) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return toets(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const auto reden = static_cast<QFocusEvent*>(event)->reason();
            if (reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason)
                m_ringZichtbaar = true;
            toonRing(event->type() == QEvent::FocusIn && m_ringZichtbaar);
            break;
        }
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    const QVariant pool = watched->property("poolIndex");
    const QVariant plaats = watched->property("plaatsIndex");
    if (!pool.isValid() && !plaats.isValid())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* source = static_cast<QWidget*>(watched);
        const QPointF at = me->position();
        m_drukPunt = me->globalPosition().toPoint();
        m_bewogen = false;
        m_aanraken = me->source() != Qt::MouseEventNotSynthesized
                     || (me->device() && me->device()->type() == QInputDevice::DeviceType::TouchScreen);
        if (!m_scanAan)
            m_ringZichtbaar = false; // the mouse plays: no ring until a key is pressed
        m_toetsen.herstel();
        m_model.laatVallen(); // one chosen by the keys
        if (pool.isValid())
            imgWagen_MouseDown(pool.toInt());
        else
            m_model.tilOp(plaats.toInt());
        if (!m_model.houdtVast())
            return QWidget::eventFilter(watched, event);
        const int code = m_model.vastCode();
        const int van = m_model.vastVan();
        if (van >= 0) { // lifted: its place shows empty until the drop
            imgTreintjeB[van]->setPicture({});
            shpTreintjeB[van]->show();
        }
        // The wagon stays under the finger where it was taken.
        const QSize from = source->size();
        const QSize to = slotRect(0).size();
        startDrag(code,
                  QPoint(int(at.x() * to.width() / std::max(1, from.width())),
                         int(at.y() * to.height() / std::max(1, from.height()))),
                  me->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            return QWidget::eventFilter(watched, event);
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if ((at - m_drukPunt).manhattanLength() >= QApplication::startDragDistance())
            m_bewogen = true;
        showDragImage(at);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragging)
            return QWidget::eventFilter(watched, event);
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!m_bewogen && (at - m_drukPunt).manhattanLength() < QApplication::startDragDistance())
            tik();
        else
            endDrag(at);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmWagonella::startDrag(int code, const QPoint& grab, const QPoint& globalPos)
{
    m_dragging = true;
    m_dragImage->setPicture(wagenBeeld(code));
    m_dragImage->resize(slotRect(0).size());
    m_grab = grab;
    ring->hide();
    kleurDoelLicht();
    showDragImage(globalPos);
}

void frmWagonella::kleurDoelLicht()
{
    const int border = std::max(2, m_layout.px(60));
    doelLicht->setStyleSheet(QStringLiteral("#doelLicht { background-color: rgba(255, 210, 0, 90);"
                                            " border: %1px solid #FF9F00; border-radius: %2px; }")
                                 .arg(border)
                                 .arg(border * 2));
}

std::array<QRect, GameModel::Plaatsen> frmWagonella::plaatsRects() const
{
    std::array<QRect, GameModel::Plaatsen> plaatsen;
    for (int k = 0; k < GameModel::Plaatsen; ++k)
        plaatsen[k] = imgTreintjeB[k]->isVisibleTo(this) ? slotRect(k) : QRect();
    return plaatsen;
}

int frmWagonella::landingsPlaats() const
{
    return m_model.landingsPlaats(m_dragImage->geometry(), plaatsRects());
}

void frmWagonella::showDragImage(const QPoint& globalPos)
{
    m_dragImage->move(mapFromGlobal(globalPos) - m_grab);
    const int j = landingsPlaats();
    if (j >= 0) {
        doelLicht->setGeometry(slotRect(j));
        doelLicht->raise();
    }
    doelLicht->setVisible(j >= 0);
    m_dragImage->raise();
    m_dragImage->show();
}

void frmWagonella::endDrag(const QPoint& globalPos)
{
    m_dragging = false;
    showDragImage(globalPos);
    m_dragImage->hide();
    doelLicht->hide();
    // The wagon lands where it is seen: on the place its picture covers most.
    const GameModel::Landing landing = m_model.waarHeen(
        m_dragImage->geometry(), plaatsRects(),
        fraWagens->isVisibleTo(this) ? fraWagens->geometry() : QRect());
    const bool opgetild = m_model.vastVan() >= 0;
    m_model.laatLos(landing);
    if (opgetild)
        toon(); // a wagon dropped nowhere goes back to its place

}

void frmWagonella::toonAftellen()
{
    const bool onthouden = m_model.fase() == GameModel::Fase::Onthouden;
    aftellen->setRest(m_model.restTijd(), GameModel::OnthoudTijd);
    aftellen->setVisible(onthouden);
    if (onthouden && !m_aftelTimer.isActive())
        m_aftelTimer.start();
    else if (!onthouden)
        m_aftelTimer.stop();
}

void frmWagonella::cmdControleer_Click()
{
    m_model.controleer();
}

void frmWagonella::toonUitslag(bool goed, int juist)
{
    Dialogs::Result uitslag;
    uitslag.text = goed ? Controle::goedTekst() : Controle::foutTekst(juist);
    //: Title of the message after a right train (and the next, after a wrong one); read
    //: aloud.
    uitslag.title = goed ? tr("PRIMA !") : tr("OEPS !");
    uitslag.flags = goed ? Dialogs::Information : Dialogs::Warning;
    uitslag.picture = goed ? imgGoedGroot : imgFoutGroot;
    uitslag.pictureName = goed ? tr("goed") : tr("fout");
    uitslag.font = lblOpgave1->font();
    // The counters stay in sight beside the box, and the sign of the check.
    QRect tellers;
    for (QWidget* w : std::initializer_list<QWidget*>{lbl1, lblScore, lbl2, lblAantalOef, imgControle})
        tellers |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    uitslag.inZicht = tellers;
    const bool nogEens = !goed && m_model.nogEensMogelijk();
    if (nogEens) {
        //: Second button of the result box after a wrong train, beside OK, with a round arrow:
        //: the same train is shown again. Short (about 10 characters); & marks the access key.
        uitslag.opnieuw = tr("&nog eens");
        uitslag.opnieuwBeeld = imgOpnieuw;
    }
    zeg(gezegd::uitslag(goed, juist, nogEens));
    int antwoord = Dialogs::AnswerOk;
    {
        const GameModel::Dekking dekking = m_model.bedek();
        antwoord = m_s.dialogs.resultBox(uitslag);
    }
    stil();
    if (antwoord == Dialogs::AnswerRetry)
        m_model.nogEens();
    else
        m_model.uitslagGezien();
}

void frmWagonella::toonFeest()
{
    stil();
    zeg(m_model.meeGroeien() ? gezegd::wagenErbij() : gezegd::keerJuist(groei::FeestNa));
    // The train just made right drives off: the locomotive and its wagons as they stand.
    const int wagens = std::max(1, m_model.wagens());
    const QRect trein = imgTreintje0->geometry().united(imgTreintjeB[wagens - 1]->geometry());
    QPixmap beeld(trein.size() * devicePixelRatioF());
    beeld.setDevicePixelRatio(devicePixelRatioF());
    beeld.fill(Qt::transparent);
    {
        QPainter p(&beeld);
        const auto teken = [&](PictureBox* box, const QImage& image) {
            const QRect r = box->geometry().translated(-trein.topLeft());
            p.drawImage(r, image);
        };
        teken(imgTreintje0, m_s.beeld(QStringLiteral("trein%1.gif").arg(m_model.locomotief())));
        for (int k = 0; k < wagens; ++k)
            teken(imgTreintjeB[k], wagenBeeld(m_model.doel(k)));
    }
    // Across the middle of the window, over the pool's ground.
    feest->speel(beeld, (height() - trein.height()) / 2);
}

void frmWagonella::imgInstellen_Click()
{
    for (FrameBox* frame : {fraInstellen2, fraInstellen3, fraVoorlezen, fraTaal, fraScan}) {
        frame->show();
        frame->raise();
    }
}

void frmWagonella::cmdInstellen_Click()
{
    for (FrameBox* frame : {fraInstellen2, fraInstellen3, fraVoorlezen, fraTaal, fraScan})
        frame->hide();
    stil();
    m_model.sluitInstellingen();
}

void frmWagonella::tmrTitel_Timer()
{
    if (!Titel.isEmpty())
        Titel = Titel.mid(1) + Titel.at(0);
    setWindowTitle(Titel);
}

void frmWagonella::tmrAnimGif_Timer()
{
    m_animPlayer->tmrAnimGif_Timer();
}

void frmWagonella::imgInfo_Click()
{
    // The game waits under the about screen until it is shown again.
    if (!m_infoDekking)
        m_infoDekking.emplace(m_model.bedek());
    emit aboutRequested();
    hide();
}

void frmWagonella::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_infoDekking.reset();
}

void frmWagonella::imgMuziek_Click()
{
    emit musicToggleRequested();
}

void frmWagonella::imgMuziek2_Click()
{
    // The game waits while the chooser stands over it.
    if (!m_muziekDekking)
        m_muziekDekking.emplace(m_model.bedek());
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
}

void frmWagonella::optMuziek_Click(int index)
{
    optMuziek[index]->setChecked(true);
    emit musicChoiceChanged(m_tunes[index]);
}

void frmWagonella::cmdMuziekKeuze_Click()
{
    m_muziekDekking.reset();
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    emit musicChosen();
}

void frmWagonella::imgHelp_Click()
{
    if (std::exchange(m_helpDubbel, false))
        return;
    emit helpRequested();
}

void frmWagonella::imgSluiten_Click()
{
    enum { Ja, Nee, VerderSpelen };
    if (m_vraagOpen || m_sluiten)
        return;
    stil();
    zeg(gezegd::stoppen());
    int answer = VerderSpelen;
    {
        // A stray click must not end the game: the default answer goes back to it.
        const GameModel::Dekking dekking = m_model.bedek();
        m_vraagOpen = true;
        answer = m_s.dialogs.question(
            //: The quit question and its title, then its three buttons (& marks the access key).
            tr("Wil je de 10 hoogste scores zien ?"), tr("EINDE VAN 'WAGONELLA'."),
                                      {tr("&Ja"), tr("&Nee"), tr("&Verder spelen")},
                                      VerderSpelen, Dialogs::Information, gezegd::stopKnoppen(),
                                      // What each does: the best players, the door out, the train.
                                      {QImage(QStringLiteral(":/icon_top.png")),
                                       QImage(QStringLiteral(":/icon_sluiten.png")),
                                       m_s.beeld(QStringLiteral("trein%1.gif").arg(std::max(1, m_model.locomotief())))});
        m_vraagOpen = false;
    }
    stil();
    if (answer != Ja && answer != Nee)
        return;
    emit quitRequested(answer == Ja);
    emit closeHelpRequested();
    m_sluiten = true;
    close();
}

void frmWagonella::closeEvent(QCloseEvent* event)
{
    // The answered question closes it; a logout ends the game without asking.
    if (m_sluiten || qApp->isSavingSession()) {
        QWidget::closeEvent(event);
        return;
    }
    // Closed from outside: asked as the door asks, once the close has returned.
    event->ignore();
    QMetaObject::invokeMethod(this, &frmWagonella::imgSluiten_Click, Qt::QueuedConnection);
}

void frmWagonella::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout.fitTo(size());
    fitCounters();
    fitIndicators();
}

void frmWagonella::fitIndicators()
{
    // The round and square marks of the options grow with their text.
    QList<QAbstractButton*> options{opt1, opt2, opt3, chkGeluid, chkVoorlezen};
    for (QRadioButton* o : optMuziek)
        options.append(o);
    for (QAbstractButton* o : options) {
        const int side = std::max(13, o->font().pixelSize() * 2 / 3);
        o->setStyleSheet(QStringLiteral("::indicator { width: %1px; height: %1px; }").arg(side));
    }
}

void frmWagonella::fitCounters()
{
    // Three digits fit at the counters' own size; longer numbers take a smaller font.
    for (QLabel* counter : {lblScore, lblAantalOef}) {
        QFont font = twips::font(QStringLiteral("Arial"), 27.75, true, false, m_layout.scale());
        const int width = QFontMetrics(font).horizontalAdvance(counter->text());
        if (width > counter->width())
            font.setPixelSize(std::max(1, font.pixelSize() * counter->width() / width));
        counter->setFont(font);
    }
}

#include "moc_frmWagonella.cpp"
