// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ResultBox.h"

#include "shell/Controls.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the whole box in its constructor: the picture at the left, and at the right the text with
// the buttons under it. Nearly every size is a multiple of the line spacing of `result.font`, so a
// larger font gives a larger box in the same proportions. The answer travels as the dialog's
// result code: "OK" accepts, the second button ends with `Dialogs::AnswerRetry`. That second
// button is made only when `result.opnieuw` has text; otherwise the member `opnieuw` stays null.
ResultBox::ResultBox(const Dialogs::Result& result, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(result.title.isEmpty() ? QStringLiteral("Wagonella") : result.title);
    setBackColor(this, 0x00C0FFFF);
    setFont(result.font);
    const int line = QFontMetrics(result.font).lineSpacing();

    picture = new QLabel(this);
    const int side = line * 4;
    // Scaled in device pixels and then marked with the ratio, so it stays sharp on a dense screen:
    // a side of 80 at ratio 1.5 becomes 120 pixels, drawn as 80.
    QPixmap pixmap = QPixmap::fromImage(result.picture.scaled(
        QSize(side, side) * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    picture->setPixmap(pixmap);
    picture->setFixedSize(side, side);
    picture->setAccessibleName(result.pictureName);

    // The texts bring their own line breaks.
    QString lines = result.text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text = plainLabel(new QLabel(this), lines, 0x00800000);
    text->setFont(result.font);

    const auto knop = [&](const QString& tekst, const char* kleur, const char* ingedrukt) {
        auto* button = new QPushButton(tekst, this);
        button->setFont(result.font);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumSize(line * 4, line * 2);
        // Each `arg` fills the lowest marker left, so the calls must follow the numbers: radius,
        // colour, padding, pressed colour. A line of 20 gives a radius of 5 and a padding of 10.
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %2; color: black;"
                                             " border: 1px solid #6E6E6E; border-radius: %1px;"
                                             " padding: 0 %3px; }"
                                             "QPushButton:pressed { background-color: %4; }"
                                             "QPushButton:focus { border: 2px solid #404040; }")
                                  .arg(line / 4)
                                  .arg(QLatin1String(kleur))
                                  .arg(line / 2)
                                  .arg(QLatin1String(ingedrukt)));
        return button;
    };
    ok = knop(tr("OK"), "#FFFF00", "#DDDD00");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(line * 2);
    knoppen->addWidget(ok);
    if (!result.opnieuw.isEmpty()) {
        opnieuw = knop(result.opnieuw, "#FFFFFF", "#DDDDDD");
        // Push buttons in a dialog are auto-default, and would take over as the default when
        // focused; "OK" has to keep that role.
        opnieuw->setAutoDefault(false);
        const int side = line * 3 / 2;
        QPixmap pixmap = QPixmap::fromImage(result.opnieuwBeeld.scaled(
            QSize(side, side) * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        opnieuw->setIcon(QIcon(pixmap));
        opnieuw->setIconSize(QSize(side, side));
        connect(opnieuw, &QPushButton::clicked, this, [this] { done(Dialogs::AnswerRetry); });
        knoppen->addWidget(opnieuw);
    }

    auto* right = new QVBoxLayout;
    right->setSpacing(line);
    right->addWidget(text);
    right->addLayout(knoppen);
    right->setAlignment(knoppen, Qt::AlignHCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(line, line, line, line);
    row->setSpacing(line);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(right);
    // Holds the box at the size its contents ask for, so it cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

#include "moc_ResultBox.cpp"
