// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frmEinde.h"

#include "shell/PictureBox.h"
#include "shell/Program.h"
#include "shell/Controls.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>


frmEinde::frmEinde(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_program(program), m_achtergrond(QStringLiteral(":/einde_achtergrond.gif"))
{
    setObjectName("frmEinde");
    setWindowTitle(QStringLiteral("  WAGONELLA"));
    resize(m_layout.px(DesignWidth), m_layout.px(DesignHeight));

    imgEinde = new PictureBox(this);
    imgEinde->setStretch(true);
    m_layout.place(imgEinde, 1920, -120, 8535, 7155);

    Label2 = plainLabel(this, QString(), 0x00C00000);
    Label2->setText(QStringLiteral("Bedankt,"));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_layout.setFont(Label2, QStringLiteral("Arial"), 20.25, true);
    m_layout.place(Label2, 5400, 5760, 1815, 495);

    lblNaam = plainLabel(this, QString(), 0x000000C0);
    lblNaam->setText(QStringLiteral("vriendje"));
    lblNaam->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layout.setFont(lblNaam, QStringLiteral("Arial"), 20.25, true);
    m_layout.placeAutoSize(lblNaam, 7320, 5760);

    Label1 = plainLabel(this, QString(), 0x00C00000);
    Label1->setText(afscheidRegels());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_layout.setFont(Label1, QStringLiteral("Arial"), 15.75, true);
    m_layout.place(Label1, 3960, 6360, 4815, 1455);

    Timer1.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Form_Load();
    Timer1.start();
}

QString frmEinde::afscheidTekst()
{
    return QStringLiteral("Vond je het de moeite waard ?") + QString(18, ' ') +
           QStringLiteral("Fijn zo !") + QString(16, ' ') +
           QStringLiteral("Bedankt voor je moeite en ...") + QString(10, ' ') +
           QStringLiteral("tot een volgende keer !");
}

QString frmEinde::afscheidRegels()
{
    // The runs of spaces were meant to fill each line of the wrapping label; the breaks
    // they stand for are made explicit, so the phrases keep their lines in every font.
    return afscheidTekst().split(QRegularExpression(QStringLiteral(" {2,}"))).join('\n');
}

void frmEinde::Form_Load()
{
    lblNaam->setText(m_program.Naam.isEmpty() ? QStringLiteral("vriendje") : m_program.Naam);
    lblNaam->adjustSize();
    imgEinde->setPicture(m_program.beeld(QStringLiteral("stoomloc.gif")));
}

void frmEinde::Timer1_Timer()
{
    Timer1.stop();
    m_program.end();
}

void frmEinde::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), twips::color(0x00E0E0E0));
    if (!m_achtergrond.isNull()) {
        const QSize size(qRound(m_achtergrond.width() * m_layout.scale()),
                         qRound(m_achtergrond.height() * m_layout.scale()));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), size), m_achtergrond);
    }
}

void frmEinde::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout.fitTo(size());
}
