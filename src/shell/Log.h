// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLoggingCategory>

/// Warnings of the program go through this category (to stderr).
Q_DECLARE_LOGGING_CATEGORY(lcWagonella)
