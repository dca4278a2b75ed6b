// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Draden.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
// Atomic, so threads can count and read without a lock.
std::atomic<int> s_losgelaten{0};
}

void draden::losgelaten()
{
    ++s_losgelaten;
}

int draden::losgelatenAantal()
{
    return s_losgelaten.load();
}

void draden::eindigAlsLosgelaten(int status)
{
    if (s_losgelaten.load() == 0)
        return;
    // _Exit runs no static destructors and need not flush stdio, so buffered output is written
    // here first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
