// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/RealDialogs.h"

#include "shell/NaamBox.h"
#include "shell/ResultBox.h"
#include "shell/SpelerNaam.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <climits>

namespace {
QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Wagonella") : title;
}

QFont grown(QFont font, double scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

void grow(QWidget* box, double scale)
{
    box->setFont(grown(box->font(), scale));
}

/// The application's font grown by the factor `scale` gives (at least 1).
QFont grownFont(const std::function<double()>& scale)
{
    return grown(QApplication::font(), scale ? std::max(1.0, scale()) : 1.0);
}

/// The largest window on screen: the main one.
QWidget* largestWindow()
{
    QWidget* largest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (!largest || w->width() * w->height() > largest->width() * largest->height()))
            largest = w;
    return largest;
}

/// The window a box belongs to: the active one, or else the largest one on screen (without a
/// window manager no window is active).
QWidget* anchorWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return largestWindow();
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

/// The first time `window` becomes active, `box` is made the active window again.
void geeftTerug(QWidget* window, QWidget* box)
{
    struct Terug : QObject {
        QWidget* box;
        Terug(QWidget* window, QWidget* b) : QObject(window), box(b) { window->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowActivate) {
                QTimer::singleShot(0, box, [b = box] {
                    b->raise();
                    b->activateWindow();
                });
                deleteLater();
            }
            return false;
        }
    };
    auto* terug = new Terug(window, box);
    // Only while the box is open.
    QObject::connect(box, &QObject::destroyed, terug, &QObject::deleteLater);
}

/// Moves `box` above or below `area` (where there is more room on its screen), when it fits
/// there; otherwise it stays.
void uitDeWeg(QWidget& box, const QRect& area)
{
    if (area.isEmpty() || !box.screen() || !box.frameGeometry().intersects(area))
        return;
    const QRect scherm = box.screen()->availableGeometry();
    const QSize maat = box.frameGeometry().size();
    const int boven = area.top() - scherm.top(), onder = scherm.bottom() - area.bottom();
    const int y = boven >= onder ? area.top() - maat.height() : area.bottom() + 1;
    if (std::max(boven, onder) < maat.height())
        return;
    const int x = std::clamp(area.center().x() - maat.width() / 2, scherm.left(),
                             std::max(scherm.left(), scherm.right() + 1 - maat.width()));
    box.move(x, y);
}

/// The widest a message box makes itself, in logical pixels: the whole screen on a small one,
/// else the screen less 480 pixels but at most 1000. A wider line is cut, not wrapped, as the
/// label keeps the length of its lines.
int widestBox(const QScreen& screen)
{
    const int width = screen.availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

/// The box's sign, as high as two lines of its text: the game's own "i" for information, else
/// the style's picture, drawn from its largest size (a style icon is never larger than it has).
QPixmap iconPixmap(const QMessageBox& box, QMessageBox::Icon icon)
{
    const int side = 2 * QFontMetrics(box.font()).lineSpacing();
    const qreal dpr = box.devicePixelRatioF();
    QImage picture;
    if (icon == QMessageBox::Information) {
        picture = QImage(QStringLiteral(":/icon_info.png"));
    } else {
        const QIcon standard = box.style()->standardIcon(
            icon == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning,
            nullptr, &box);
        picture = standard.pixmap(standard.actualSize(QSize(512, 512))).toImage();
    }
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(QSize(side, side) * dpr, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

/// Buttons with room around their text, at any size of it.
void roomyButtons(const QList<QPushButton*>& buttons, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int line = metrics.lineSpacing();
    for (QPushButton* b : buttons) {
        b->setMinimumHeight(line * 8 / 5);
        b->setMinimumWidth(metrics.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + line * 3 / 2);
    }
}

/// A button with a picture above its text, pressed by Enter and Return too (as a box's
/// default button would be).
class BeeldKnop : public GroteKnop {
public:
    BeeldKnop(const QString& text, const QImage& beeld, const QFont& font)
    {
        setText(text);
        setFont(font);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setFocusPolicy(Qt::StrongFocus);
        // Large enough for a child's finger: at least 15 mm at 96 dpi.
        const QFontMetrics metrics(font);
        const int zijde = std::max(56, metrics.lineSpacing() * 3);
        setIcon(QPixmap::fromImage(
            beeld.scaled(zijde * 2, zijde * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        setIconSize(QSize(zijde, zijde));
        setMinimumSize(std::max(zijde * 3 / 2, metrics.horizontalAdvance(QString(text).remove(u'&')) + metrics.lineSpacing()),
                       zijde + metrics.lineSpacing() * 2);
    }
};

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
    if ((flags & 0x7) == YesNo)
        return showBox(text, flags, title, {QCoreApplication::translate("RealDialogs", "&Ja"), QCoreApplication::translate("RealDialogs", "&Nee")}, 0, 1)
                == 0
            ? AnswerYes
            : AnswerNo;
    showBox(text, flags, title, {QCoreApplication::translate("RealDialogs", "OK")}, 0, 0);
    return AnswerOk;
}

int RealDialogs::question(const QString& text, const QString& title, const QStringList& buttons,
                          int defaultButton, int flags, const QStringList& gezegd,
                          const QVector<QImage>& beelden)
{
    return showBox(text, flags, title, buttons, defaultButton, defaultButton, gezegd, beelden);
}

int RealDialogs::showBox(const QString& text, int flags, const QString& title,
                         const QStringList& buttons, int defaultButton, int escapeButton,
                         const QStringList& gezegd, const QVector<QImage>& beelden)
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
        if (icon != QMessageBox::NoIcon)
            box.setIconPixmap(iconPixmap(box, icon));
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
    // One role for all: the buttons stand in the order given.
    QList<QAbstractButton*> pushed;
    if (!beelden.isEmpty()) {
        for (int i = 0; i < buttons.size(); ++i) {
            auto* knop = new BeeldKnop(buttons[i], beelden.value(i), box.font());
            box.addButton(knop, QMessageBox::ActionRole);
            pushed.append(knop);
        }
    } else {
        QList<QPushButton*> tekst;
        for (const QString& name : buttons)
            tekst.append(box.addButton(name, QMessageBox::ActionRole));
        if (tekst.isEmpty())
            tekst.append(box.addButton(QCoreApplication::translate("RealDialogs", "OK"), QMessageBox::ActionRole));
        roomyButtons(tekst, box.font());
        box.setDefaultButton(tekst.value(defaultButton, tekst.first()));
        pushed = {tekst.begin(), tekst.end()};
    }
    // Each button said as the pointer comes onto it or the focus moves to it.
    if (zeg) {
        for (int i = 0; i < pushed.size() && i < gezegd.size(); ++i)
            new ZegBijAanwijzen(pushed[i], gezegd[i], zeg);
    }
    box.setEscapeButton(pushed.value(escapeButton, pushed.first()));
    // Named for a screen reader: the sign beside the text, and the row of buttons.
    if (auto* teken = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        teken->setAccessibleName(icon == QMessageBox::Warning ? QCoreApplication::translate("RealDialogs", "let op")
                                 : icon == QMessageBox::Critical ? QCoreApplication::translate("RealDialogs", "fout")
                                                                  : QCoreApplication::translate("RealDialogs", "weetje"));
    if (auto* rij = box.findChild<QDialogButtonBox*>())
        rij->setAccessibleName(QCoreApplication::translate("RealDialogs", "knoppen"));
    if (!beelden.isEmpty()) // the keys start on the default answer
        QTimer::singleShot(0, pushed.value(defaultButton, pushed.first()),
                           [b = pushed.value(defaultButton, pushed.first())] { b->setFocus(); });
    box.exec();
    const int pressed = int(pushed.indexOf(box.clickedButton()));
    return pressed >= 0 ? pressed : escapeButton;
}

namespace {
/// A "Help" button in `knoppen` that calls `help` and leaves `dialog` open beside what help
/// opened, with the keys back in `veld`; only the main window waits for the answer.
void helpKnop(QDialog& dialog, QDialogButtonBox* knoppen, QLineEdit* veld, const std::function<void()>& help)
{
    if (knoppen) {
        //: Button of the name question; its prompt names it.
        knoppen->addButton(QCoreApplication::translate("RealDialogs", "Help"), QDialogButtonBox::HelpRole);
        QObject::connect(knoppen, &QDialogButtonBox::helpRequested, &dialog, [&dialog, veld, help] {
            const QWidgetList voor = QApplication::topLevelWidgets();
            help();
            // The question stays in view beside what help opened, and keeps the keys.
            QRect geopend;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && !voor.contains(w)) {
                    geopend |= w->frameGeometry();
                    // Its activation comes when the display has it: then the keys return.
                    geeftTerug(w, &dialog);
                }
            }
            uitDeWeg(dialog, geopend);
            dialog.raise();
            dialog.activateWindow();
            if (veld)
                veld->setFocus(); // typing goes on in the answer, not on "Help"
        });
    }
    // Only the main window waits for the answer: the help window takes input.
    if (QWidget* main = largestWindow())
        dialog.setParent(main, dialog.windowFlags());
    dialog.setWindowModality(Qt::WindowModal);
}
}

QString RealDialogs::inputBox(const QString& prompt, const QString& title,
                              const QStringList& completions,
                              const std::function<void()>& help, int maxTekens)
{
    QInputDialog dialog(anchorWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QCoreApplication::translate("RealDialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("RealDialogs", "Annuleren"));
    if (help)
        helpKnop(dialog, dialog.findChild<QDialogButtonBox*>(), dialog.findChild<QLineEdit*>(), help);
    grow(&dialog, scale ? std::max(1.0, scale()) : 1.0);
    if (maxTekens > 0) {
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setValidator(new TekenGrens(maxTekens, edit));
    }
    if (!completions.isEmpty()) {
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            auto* completer = new QCompleter(completions, &dialog);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->popup()->setFont(dialog.font());
            edit->setCompleter(completer);
            returnAntwoordt(completer, edit, [&dialog] { dialog.accept(); });
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QString RealDialogs::kiesUitLijst(const QString& prompt, const QString& title, const QStringList& namen)
{
    QInputDialog dialog(anchorWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(namen);
    dialog.setComboBoxEditable(false);
    if (!namen.isEmpty())
        dialog.setTextValue(namen.first()); // marked: Return takes it
    dialog.setOkButtonText(QCoreApplication::translate("RealDialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("RealDialogs", "Annuleren"));
    grow(&dialog, scale ? std::max(1.0, scale()) : 1.0);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QString RealDialogs::naamVraag(const NaamVraag& vraag)
{
    NaamBox box(vraag, zeg, grownFont(scale), anchorWindow());
    if (vraag.help)
        helpKnop(box, box.knoppen(), box.veld(), vraag.help);
    QList<QPushButton*> knoppen;
    for (QAbstractButton* b : box.knoppen()->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b))
            knoppen << p;
    roomyButtons(knoppen, box.font());
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.antwoord();
}

int RealDialogs::kiesBeeld(const BeeldKeuze& keuze)
{
    BeeldRaster box(keuze, zeg, grownFont(scale), anchorWindow());
    box.exec();
    return box.keuze();
}

int RealDialogs::resultBox(const Result& result)
{
    ResultBox box(result, anchorWindow());
    placeLow(box);
    // What must stay in sight: the box goes to its left where it fits, else above or below.
    QTimer::singleShot(0, &box, [&box, inZicht = result.inZicht] {
        const QRect at = box.frameGeometry();
        if (inZicht.isEmpty() || !at.intersects(inZicht) || !box.screen())
            return;
        const QRect scherm = box.screen()->availableGeometry();
        const int x = inZicht.left() - at.width() - 8;
        if (x >= scherm.left())
            box.move(x, at.y());
        else
            uitDeWeg(box, inZicht);
    });
    return box.exec() == AnswerRetry ? AnswerRetry : AnswerOk;
}
