// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/RealDialogs.h"

#include "shell/ResultBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {
QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Wagonella") : title;
}

void grow(QWidget* box, double scale)
{
    QFont font = box->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    box->setFont(font);
}

/// The window a box belongs to: the active one, or else the largest one on screen (without a
/// window manager no window is active).
QWidget* anchorWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* largest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (!largest || w->width() * w->height() > largest->width() * largest->height()))
            largest = w;
    return largest;
}

/// Once shown, the box stands in the lower half of its window: the train in the upper half
/// (the correct one after a mistake) stays in view while the box is open.
void placeLow(QDialog& box)
{
    QWidget* window = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    if (!window)
        return;
    QTimer::singleShot(0, &box, [&box, window] {
        const QRect area = window->geometry();
        QPoint at(area.center().x() - box.width() / 2, area.top() + area.height() * 11 / 20);
        at.setY(std::min(at.y(), area.bottom() - box.height()));
        box.move(at);
    });
}

/// The widest a message box makes itself, in logical pixels: the whole screen on a small one,
/// else the screen less 480 pixels but at most 1000. A wider line is cut, not wrapped, as the
/// label keeps the length of its lines.
int widestBox(const QScreen& screen)
{
    const int width = screen.availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

QMessageBox::Icon iconOf(int flags)
{
    switch (flags & 0x70) {
    case Dialogs::Error: return QMessageBox::Critical;
    case Dialogs::Warning: return QMessageBox::Warning;
    case Dialogs::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
}

int RealDialogs::messageBox(const QString& text, int flags, const QString& title)
{
    QMessageBox box(anchorWindow());
    box.setWindowTitle(titleOrDefault(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    const QMessageBox::Icon icon = iconOf(flags);
    if (icon != QMessageBox::NoIcon)
        box.setIcon(icon);
    const QFont designFont = box.font();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const auto growBy = [&](double factor) {
        box.setFont(designFont);
        grow(&box, factor);
        // The box breaks lines wider than a fixed number of pixels; the texts bring their own
        // breaks, so each line keeps its length however large the font.
        if (label)
            label->setMinimumWidth(
                QFontMetrics(box.font()).boundingRect(QRect(), Qt::AlignLeft, text).width() + 2);
        if (icon != QMessageBox::NoIcon) { // the standard picture, drawn afresh at the grown size
            const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
            const QStyle::StandardPixmap kind = icon == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical
                                                : icon == QMessageBox::Warning
                                                    ? QStyle::SP_MessageBoxWarning
                                                    : QStyle::SP_MessageBoxInformation;
            box.setIconPixmap(box.style()->standardIcon(kind, nullptr, &box)
                                  .pixmap(QSize(side, side) * factor, box.devicePixelRatioF()));
        }
    };
    double factor = scale ? std::max(1.0, scale()) : 1.0;
    growBy(factor);
    // On a large factor the box would be wider than it lets itself be: the font grows less.
    const int widest = box.screen() ? widestBox(*box.screen()) : INT_MAX;
    for (int step = 0; step < 4 && label && factor > 1.0; ++step) {
        box.layout()->activate();
        const int over = box.layout()->totalMinimumSize().width() - widest;
        if (over <= 0)
            break;
        const int lines = label->minimumWidth();
        factor = std::max(1.0, factor * std::max(1, lines - over - 2) / lines);
        growBy(factor);
    }
    placeLow(box);
    if ((flags & 0x7) == YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? AnswerYes : AnswerNo;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return AnswerOk;
}

QString RealDialogs::inputBox(const QString& prompt, const QString& title)
{
    QInputDialog dialog(anchorWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    grow(&dialog, scale ? std::max(1.0, scale()) : 1.0);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}


void RealDialogs::resultBox(const Result& result)
{
    ResultBox box(result, anchorWindow());
    placeLow(box);
    box.exec();
}
