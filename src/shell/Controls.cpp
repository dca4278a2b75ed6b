// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Controls.h"

#include "shell/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

QLabel* plainLabel(QWidget* parent, const QString& text, quint32 bgr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, twips::color(bgr));
    label->setPalette(pal);
    return label;
}

void setBackColor(QWidget* widget, quint32 bgr)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, twips::color(bgr));
    widget->setPalette(pal);
}

QString wrapCaption(const QString& text, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    auto shownWidth = [&fm](QString s) { return fm.horizontalAdvance(s.remove('&')); };
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && shownWidth(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
    return lines.join('\n');
}
