// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/AppPaths.h"

#include <QPointer>
#include <vector>

class frmHelp;
class QWidget;

/// The open help windows of the program: every open() adds an independent one.
class HelpVensters {
public:
    explicit HelpVensters(AppPaths paths);
    /// Closes the windows still open.
    ~HelpVensters();
    HelpVensters(const HelpVensters&) = delete;
    HelpVensters& operator=(const HelpVensters&) = delete;

    /// Creates a new help window and shows it, not modal; earlier ones stay open.
    /// It deletes itself when closed. `parent` only keeps it above that window.
    frmHelp* open(QWidget* parent = nullptr);
    /// Closes every open help window (each timer stops with it); with none open, nothing.
    void SluitHelpVensters();
    /// Number of help windows open now.
    int count() const;

private:
    AppPaths m_paths;
    std::vector<QPointer<frmHelp>> m_windows;
};
