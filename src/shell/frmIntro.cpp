// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frmIntro.h"
#include "shell/SpelerNaam.h"

#include "shell/BuildInfo.h"
#include "shell/Dialogs.h"
#include "shell/FrameBox.h"
#include "shell/Groei.h"
#include "shell/PictureBox.h"
#include "shell/PictureCache.h"
#include "shell/Controls.h"
#include "shell/Gezegd.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>


frmIntro::frmIntro(Dialogs& dialogs, double scale, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_dialogs(dialogs)
{
    setObjectName("frmIntro");
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(this, 0x00E0E0E0);
    m_layout.setScale(scale);
    setFixedSize(m_layout.px(6765), m_layout.px(5385));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FrameIntro = new FrameBox(this);
    FrameIntro->setBackColor(twips::color(0x00E0E0E0));
    FrameIntro->setBorder(true);
    m_layout.place(FrameIntro, 240, 120, 6240, 5010);

    imgLogo = new PictureBox(FrameIntro);
    imgLogo->setStretch(true);
    m_layout.place(imgLogo, 120, 240, 3255, 2175);

    Label1 = plainLabel(FrameIntro, QStringLiteral("Wagonella "), 0x000000FF);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layout.setFont(Label1, QStringLiteral("Arial"), 32.25, true);
    m_layout.place(Label1, 3600, 240, 2490, 1365);
    //: Splash window; %1 is the version number.
    lblVersion = plainLabel(FrameIntro, tr("Versie %1").arg(buildinfo::versie()), 0x00FF0000);
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layout.setFont(lblVersion, QStringLiteral("Arial"), 12, true);
    lblVersion->resize(0, 0); // sized to its text in finishContent(), not by showing

    lblIntro3 = plainLabel(FrameIntro,
                      //: Splash window hint, at most three lines of 337 px. "INFO DUKAVO" is the tooltip
                      //: of the info picture of the game window.
                      tr("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO "
                         "DUKAVO\" VOOR MEER UITLEG."),
                      0x00FF0000);
    lblIntro3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblIntro3->setWordWrap(true);
    m_layout.setFont(lblIntro3, QStringLiteral("Arial"), 9.75, true);
    m_layout.place(lblIntro3, 600, 3480, 5055, 615);

    //: Splash window, one line of 281 px.
    lblDank = plainLabel(FrameIntro, tr("Met dank aan : All Internet Community - ..."),
                    0x000000FF);
    m_layout.setFont(lblDank, QStringLiteral("Arial"), 9.75, true);
    m_layout.place(lblDank, 1080, 4200, 4215, 375);

    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    Timer1.start();
}

void frmIntro::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The logo is read and the text measured once the window is on the screen, just before
    // it is first painted: the first picture read looks at the image plugins and the first
    // measurement sets up the fonts, which would otherwise hold the window back.
    if (m_contentFinished)
        return;
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    else
        finishContent();
}

bool frmIntro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        finishContent();
    }
    return QWidget::eventFilter(watched, event);
}

void frmIntro::finishContent()
{
    if (m_contentFinished)
        return;
    m_contentFinished = true;
    // The PNG copy of the logo, read with Qt's own decoder: no image plugin loads.
    imgLogo->setPicture(readPng(QStringLiteral(":/logo.png")));
    m_layout.placeAutoSize(lblVersion, 4200, 2040);
    // At its design size the title is wider than its box: the layout draws it just small
    // enough to fit, its closing space too, as the label centres the whole text.
}

QString frmIntro::naamVraag()
{
    //: The name question's prompt, also read aloud. 'HELP' is the name box's own help
    //: button ("Help" of RealDialogs), which opens the help. Keep the line breaks.
    return tr("Vul even je naam in. (maximum 15 tekens a.u.b.)\n\n"
              "Gebruik in dit scherm even de knop 'HELP'\n"
              "voor iets meer uitleg bij dit programma.")
        .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void frmIntro::Timer1_Timer()
{
    Timer1.stop();
    emit startMusicRequested();
    emit gameRequested();
    const QStringList known = m_knownNames ? m_knownNames() : QStringList();
    Dialogs::NaamVraag vraag;
    vraag.prompt = naamVraag();
    //: Title of the name question.
    vraag.title = tr("JE NAAM IS ...");
    vraag.namen = known;
    // Each known child's picture, read once for the question and the grid.
    QVector<int> beelden;
    if (m_beelden.standen && m_beelden.beeld)
        for (const QString& k : known)
            beelden << m_beelden.standen->beeld(k);
    vraag.kinderen = kinderen(known, beelden);
    vraag.help = [this] { emit helpRequested(); };
    vraag.maxTekens = SpelerNaam::MaxTekens;
    emit naamGevraagd(!vraag.kinderen.isEmpty());
    QString antwoord = m_dialogs.naamVraag(vraag);
    if (antwoord.trimmed().isEmpty()) {
        // A child that plays without a name plays without its own trains and picture: told
        // so once, it may still tap its picture or type; empty again, it plays as it chose.
        emit zonderNaam();
        antwoord = m_dialogs.naamVraag(vraag);
    }
    QString naam = SpelerNaam::schoon(SpelerNaam::kort(antwoord));
    for (const QString& k : known)
        if (SpelerNaam::zelfdeKind(k, naam))
            naam = k;
    kiesEigenBeeld(naam, known, beelden);
    emit nameAnswered(naam);
    close();
}

QVector<Dialogs::Kind> frmIntro::kinderen(const QStringList& namen, const QVector<int>& beelden) const
{
    QVector<Dialogs::Kind> kinderen;
    for (int i = 0; i < beelden.size(); ++i)
        if (beelden[i] >= 0)
            kinderen.push_back({namen[i], m_beelden.beeld(beelden[i])});
        else if (!SpelerNaam::zelfdeKind(namen[i], SpelerNaam::schoon(QString())))
            kinderen.push_back({namen[i], QImage()}); // closed the grid once: may choose now
    std::sort(kinderen.begin(), kinderen.end(), [](const Dialogs::Kind& a, const Dialogs::Kind& b) {
        return QString::localeAwareCompare(a.naam, b.naam) < 0;
    });
    return kinderen;
}

void frmIntro::kiesEigenBeeld(const QString& naam, const QStringList& namen, const QVector<int>& beelden)
{
    if (!m_beelden.standen || !m_beelden.beeld
        || SpelerNaam::zelfdeKind(naam, SpelerNaam::schoon(QString()))) // the nameless child is many
        return;
    const int eigen = int(namen.indexOf(naam)); // a known child's name is as the history has it
    const int beeld = eigen >= 0 ? beelden.value(eigen, -1) : m_beelden.standen->beeld(naam);
    const QStringList eigenaars = m_beelden.standen->eigenaars();
    // A picture chosen by another child first (on another computer at the same moment) is
    // not this child's: it chooses again.
    if (beeld >= 0 && SpelerNaam::zelfdeKind(eigenaars.value(beeld), naam))
        return;
    Dialogs::BeeldKeuze keuze;
    //: The picture grid offered once to a child new to the game: it chooses its own picture,
    //: which stands beside its name from then on.
    keuze.text = tr("Kies je eigen plaatje.");
    //: Title of the picture grid.
    keuze.title = tr("JOUW PLAATJE");
    keuze.namen = m_beelden.namen;
    // Another child's picture is shown pale, while there are pictures left: chosen here or on
    // another computer of the class, with or without a train checked yet.
    keuze.vrij = QVector<bool>(groei::Beelden, true);
    keuze.bezet = QStringList(groei::Beelden, QString());
    for (int b = 0; b < groei::Beelden; ++b)
        if (!eigenaars.value(b).isEmpty()) { // not the child's own: it has none
            keuze.vrij[b] = false;
            keuze.bezet[b] = gezegd::plaatjeVan(eigenaars[b]);
        }
    if (!keuze.vrij.contains(true)) {
        keuze.vrij.clear();
        keuze.bezet.clear();
    }
    for (int i = 0; i < groei::Beelden; ++i)
        keuze.beelden << m_beelden.beeld(i);
    emit beeldGevraagd();
    const int gekozen = m_dialogs.kiesBeeld(keuze);
    if (gekozen >= 0)
        m_beelden.standen->bewaarBeeld(naam, gekozen);
}

#include "moc_frmIntro.cpp"
