// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ResultBox.h"

#include "shell/Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

ResultBox::ResultBox(const Dialogs::Result& result, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(result.title.isEmpty() ? QStringLiteral("Wagonella") : result.title);
    setBackColor(this, 0x00C0FFFF);
    setFont(result.font);
    const int line = QFontMetrics(result.font).lineSpacing();

    picture = new QLabel(this);
    const int side = line * 4;
    QPixmap pixmap = QPixmap::fromImage(result.picture.scaled(
        QSize(side, side) * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    picture->setPixmap(pixmap);
    picture->setFixedSize(side, side);

    // The texts bring their own line breaks.
    QString lines = result.text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text = plainLabel(new QLabel(this), lines, 0x00800000);
    text->setFont(result.font);

    ok = new QPushButton(tr("OK"), this);
    ok->setFont(result.font);
    ok->setDefault(true);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setMinimumSize(line * 4, line * 2);
    ok->setStyleSheet(QStringLiteral("QPushButton { background-color: #FFFF00; color: black;"
                                     " border: 1px solid #6E6E6E; border-radius: %1px; }"
                                     "QPushButton:pressed { background-color: #DDDD00; }"
                                     "QPushButton:focus { border: 2px solid #404040; }")
                          .arg(line / 4));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->setSpacing(line);
    right->addWidget(text);
    right->addWidget(ok, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(line, line, line, line);
    row->setSpacing(line);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(right);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

#include "moc_ResultBox.cpp"
