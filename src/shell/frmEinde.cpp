// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/frmEinde.h"

#include "shell/Gezegd.h"
#include "shell/SpelerNaam.h"

#include "shell/PictureBox.h"
#include "shell/Controls.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <climits>


frmEinde::frmEinde(QString naam, QImage stoomloc, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_naam(std::move(naam)), m_stoomloc(std::move(stoomloc)), m_achtergrond(QStringLiteral(":/einde_achtergrond.gif"))
{
    setObjectName("frmEinde");
    setWindowTitle(QStringLiteral("  WAGONELLA"));
    m_layout.setContent(this, Content);
    resize(m_layout.px(DesignWidth), m_layout.px(DesignHeight));

    imgEinde = new PictureBox(this);
    imgEinde->setStretch(true);
    m_layout.place(imgEinde, 1920, -120, 8535, 7155);

    Label2 = plainLabel(this, QString(), 0x00C00000);
    //: Farewell screen: the child's name follows on the same line. Read aloud.
    Label2->setText(tr("Bedankt,"));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_layout.setFont(Label2, QStringLiteral("Arial"), 20.25, true);
    m_layout.place(Label2, 5400, 5760, 1815, 495);

    lblNaam = plainLabel(new WrapAnywhereLabel(this), SpelerNaam::schoon({}), 0x000000C0);
    lblNaam->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layout.setFont(lblNaam, QStringLiteral("Arial"), 20.25, true);
    m_layout.placeAutoSize(lblNaam, 7320, 5760);

    Label1 = plainLabel(this, QString(), 0x00C00000);
    Label1->setText(afscheidRegels());
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_layout.setFont(Label1, QStringLiteral("Arial"), 15.75, true);
    // Its four phrases stand on lines of their own; the label takes their height.
    m_layout.placeAutoSize(Label1, 3960, 6360);

    Timer1.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Form_Load();
    Timer1.start();
}

QString frmEinde::gesproken() const
{
    return gezegd::afscheid(lblNaam->text());
}

QString frmEinde::afscheidTekst()
{
    //: The farewell screen's four lines, scrolling by and read aloud.
    return tr("Vond je het de moeite waard ?") + QString(18, ' ') +
           tr("Fijn zo !") + QString(16, ' ') +
           tr("Bedankt voor je moeite en ...") + QString(10, ' ') +
           tr("tot een volgende keer !");
}

QString frmEinde::afscheidRegels()
{
    // The runs of spaces were meant to fill each line of the wrapping label; the breaks
    // they stand for are made explicit, so the phrases keep their lines in every font.
    return afscheidTekst().split(QRegularExpression(QStringLiteral(" {2,}"))).join('\n');
}

void frmEinde::Form_Load()
{
    fitNaam(); // sets the name
    imgEinde->setPicture(m_stoomloc);
}

void frmEinde::Timer1_Timer()
{
    Timer1.stop();
    emit endRequested();
}

void frmEinde::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), twips::color(0x00E0E0E0));
    if (!m_achtergrond.isNull()) {
        // The sky from the top of the content (the locomotive's chimney) to its foot.
        const QRect sky = m_layout.rect(Content.x(), Content.y(), Content.width(),
                                        m_achtergrond.height() * twips::perPixel - Content.y());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(sky.translated(m_layout.offset()), m_achtergrond);
    }
}

void frmEinde::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout.fitTo(size());
    fitNaam();
}

void frmEinde::fitNaam()
{
    // The name grows to the right up to the window's edge; a longer one takes a smaller font,
    // down to 60 %, to stay on one line. Longer still, it breaks over lines (the closing text
    // moves down) in the largest font, never under 60 %, with which name and closing text stay
    // in the window; what does not fit even then is cut, ending in "…".
    m_layout.apply();
    QString naam = SpelerNaam::schoon(m_naam);
    const QRect at = lblNaam->geometry();
    const int margin = m_layout.px(120);
    const int room = std::max(1, width() - at.left() - margin);
    const int gap = m_layout.px(60);
    const int roomDown = std::max(1, height() - at.top() - gap - Label1->height() - margin);
    const QFont full = twips::font(QStringLiteral("Arial"), 20.25, true, false, m_layout.scale());
    auto fits = [&](int pixels, const QString& text) {
        QFont font = full;
        font.setPixelSize(pixels);
        return QFontMetrics(font)
                   .boundingRect(QRect(0, 0, room, INT_MAX / 2), Qt::TextWrapAnywhere, text)
                   .height() <= roomDown;
    };
    int pixels = full.pixelSize();
    const int smallest = std::max(1, pixels * 3 / 5);
    const int oneLine = QFontMetrics(full).horizontalAdvance(naam);
    if (oneLine > room && pixels * room / oneLine >= smallest)
        pixels = pixels * room / oneLine;
    else if (!fits(smallest, naam)) {
        pixels = smallest;
        int low = 0, high = SpelerNaam::tekens(naam); // the most characters that fit, by halving
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(pixels, SpelerNaam::kort(naam, mid) + u'…'))
                low = mid;
            else
                high = mid - 1;
        }
        naam = SpelerNaam::kort(naam, low) + u'…';
    } else if (!fits(pixels, naam)) {
        int low = smallest, high = pixels; // the largest size that fits, by halving
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(mid, naam))
                low = mid;
            else
                high = mid - 1;
        }
        pixels = low;
    }
    QFont font = full;
    font.setPixelSize(pixels);
    lblNaam->setText(naam);
    lblNaam->setFont(font);
    const int width = std::min(QFontMetrics(font).horizontalAdvance(lblNaam->text()) + 2, room);
    lblNaam->setGeometry(at.left(), at.top(), width, lblNaam->heightForWidth(width));
    const int below = lblNaam->geometry().bottom() + gap;
    if (Label1->y() < below)
        Label1->move(Label1->x(), below);
}

#include "moc_frmEinde.cpp"
