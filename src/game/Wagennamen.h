// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

/// What each wagon carries, as a child names it: read aloud and given to assistive technology.
namespace wagennamen {
/// The name of wagon `code` (0..27) in the language in use; empty for another code.
QString naam(int code);
/// The name of place `k` (0-based) holding wagon `code` (GameModel::Leeg: empty).
QString plaats(int k, int code);
}
