// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/AboutSettings.h"

#include "shell/Instellingen.h"

#include <QUrlQuery>

// Reads the contact addresses over the built-in defaults and turns them into shown text and links.
// A blank or missing value leaves the default in place. websiteUrl() builds on shownWebsite(), so
// the address shown and the one opened come from the same stripped text.
AboutSettings AboutSettings::load(const QString& iniPath)
{
    AboutSettings s;
    const QString email = instellingen::lees(iniPath, QStringLiteral("Over/email")).toString().trimmed();
    const QString website = instellingen::lees(iniPath, QStringLiteral("Over/website")).toString().trimmed();
    if (!email.isEmpty())
        s.email = email;
    if (!website.isEmpty())
        s.website = website;
    return s;
}

QString AboutSettings::shownWebsite() const
{
    QString shown = website;
    while (shown.endsWith('/'))
        shown.chop(1);
    return shown;
}

QUrl AboutSettings::mailUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(email);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"),
                       QStringLiteral("Een bedenking, een vraagje, ... voor DUKAVO."));
    url.setQuery(query);
    return url;
}

QUrl AboutSettings::websiteUrl() const
{
    // Only web pages: a settings file must not make the about screen open local files.
    const QUrl url(shownWebsite() + QLatin1Char('/'));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") &&
                           url.scheme() != QLatin1String("https")))
        return {};
    return url;
}
