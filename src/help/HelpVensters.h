// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/AppPaths.h"

#include <QPointer>
#include <functional>
#include <vector>

class frmHelp;
class QWidget;

/// The open help windows of the program: every open() adds an independent one, up to Meeste.
class HelpVensters {
public:
    /// `scale` gives the factor of each new window (1.0 when empty).
    explicit HelpVensters(AppPaths paths, std::function<double()> scale = {});
    /// Closes the windows still open.
    ~HelpVensters();
    HelpVensters(const HelpVensters&) = delete;
    HelpVensters& operator=(const HelpVensters&) = delete;

    /// Most help windows open at once.
    static constexpr int Meeste = 3;

    /// Creates a new help window and shows it in front, not modal; earlier ones stay open.
    /// It deletes itself when closed. `parent` keeps it above that window for good.
    /// With Meeste open, the oldest comes forward instead and starts again (Form_Load).
    frmHelp* open(QWidget* parent = nullptr);
    /// Closes every open help window (each timer stops with it); with none open, nothing.
    void SluitHelpVensters();
    /// Number of help windows open now.
    int count() const;

private:
    AppPaths m_paths;
    std::function<double()> m_scale;
    std::vector<QPointer<frmHelp>> m_windows;
};
