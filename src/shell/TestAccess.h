// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// A window keeps its controls and timers to itself; only the tests reach them, through the
/// one definition of this template they make. Each window names it a friend.
template <class Window>
struct TestAccess;
