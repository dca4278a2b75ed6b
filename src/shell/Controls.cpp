// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Controls.h"

#include "shell/PictureCache.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <climits>

// Sets the look of labels and windows: wrapping, colours, icon and place on the screen.
// WrapAnywhereLabel measures and paints with the same wrap flag, so the height it asks for matches
// the lines it draws; keep the two alike. Colours are written into a copy of the widget's palette,
// which takes effect once it is set back.
int WrapAnywhereLabel::heightForWidth(int width) const
{
    return fontMetrics()
        .boundingRect(QRect(0, 0, std::max(1, width), INT_MAX / 2), Qt::TextWrapAnywhere, text())
        .height();
}

void WrapAnywhereLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect(), int(alignment()) | Qt::TextWrapAnywhere, text());
}

QLabel* plainLabel(QWidget* parent, const QString& text, quint32 bgr)
{
    return plainLabel(new QLabel(parent), text, bgr);
}

QLabel* plainLabel(QLabel* label, const QString& text, quint32 bgr)
{
    // Markup in the text shows as typed; by default a label guesses whether its text is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    setTextColor(label, bgr);
    return label;
}

void setTextColor(QWidget* widget, quint32 bgr)
{
    QPalette pal = widget->palette();
    // Labels draw with WindowText and buttons with ButtonText, so both are set and one function
    // serves either.
    pal.setColor(QPalette::WindowText, twips::color(bgr));
    pal.setColor(QPalette::ButtonText, twips::color(bgr));
    widget->setPalette(pal);
}

void setBackColor(QWidget* widget, quint32 bgr)
{
    // A child widget does not fill its own background by default, and the colour would not show.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, twips::color(bgr));
    widget->setPalette(pal);
}

QString wrapCaption(const QString& text, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    // A single '&' marks the shortcut letter and takes no room. The text comes in by value, so the
    // caller's words keep theirs.
    auto shownWidth = [&fm](QString s) { return fm.horizontalAdvance(s.remove('&')); };
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // The test for an empty line lets a word wider than the whole width stand alone, unbroken.
        // If "een twee" fits and "een twee drie" does not, the result is "een twee" and "drie" on
        // two lines.
        if (!line.isEmpty() && shownWidth(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still open when the words run out.
    lines.append(line);
    return lines.join('\n');
}

void zetProgrammaIcoon()
{
    // The icon lives in this static library's resources: every program that asks for it links them.
    Q_INIT_RESOURCE(wagonella);
    // Read as PNG: an icon made from a file name loads every image plugin to read it.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(readPng(QStringLiteral(":/wagonella.png")))));
}

void showMaximizedOnScreen(QWidget* window)
{
    if (QScreen* screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->activateWindow();
}

namespace {
/// Watches every press of the program for the presses on its window.
class RaiseOnPress : public QObject {
public:
    // The window is the parent and deletes this filter with itself, so m_window stays valid as
    // long as the filter lives.
    explicit RaiseOnPress(QWidget* window) : QObject(window), m_window(window)
    {
        // On the application, because a press on a child widget goes to that child and not to the
        // window.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Presses also reach objects that are no widgets, so the type is tested before the cast.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window
            && QApplication::activeWindow() != m_window) {
            m_window->raise();
            m_window->activateWindow();
        }
        // The press goes on to its widget, so the click that raises the window also does its
        // normal work.
        return false;
    }

private:
    QWidget* m_window;
};
}

void raiseOnPress(QWidget* window)
{
    new RaiseOnPress(window);
}

#include "moc_Controls.cpp"
