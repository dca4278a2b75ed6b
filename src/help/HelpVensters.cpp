// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpVensters.h"

#include "help/frmHelp.h"

#include <algorithm>

namespace {
bool isOpen(const QPointer<frmHelp>& w) { return w && w->isVisible(); }
}

HelpVensters::HelpVensters(AppPaths paths, std::function<double()> scale)
    : m_paths(std::move(paths)), m_scale(std::move(scale))
{
}

HelpVensters::~HelpVensters()
{
    for (const QPointer<frmHelp>& w : m_windows)
        delete w.data();
}

frmHelp* HelpVensters::open(QWidget* parent)
{
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [](const QPointer<frmHelp>& w) { return w.isNull(); }),
                    m_windows.end());
    auto* w = new frmHelp(m_paths, m_scale ? m_scale() : 1.0, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_windows.emplace_back(w);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void HelpVensters::SluitHelpVensters()
{
    // Copy first: a close may run code that opens or closes windows.
    const std::vector<QPointer<frmHelp>> windows = std::move(m_windows);
    m_windows.clear();
    for (const QPointer<frmHelp>& w : windows)
        if (w)
            w->close();
}

int HelpVensters::count() const
{
    return int(std::count_if(m_windows.begin(), m_windows.end(), isOpen));
}
