// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/Dialogs.h"

#include <functional>

/// The real boxes, on top of the active window, their text and icon grown with `scale`.
class RealDialogs : public Dialogs {
public:
    /// The factor of the game window (1.0 when not set).
    std::function<double()> scale;

    int messageBox(const QString& text, int flags, const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QStringList& completions = {},
                     const std::function<void()>& help = {}, int maxTekens = 0) override;
    QString kiesUitLijst(const QString& prompt, const QString& title, const QStringList& namen) override;
    int question(const QString& text, const QString& title, const QStringList& buttons,
                 int defaultButton, int flags = Information, const QStringList& gezegd = {},
                 const QVector<QImage>& beelden = {}) override;
    /// Our own box: the input box with the known children's pictures beside it (NaamBox).
    QString naamVraag(const NaamVraag& vraag) override;
    /// Our own grid of picture buttons (BeeldRaster).
    int kiesBeeld(const BeeldKeuze& keuze) override;
    /// Our own child-sized box (ResultBox), placed as the message boxes are.
    int resultBox(const Result& result) override;

private:
    /// The box with `buttons` from left to right; the index of the one pressed (Escape and
    /// the close box press `escapeButton`).
    int showBox(const QString& text, int flags, const QString& title, const QStringList& buttons,
                int defaultButton, int escapeButton, const QStringList& gezegd = {},
                const QVector<QImage>& beelden = {});
};

