// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/frmHelp.h"

#include "help/HelpDrawing.h"
#include "help/HelpText.h"
#include "shell/Log.h"
#include "shell/Taal.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>


const char* const frmHelp::OntbrekendeTekst =
    QT_TRANSLATE_NOOP("frmHelp", "De helptekst is niet gevonden.");

HelpSurface::HelpSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double HelpSurface::ratio() const
{
    return width() > 0 && !m_picture.isNull() ? double(m_picture.width()) / width() : 1.0;
}

void HelpSurface::setPicture(const QImage& picture, const QRegion& changed)
{
    if (m_picture.size() != picture.size() || m_picture.format() != picture.format()) {
        m_picture = picture.copy(); // its own pixels: the next tick writes into `picture` again
        update();
        return;
    }
    QPainter p(&m_picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const double k = ratio();
    QRegion seen;
    for (const QRect& r : changed) {
        p.drawImage(r.topLeft(), picture, r);
        seen += QRectF(r.x() / k, r.y() / k, r.width() / k, r.height() / k).toAlignedRect();
    }
    update(seen);
}

void HelpSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The picture has ratio() pixels to each of the widget's: one to one on the screen.
    const double k = ratio();
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
        if (!QRectF(m_picture.rect()).contains(source))
            p.fillRect(r, Qt::black);
        p.drawImage(QRectF(r), m_picture, source);
    }
}

frmHelp::frmHelp(const AppPaths& paths, double scale, QWidget* parent)
    // An ordinary window, not a tool window: those stay above the program's other windows,
    // and the game must come in front again when the child clicks it.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_paths(paths)
{
    m_layout.setScale(scale);
    //: Title of the help window; keep the spaces.
    setWindowTitle(tr("   UITLEG  BIJ    WAGONELLA"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, twips::color(0x00E0E0E0));
    setPalette(pal);
    setFixedSize(m_layout.px(DesignWidth), m_layout.px(DesignHeight));

    picEinde = new HelpSurface(this);
    m_layout.place(picEinde, 0, 0, DesignWidth, SurfaceHeight);
    m_layout.setFont(picEinde, "Arial", 11.25, true);

    //: Button of the help window (81 px).
    cmdEinde = new QPushButton(tr("Sluiten"), this);
    m_layout.place(cmdEinde, 3720, 4320, 1215, 495);
    m_layout.setFont(cmdEinde, "Arial", 15.75);
    cmdEinde->setStyleSheet("QPushButton { background-color: #00ffff; color: black;"
                            " border: 1px solid #5a5a5a; border-radius: 2px; }"
                            "QPushButton:pressed { background-color: #00c8c8; }");
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    // The work buffer's font, in the window's own pixels; its size 12 is also the line pitch's
    // base. The buffers have m_schaal pixels to each, so the text stays sharp at any size.
    m_font = twips::font("Arial", 12, true, false, 1.0);
    m_schaal = scale * devicePixelRatioF();
    m_drukker = std::make_unique<help::RegelDrukker>(m_font, m_schaal);
    connect(&tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
    Form_Load();
}

frmHelp::~frmHelp() = default;

void frmHelp::Form_Load()
{
    move(m_layout.px(3000), m_layout.px(2400));

    // The buffers keep their pixels between set-ups: the same gradient is not drawn again.
    const QSize size(int(std::lround(DesignWidth / double(twips::perPixel) * m_schaal)),
                     int(std::lround(SurfaceHeight / double(twips::perPixel) * m_schaal)));
    const bool nieuw = picBuffer.size() != size;
    if (nieuw)
        picBuffer = QImage(size, QImage::Format_RGB32);
    picBuffer.fill(Qt::black);
    m_drukker->alles();

    leesTekst();
    AantalRegels = qint16(Regels.size());

    Verschuiving = int(std::lround(picBuffer.height() / m_schaal));

    if (nieuw || picBackBuffer.size() != size) {
        picBackBuffer = QImage(size, QImage::Format_RGB32);
        picBackBuffer.fill(twips::color(0x00C0C0C0));
        help::TekenVerloop(picBackBuffer, twips::perPixel / m_schaal);
    }

    tmrVeld.setInterval(100);
    tmrVeld.start();
    cmdEinde->hide();
}

void frmHelp::leesTekst()
{
    const QString path = taal::bestand(m_paths.data("Help.txt"));
    const QFileInfo info(path);
    const Stempel stempel{info.exists(), info.size(), info.lastModified()};
    if (m_gelezen && *m_gelezen == stempel)
        return; // a restart: the file is as it was read
    m_gelezen = stempel;
    m_drukker->wis();
    const std::optional<QStringList> regels = help::leesHelpTekst(path);
    if (regels && !help::isLeeg(*regels)) {
        Regels = *regels;
    } else {
        qCWarning(lcWagonella, "Help text %s is missing, unreadable or empty", qPrintable(path));
        Regels = QStringList{tr(OntbrekendeTekst)};
    }
}

void frmHelp::tmrVeld_Timer()
{
    // The block copy of the gradient and the printing, where lines were or are.
    const QRegion changed = m_drukker->print(picBuffer, picBackBuffer, Regels, AantalRegels,
                                             Verschuiving, [this] { herstart(); });
    picEinde->setPicture(picBuffer, changed);
    --Verschuiving;
}

void frmHelp::herstart()
{
    tmrVeld.stop();
    Form_Load();
    cmdEinde->show();
}

void frmHelp::cmdEinde_Click()
{
    tmrVeld.stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    tmrVeld.stop();
    QWidget::closeEvent(event);
}

#include "moc_frmHelp.cpp"
