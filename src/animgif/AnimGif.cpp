// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animgif/AnimGif.h"

#include "animgif/GifSplitter.h"
#include "shell/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

AnimGif::AnimGif(Dialogs& dialogs)
    : m_dialogs(dialogs), m_pendingEvents([] { QCoreApplication::processEvents(); })
{
}

void AnimGif::setPendingEvents(std::function<void()> pendingEvents)
{
    m_pendingEvents = std::move(pendingEvents);
}

bool AnimGif::LaadAnimGif(const QString& pad, AnimFrames& beelden)
{
    // A folder counts as not found, like a missing file.
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) {
        m_dialogs.messageBox("File " + pad + " not found", Dialogs::Error);
        return false;
    }
    beelden.unloadExtra();

    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly)) {
        readError(file.exists() ? FileAccess : FileVanished);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        readError(FileAccess);
        return false;
    }
    return loadFromBytes(bytes, beelden);
}

bool AnimGif::loadFromBytes(const QByteArray& file, AnimFrames& beelden)
{
    qsizetype p = GifSplitter::findMarker(file, 0);
    const QByteArray header = GifSplitter::headerPart(file, p);
    // Without a marker the header is one byte, so it never passes as "GIF".
    if (p == GifSplitter::NoMarker || !GifSplitter::isGif(header)) {
        m_dialogs.messageBox("This file is not a *.gif file", Dialogs::Error);
        return false;
    }

    int f = 0;
    for (;;) {
        const qsizetype next = GifSplitter::findMarker(file, p + 3);
        if (m_pendingEvents)
            m_pendingEvents();
        if (next == GifSplitter::NoMarker)
            break;
        if (!loadFrame(f, header, GifSplitter::framePart(file, p, next), beelden))
            return false;
        ++f;
        p = next;
    }
    const QByteArray last = GifSplitter::lastPart(file, p);
    if (!last.isEmpty() && !loadFrame(f, header, last, beelden))
        return false;

    m_laatsteBeeld = beelden.count() - 1;
    return true;
}

bool AnimGif::loadFrame(int f, const QByteArray& header, const QByteArray& part,
                        AnimFrames& beelden)
{
    const GifSplitter::FrameFields fields = GifSplitter::readFields(part);
    if (f >= 1) {
        beelden.load(f);
        beelden.setOffset(f, fields.left, fields.top);
    }
    beelden.setTag(f, QString::number(fields.delayMs()));

    // The frame file: the whole header and one frame, without trailer; Qt decodes it as is.
    QImage picture = QImage::fromData(header + part, "GIF");
    if (picture.isNull()) {
        readError(InvalidPicture);
        return false;
    }
    // Qt returns the whole logical screen with the frame at its own position. Element f
    // is already moved by that position, so its picture starts at the frame's corner;
    // element 0 stays in place and keeps the whole screen.
    if (f >= 1 && fields.left < picture.width() && fields.top < picture.height())
        picture = picture.copy(fields.left, fields.top, picture.width() - fields.left,
                               picture.height() - fields.top);
    beelden.setPicture(f, picture);
    return true;
}

void AnimGif::readError(int number)
{
    m_dialogs.messageBox("Error No. " + QString::number(number) + " when reading file",
                         Dialogs::Error);
}
