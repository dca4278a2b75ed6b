// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/GameModel.h"

#include <initializer_list>

/// Puts a chosen train in place of the one dealt (codes for places 0.., the rest Leeg).
struct GameModelTestAccess {
    static void setDoel(GameModel& m, std::initializer_list<int> codes)
    {
        m.m_doel.fill(GameModel::Leeg);
        int k = 0;
        for (int c : codes)
            m.m_doel[k++] = c;
    }
};
