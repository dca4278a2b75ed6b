// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QStringList>
#include <QTimer>
#include <functional>
#include <QWidget>

class Dialogs;
class FrameBox;
class PictureBox;
class QLabel;

/// The controls and timers of frmIntro, with the window-side state: its own and its tests' only.
struct frmIntroUi {
    QTimer Timer1;
    FrameBox* FrameIntro = nullptr;
    PictureBox* imgLogo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIntro3 = nullptr;
    QLabel* lblDank = nullptr;
};

/// The splash window; its timer runs the start-up once, 3000 ms after it is shown.
class frmIntro : public QWidget, private frmIntroUi {
    Q_OBJECT
    template <class>
    friend struct TestAccess;
    using Ui = frmIntroUi;

public:
    /// `scale` sizes the window and its fonts (1.0: 15 twips per pixel).
    explicit frmIntro(Dialogs& dialogs, double scale = 1.0, QWidget* parent = nullptr);

    /// The prompt of the name question.
    static QString naamVraag();
    /// The names already known, offered while the name is typed; a name typed that is one of
    /// them but for case and blanks becomes that one.
    void setKnownNames(std::function<QStringList()> names) { m_knownNames = std::move(names); }
    /// Reads the logo and sizes the version line; done once, when the window is first on the
    /// screen, before it is painted.
    void finishContent();
    bool contentFinished() const { return m_contentFinished; }

public slots:
    /// The start-up, once: music, game window, name question, then the splash closes.
    void Timer1_Timer();

signals:
    void startMusicRequested();
    void gameRequested();
    /// The name question's "Help": a help window, the question stays open.
    void helpRequested();
    /// The name question's answer; "vriendje" for an empty or cancelled one.
    void nameAnswered(const QString& naam);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialogs& m_dialogs;
    std::function<QStringList()> m_knownNames;
    bool m_contentFinished = false;
    TwipsLayout m_layout;
};
