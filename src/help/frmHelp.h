// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "help/HelpDrawing.h"
#include "shell/AppPaths.h"
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

class QPushButton;

/// The visible drawing surface: shows the last finished picture at its own size on black.
class HelpSurface : public QWidget {
    Q_OBJECT

public:
    explicit HelpSurface(QWidget* parent = nullptr);
    /// Takes a copy of `picture` (a block copy) where it may differ from the last one, within
    /// `changed`, and schedules a repaint of that region.
    void setPicture(const QImage& picture, const QRegion& changed);
    const QImage& picture() const { return m_picture; }
    /// Pixels of the picture to each pixel of the widget.
    double ratio() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

/// The controls and timers of frmHelp, with the window-side state: its own and its tests' only.
struct frmHelpUi {
    HelpSurface* picEinde = nullptr;
    QPushButton* cmdEinde = nullptr;
    QImage picBuffer;     // work buffer
    QImage picBackBuffer; // the gradient, drawn once per set-up
    QTimer tmrVeld;

    QStringList Regels; // line number i is Regels[i - 1]
    qint16 AantalRegels = 0;
    qint32 Verschuiving = 0;
};

/// The help window: scrolls the lines of Data/Help.txt upwards over a blue-to-black gradient,
/// one pixel per tick; after the last line has left the top it starts again and shows "Sluiten".
class frmHelp : public QWidget, private frmHelpUi {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmHelpUi;

public:
    /// Builds the window and runs the set-up (reads the help text, starts the timer); not shown.
    /// `scale` sizes the window, its fonts and its picture (1.0: 15 twips per pixel).
    explicit frmHelp(const AppPaths& paths, double scale = 1.0, QWidget* parent = nullptr);
    ~frmHelp() override;

    // Design size of the client area and of the drawing surfaces, in twips.
    static constexpr int DesignWidth = 8415;
    static constexpr int DesignHeight = 4920;
    static constexpr int SurfaceHeight = 4215;
    /// Shown instead of the help text when Help.txt is missing, unreadable, empty or blank.
    static const char* const OntbrekendeTekst;

    /// The set-up: back to 3000,2400 on the screen, buffers cleared, help text re-read,
    /// Verschuiving = work buffer height, gradient redrawn, tmrVeld at 100 ms, "Sluiten" hidden.
    void Form_Load();
    /// "Sluiten": stops tmrVeld and closes this window only.
    void cmdEinde_Click();
    TwipsLayout& layout() { return m_layout; }

public slots:
    /// One tick: gradient into the work buffer, lines printed, picture shown, 1 pixel up.
    void tmrVeld_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void herstart();
    /// Reads Help.txt into Regels, unless it is the same file as at the last read.
    void leesTekst();

    AppPaths m_paths;
    TwipsLayout m_layout;
    QFont m_font;
    double m_schaal = 1.0; // buffer pixels to each of the window's own pixels
    std::unique_ptr<help::RegelDrukker> m_drukker;
    struct Stempel {
        bool bestaat = false;
        qint64 grootte = -1;
        QDateTime gewijzigd;
        bool operator==(const Stempel& o) const
        {
            return bestaat == o.bestaat && grootte == o.grootte && gewijzigd == o.gewijzigd;
        }
    };
    std::optional<Stempel> m_gelezen; // the help file as it was at the last read
};
