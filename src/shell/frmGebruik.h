// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/AboutSettings.h"
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QUrl>
#include <QWidget>
#include <functional>

class PictureBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

/// The controls and timers of frmGebruik, with the window-side state: its own and its tests' only.
struct frmGebruikUi {
    PictureBox* imgDukavo = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
};

/// The about screen: logo, contact links and the usage agreement. The game window is
/// hidden while it is open and shown again by its button.
class frmGebruik : public QWidget, private frmGebruikUi {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmGebruikUi;

public:
    /// Opens a link in the system's mail program or browser.
    using OpenUrl = std::function<bool(const QUrl&)>;
    /// `settings` holds the contact addresses.
    frmGebruik(AboutSettings settings, OpenUrl openUrl, QWidget* parent = nullptr);

    static constexpr int DesignWidth = 16020;
    static constexpr int DesignHeight = 10110;
    /// The usage agreement as stored with the window (Windows-1252, CRLF lines).
    static QString overeenkomst();

    void Form_Load();
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();
    TwipsLayout& layout() { return m_layout; }

signals:
    /// "Ik heb de overeenkomst gelezen": the game window comes back.
    void backToGame();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenUrl m_openUrl;
    TwipsLayout m_layout;
    AboutSettings m_settings;
};
