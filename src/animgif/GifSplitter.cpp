// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animgif/GifSplitter.h"

#include <QByteArrayView>

namespace {
// Finds the three marker bytes in a GIF and cuts the file two bytes past each one. When there is a
// marker, the header ends in 00 21 and a part starts with F9, so joining the header and one part
// makes the marker whole again. split() chains the steps: the first marker ends the header, each
// further one closes a part, and lastPart() takes what remains.
constexpr char kMarker[] = {'\x00', '\x21', '\xF9'};

quint16 readU16(const QByteArray& part, qsizetype offset)
{
    const auto byteAt = [&part](qsizetype i) -> quint16 {
        // Going through quint8 keeps bytes from 80 hex up from being sign-extended; the bytes 2C
        // 01 give 300.
        return i < part.size() ? quint16(quint8(part.at(i))) : quint16(0);
    };
    return quint16(byteAt(offset) | (byteAt(offset + 1) << 8));
}
} // namespace

qsizetype GifSplitter::findMarker(const QByteArray& file, qsizetype from)
{
    if (from < 0)
        from = 0;
    if (from >= file.size())
        return NoMarker;
    // The size is passed explicitly because the marker starts with a zero byte, which would end a
    // C string.
    const qsizetype p = file.indexOf(QByteArrayView(kMarker, sizeof kMarker), from);
    return p < 0 ? NoMarker : p;
}

QByteArray GifSplitter::headerPart(const QByteArray& file, qsizetype p1)
{
    if (p1 == NoMarker)
        return file.left(1);
    return file.left(p1 + 2);
}

bool GifSplitter::isGif(const QByteArray& header)
{
    return header.startsWith("GIF");
}

QByteArray GifSplitter::framePart(const QByteArray& file, qsizetype p, qsizetype next)
{
    // With p = 20 and next = 50 this takes 30 bytes, 22 to 51.
    return file.mid(p + 2, next - p);
}

QByteArray GifSplitter::lastPart(const QByteArray& file, qsizetype pn)
{
    const qsizetype begin = pn + 2;
    const qsizetype end = file.size() - 2;
    if (end <= begin)
        return {};
    return file.mid(begin, end - begin);
}

GifSplitter::FrameFields GifSplitter::readFields(const QByteArray& part)
{
    FrameFields fields;
    fields.delay = readU16(part, 3);
    fields.left = readU16(part, 8);
    fields.top = readU16(part, 10);
    return fields;
}

GifSplitter::Split GifSplitter::split(const QByteArray& file)
{
    Split result;
    qsizetype p = findMarker(file, 0);
    result.header = headerPart(file, p);
    if (p == NoMarker || !isGif(result.header))
        return result;
    for (qsizetype next = findMarker(file, p + 3); next != NoMarker;
         next = findMarker(file, p + 3)) {
        result.parts.push_back(framePart(file, p, next));
        p = next;
    }
    const QByteArray last = lastPart(file, p);
    if (!last.isEmpty())
        result.parts.push_back(last);
    return result;
}
