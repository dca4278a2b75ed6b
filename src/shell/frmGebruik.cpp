// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frmGebruik.h"

#include "shell/Cp1252.h"
#include "shell/PictureBox.h"
#include "shell/Controls.h"
#include "shell/Taal.h"

#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QLabel* label(QWidget* parent, const QString& text, quint32 bgr, double points,
              TwipsLayout& layout, bool underline = false)
{
    QLabel* l = plainLabel(parent, text, bgr);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout.setFont(l, QStringLiteral("Arial"), points, true, underline);
    return l;
}
}

frmGebruik::frmGebruik(AboutSettings settings, OpenUrl openUrl, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_openUrl(std::move(openUrl)), m_settings(std::move(settings))
{
    setObjectName("frmGebruik");
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the about window; keep the three leading spaces.
    setWindowTitle(tr("   DUKAVO - Uw partner in educatieve software"));
    setBackColor(this, 0x00E0E0E0);
    m_layout.setContent(this, QRect(240, 120, 11775, 8055)); // the controls, with a margin
    resize(m_layout.px(DesignWidth), m_layout.px(DesignHeight));

    imgDukavo = new PictureBox(this);
    imgDukavo->setStretch(true);
    imgDukavo->setPicture(QImage(QStringLiteral(":/logo.gif")));
    m_layout.place(imgDukavo, 360, 240, 3240, 2220);

    //: Label before the maker's address (73 px); keep the space at the end.
    lblEmail = label(this, tr("E-mail : "), 0x00FF0000, 12, m_layout);
    m_layout.place(lblEmail, 3840, 240, 1095, 375);
    lblMail = label(this, m_settings.email, 0x00FF0000, 12, m_layout);
    m_layout.place(lblMail, 5760, 240, 3255, 375);
    //: Label before the maker's website (97 px); keep the space at the end.
    lblWebsite = label(this, tr("Website : "), 0x00FF0000, 12, m_layout);
    m_layout.place(lblWebsite, 3840, 1680, 1455, 375);
    lblURL = label(this, m_settings.shownWebsite(), 0x00FF0000, 12, m_layout);
    m_layout.place(lblURL, 5760, 1680, 2655, 375);
    for (QLabel* link : {lblMail, lblURL}) {
        link->adjustSize(); // a long address stays readable
        link->installEventFilter(this);
    }
    //: Heading above the terms of use (297 px). Use the name the terms' own first line uses.
    lblGebruik = label(this, tr("GEBRUIKSOVEREENKOMST"), 0x000000FF, 14.25, m_layout,
                       true);
    m_layout.place(lblGebruik, 360, 2760, 4455, 495);

    Text2 = new QPlainTextEdit(this);
    Text2->setReadOnly(true);
    Text2->setPlainText(overeenkomst());
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; color: black; }")
                             .arg(twips::color(0x00C0FFFF).name()));
    m_layout.setFont(Text2, QStringLiteral("Arial"), 9.75);
    m_layout.place(Text2, 360, 3360, 11535, 3735);

    //: The about window's only button (225 px, one line); & marks the access key.
    cmdSluit = new QPushButton(tr("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    m_layout.setFont(cmdSluit, QStringLiteral("Arial"), 9.75, true);
    m_layout.place(cmdSluit, 4680, 7440, 3375, 615);
    // Too long for one line at its size: the caption wraps, as the button is two lines high.
    cmdSluit->setText(wrapCaption(cmdSluit->text(), cmdSluit->font(), cmdSluit->width() - 8));
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    Form_Load();
}

QString frmGebruik::overeenkomst()
{
    QFile file(taal::bestand(QStringLiteral(":/gebruiksovereenkomst.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = cp1252::decode(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void frmGebruik::Form_Load()
{
    QCursor hand(Qt::PointingHandCursor);
    const QPixmap handPicture(QStringLiteral(":/hand.png"));
    if (!handPicture.isNull())
        hand = QCursor(handPicture, 13, 5);
    lblMail->setCursor(hand);
    lblURL->setCursor(hand);
}

void frmGebruik::lblMail_Click()
{
    m_openUrl(m_settings.mailUrl());
}

void frmGebruik::lblURL_Click()
{
    const QUrl url = m_settings.websiteUrl();
    if (!url.isEmpty())
        m_openUrl(url);
}

void frmGebruik::cmdSluit_Click()
{
    emit backToGame();
    close();
}

void frmGebruik::keyPressEvent(QKeyEvent* event)
{
    // Escape goes back to the game, as the button below does.
    if (event->key() == Qt::Key_Escape) {
        cmdSluit_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmGebruik::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblMail)
            lblMail_Click();
        else if (watched == lblURL)
            lblURL_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmGebruik::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout.fitTo(size());
}

#include "moc_frmGebruik.cpp"
