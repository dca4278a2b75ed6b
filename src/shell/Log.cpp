// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Log.h"

Q_LOGGING_CATEGORY(lcWagonella, "wagonella")
