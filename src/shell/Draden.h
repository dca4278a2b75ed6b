// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Threads that a quit does not wait for: a library call that cannot be interrupted (a
/// speech engine that is still starting, a sound library that is still loading) is let go,
/// and the process then ends without destroying what such a thread may still use.
namespace draden {
/// A thread still running was let go by its owner.
void losgelaten();
/// How many threads were let go in this process.
int losgelatenAantal();
/// Called when the program object is gone (the scores and the history are written after
/// every check): when a thread was let go, flushes the output and ends the process at once
/// with `status`, before Qt and the static objects are destroyed. Returns otherwise.
void eindigAlsLosgelaten(int status);
}
