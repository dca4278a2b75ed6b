// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

/// Small INI files of settings: the user's own (wagonella.conf) and the about screen's
/// (Data/instellingen.ini). A file over `MaxGrootte` is never read whole: its values count as
/// missing (logged once a file). Writing says whether the value was kept.
namespace instellingen {
/// Far above any settings file the game writes or a teacher edits by hand.
constexpr qint64 MaxGrootte = 64 * 1024;

/// The value of `key` (such as "Over/email") in the file `path`; `standaard` when the file or
/// the value is missing, or the file is too big.
QVariant lees(const QString& path, const QString& key, const QVariant& standaard = {});
/// The value of `key` in `ini`, the bytes of such a file read elsewhere; `standaard` when
/// missing or when `ini` is over MaxGrootte.
QVariant leesUit(const QByteArray& ini, const QString& key, const QVariant& standaard = {});
/// Keeps `key` = `value` in the file `path`; false (and logged) when it could not, for
/// example when the file is too big to rewrite, read-only, or a folder stands in its place.
bool bewaar(const QString& path, const QString& key, const QVariant& value);
/// Keeps every key of `values` in one write of the file `path`; as bewaar() above, logged only
/// with `melden`.
bool bewaar(const QString& path, const QVariantMap& values, bool melden = true);
}
