// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>

class QSocketNotifier;

/// Ends the event loop cleanly when the system asks the program to stop (SIGTERM, SIGINT,
/// SIGHUP). The signal handler only writes the signal's number into a socket pair; on the
/// user-interface thread a socket notifier reads it and calls QCoreApplication::exit(128 + n),
/// so the caller's objects are destroyed in order (audio closed, windows closed).
/// A second signal of the same kind ends the process at once. One instance at a time.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    /// Puts the default handlers back.
    ~QuitSignals() override;

    /// The number of the signal that ended the loop; 0 when none came.
    int received() const { return m_received; }

signals:
    /// Emitted on the user-interface thread just before the loop is told to end.
    void quitRequested(int signal);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};
