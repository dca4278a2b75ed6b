// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Dialogs.h"

/// The real boxes, on top of the active window.
class RealDialogs : public Dialogs {
public:
    int messageBox(const QString& text, int flags, const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title) override;
};

