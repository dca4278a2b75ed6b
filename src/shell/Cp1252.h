// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

/// Windows-1252 text, the same on every machine whatever its locale.
namespace cp1252 {
QString decode(const QByteArray& bytes);
/// Characters outside Windows-1252 become '?'.
QByteArray encode(const QString& text);
}
