// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animgif/AnimGif.h"

#include "animgif/GifSplitter.h"
#include "shell/Log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {
constexpr qint64 kEventsEveryMs = 20;

AnimGif::LoadResult readError(const QString& pad, int number)
{
    return {AnimGif::LoadResult::ReadError, pad, number};
}

// Width x height of the GIF's logical screen, which every decoded frame fills.
// What the picture loading reads of a frame part beyond the splitter's fields: the disposal
// method of the Graphic Control Extension and the frame's rectangle, from the Image
// Descriptor when it follows directly (otherwise the whole screen).
struct Drawing {
    int disposal = 0; // 2: back to transparent after it was shown; 3: back to what was before
    QRect rect;
};

Drawing drawingOf(const QByteArray& part, const QSize& screen)
{
    const auto byte = [&part](int i) { return i < part.size() ? quint8(part[i]) : quint8(0); };
    const auto u16 = [&byte](int i) { return byte(i) | byte(i + 1) << 8; };
    Drawing d;
    d.disposal = (byte(2) >> 2) & 7;
    d.rect = byte(7) == 0x2C ? QRect(u16(8), u16(10), u16(12), u16(14)) & QRect(QPoint(), screen)
                             : QRect(QPoint(), screen);
    return d;
}

qint64 screenPixels(const QByteArray& header)
{
    if (header.size() < 10)
        return 0;
    const auto u16 = [&header](int i) { return quint8(header[i]) | quint8(header[i + 1]) << 8; };
    return qint64(u16(6)) * u16(8);
}
} // namespace

QString AnimGif::LoadResult::message() const
{
    switch (error) {
    case None:
        return {};
    case NotFound:
        return QCoreApplication::translate("AnimGif", "File %1 not found").arg(path);
    case NotGif:
        return QCoreApplication::translate("AnimGif", "This file is not a *.gif file");
    case ReadError:
        return QCoreApplication::translate("AnimGif", "Error No. %1 when reading file").arg(number);
    }
    return {};
}

// Paints and timers go on during a long load; the child's clicks wait until it is done, so
// no step of the game runs inside "Starten".
AnimGif::AnimGif()
    : m_pendingEvents([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); })
{
}

void AnimGif::setPendingEvents(std::function<void()> pendingEvents)
{
    m_pendingEvents = std::move(pendingEvents);
}

void AnimGif::pendingEvents()
{
    if (m_pendingEvents && m_sinceEvents.elapsed() >= kEventsEveryMs) {
        m_pendingEvents();
        m_sinceEvents.start();
    }
}

AnimGif::LoadResult AnimGif::LaadAnimGif(const QString& pad, AnimFrames& beelden)
{
    // A folder counts as not found, like a missing file.
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return {LoadResult::NotFound, pad, 0};
    beelden.unloadExtra();

    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly))
        return readError(pad, file.exists() ? FileAccess : FileVanished);
    const QByteArray bytes = file.read(MaxBytes);
    if (file.error() != QFileDevice::NoError)
        return readError(pad, FileAccess);
    const bool complete = file.atEnd();
    if (!complete)
        qCWarning(lcWagonella, "%s: only its first %lld bytes are read", qPrintable(pad),
                  MaxBytes);
    LoadResult result = loadFromBytes(bytes, beelden, complete);
    result.path = pad;
    return result;
}

AnimGif::LoadResult AnimGif::loadFromBytes(const QByteArray& file, AnimFrames& beelden,
                                           bool complete)
{
    m_sinceEvents.start();
    qsizetype p = GifSplitter::findMarker(file, 0);
    const QByteArray header = GifSplitter::headerPart(file, p);
    // Without a marker the header is one byte, so it never passes as "GIF".
    if (p == GifSplitter::NoMarker || !GifSplitter::isGif(header))
        return {LoadResult::NotGif, {}, 0};

    const qint64 framePixels = screenPixels(header);
    int f = 0;
    qint64 pixels = 0;
    bool cut = false;
    // Frame f may be loaded while the limits allow it; frame 0 always is.
    const auto roomFor = [&]() {
        cut = f > 0 && (f >= MaxBeelden || pixels + framePixels > MaxPixels);
        if (cut)
            qCWarning(lcWagonella, "The animation is cut after %d frames", f);
        return !cut;
    };
    for (;;) {
        const qsizetype next = GifSplitter::findMarker(file, p + 3);
        pendingEvents();
        if (next == GifSplitter::NoMarker || !roomFor())
            break;
        if (!loadFrame(f, header, GifSplitter::framePart(file, p, next), beelden))
            return readError({}, InvalidPicture);
        pixels += framePixels;
        ++f;
        p = next;
    }
    // The part after the last marker is a frame only when the file was read to its end.
    if (!cut && complete) {
        const QByteArray last = GifSplitter::lastPart(file, p);
        if (!last.isEmpty() && roomFor() && !loadFrame(f, header, last, beelden))
            return readError({}, InvalidPicture);
    }
    m_laatsteBeeld = beelden.count() - 1;
    return {};
}

bool AnimGif::loadFrame(int f, const QByteArray& header, const QByteArray& part,
                        AnimFrames& beelden)
{
    const GifSplitter::FrameFields fields = GifSplitter::readFields(part);
    if (f >= 1) {
        beelden.load(f);
        beelden.setOffset(f, fields.left, fields.top);
    }
    beelden.setDelay(f, fields.delayMs());

    // Not even one frame of a screen that size is decoded: that alone could take seconds.
    if (screenPixels(header) > MaxPixels)
        return false;
    // The frame file: the whole header and one frame, without trailer; Qt decodes it as is.
    QImage picture = QImage::fromData(header + part, "GIF");
    if (picture.isNull())
        return false;
    // An optimised animation stores only what changes: each frame is drawn over the ones
    // before it (its transparent pixels let them through), and afterwards the frame's
    // rectangle is left, cleared or put back as its disposal method says.
    if (f == 0 || m_canvas.size() != picture.size()) {
        m_canvas = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
        m_canvas.fill(Qt::transparent);
    }
    const Drawing d = drawingOf(part, picture.size());
    const QImage before = d.disposal == 3 ? m_canvas.copy(d.rect) : QImage();
    {
        QPainter painter(&m_canvas);
        painter.drawImage(d.rect.topLeft(), picture, d.rect);
    }
    picture = m_canvas;
    if (d.disposal == 2 || d.disposal == 3) {
        QPainter painter(&m_canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (d.disposal == 2)
            painter.fillRect(d.rect, Qt::transparent);
        else
            painter.drawImage(d.rect.topLeft(), before);
    }
    // Qt returns the whole logical screen with the frame at its own position. Element f
    // is already moved by that position, so its picture starts at the frame's corner;
    // element 0 stays in place and keeps the whole screen.
    if (f >= 1 && (fields.left || fields.top) && fields.left < picture.width()
        && fields.top < picture.height())
        picture = picture.copy(fields.left, fields.top, picture.width() - fields.left,
                               picture.height() - fields.top);
    beelden.setPicture(f, picture);
    return true;
}
