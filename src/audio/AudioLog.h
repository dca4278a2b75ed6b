// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLoggingCategory>

/// Warnings of the sound library. It has a category of its own, so the library carries none
/// of the program's code (nor a second copy of its state).
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
