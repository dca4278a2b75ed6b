// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioLog.h"

Q_LOGGING_CATEGORY(lcAudio, "wagonella.audio")
