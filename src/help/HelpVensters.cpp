// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpVensters.h"

#include "help/frmHelp.h"

#include <QTimer>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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
                                   [](const QPointer<frmHelp>& w) { return !isOpen(w); }),
                    m_windows.end());
    if (int(m_windows.size()) >= Meeste) {
        // The oldest comes forward and starts again; it is the newest from now on.
        QPointer<frmHelp> w = m_windows.front();
        m_windows.erase(m_windows.begin());
        m_windows.push_back(w);
        w->Form_Load();
        w->raise();
        w->activateWindow();
        return w;
    }
    auto* w = new frmHelp(m_paths, m_scale ? m_scale() : 1.0, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
#ifdef __GLIBC__
    // A window's buffers are megabytes: give them back to the system, not just to the allocator.
    QObject::connect(w, &QObject::destroyed, [] { QTimer::singleShot(0, [] { malloc_trim(0); }); });
#endif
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
