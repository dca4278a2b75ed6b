// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QUrl>

/// The maker's contact addresses shown on the about screen, kept in Data/instellingen.ini.
struct AboutSettings {
    QString email = QStringLiteral("info@dukavo.be");
    QString website = QStringLiteral("http://www.dukavo.be");

    /// Reads the [Over] group; a missing file or value keeps the default.
    static AboutSettings load(const QString& iniPath);
    /// The website as shown: without a closing "/".
    QString shownWebsite() const;
    /// mailto: link to `email` whose subject arrives intact (percent-encoded as URLs need).
    QUrl mailUrl() const;
    /// The website ending in "/"; an empty URL unless it is an http(s) address.
    QUrl websiteUrl() const;
};
