// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Dialogs.h"
#include "shell/TestAccess.h"
#include "shell/Twips.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <QWidget>

class FrameBox;
class GroeiStanden;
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
    /// The children's own pictures: where each child's choice is kept, the pictures to choose
    /// from and what each is called. With them, the name question shows the known children
    /// who chose one, and a child without one (but the nameless child) is offered the grid.
    struct KindBeelden {
        GroeiStanden* standen = nullptr;
        std::function<QImage(int)> beeld;
        QStringList namen;
    };
    void setKindBeelden(KindBeelden beelden) { m_beelden = std::move(beelden); }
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
    /// The name question opens; `metBeelden`: it shows known children by their pictures.
    void naamGevraagd(bool metBeelden);
    /// The name question was answered without a name: it is asked once more.
    void zonderNaam();
    /// The child just named is asked to choose its own picture.
    void beeldGevraagd();
    /// The name question's answer; "vriendje" when it is twice empty or cancelled.
    void nameAnswered(const QString& naam);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The known children among `namen` by name, each with its own picture (`beelden`, -1:
    /// none; such a child stands there by its name alone, and a press offers it the grid).
    QVector<Dialogs::Kind> kinderen(const QStringList& namen, const QVector<int>& beelden) const;
    /// Offers the picture grid to `naam` when it has no picture yet, the pictures of the known
    /// children `namen` (`beelden`) pale, and keeps its choice.
    void kiesEigenBeeld(const QString& naam, const QStringList& namen, const QVector<int>& beelden);
    Dialogs& m_dialogs;
    std::function<QStringList()> m_knownNames;
    KindBeelden m_beelden;
    bool m_contentFinished = false;
    TwipsLayout m_layout;
};
