// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>
#include <functional>
#include <memory>

/// A single-shot alarm of a Klok: rings once, on the event loop of its clock, when its time
/// has come. Destroyed or stopped, it never rings.
class Wekker {
public:
    virtual ~Wekker() = default;
    /// Rings `ms` milliseconds from now (0 or less: at the next turn); a pending ring is dropped.
    virtual void zet(qint64 ms) = 0;
    virtual void stop() = 0;
    virtual bool loopt() const = 0;
};

/// Time as the game sees it: "now" and single-shot alarms. Qt's clock in the program; a
/// stepped clock in tests, so that every wait is exact.
class Klok {
public:
    virtual ~Klok() = default;
    /// Milliseconds since an arbitrary start; never goes back.
    virtual qint64 nu() const = 0;
    /// An alarm that calls `gaAf` when it rings.
    virtual std::unique_ptr<Wekker> wekker(std::function<void()> gaAf) = 0;
};

/// The program's clock: a monotonic clock and precise Qt timers.
class QtKlok : public Klok {
public:
    QtKlok();
    qint64 nu() const override;
    std::unique_ptr<Wekker> wekker(std::function<void()> gaAf) override;

private:
    qint64 m_start;
};
