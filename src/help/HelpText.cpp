// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpText.h"

#include "shell/Cp1252.h"

#include <QFile>

namespace help {
QString decodeCp1252(const QByteArray& bytes)
{
    return cp1252::decode(bytes);
}

QStringList splitRegels(const QString& text)
{
    QStringList regels;
    qsizetype start = 0;
    while (start < text.size() && regels.size() < MaxRegels) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        else if (end > start && text.at(end - 1) == QLatin1Char('\r'))
            --end;
        regels.append(text.mid(start, end - start));
        start = next;
    }
    return regels;
}

std::optional<QStringList> leesHelpTekst(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitRegels(decodeCp1252(bytes));
}
}
