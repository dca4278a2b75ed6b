// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/TestAccess.h"

#include <type_traits>

/// The tests' one way to a window's controls and timers: ui(window).cmdStarten.
template <class Window>
struct TestAccess {
    static typename Window::Ui& of(Window& w) { return w; }
    static const typename Window::Ui& of(const Window& w) { return w; }
};

template <class Window>
auto& ui(Window& w)
{
    return TestAccess<std::remove_const_t<Window>>::of(w);
}
