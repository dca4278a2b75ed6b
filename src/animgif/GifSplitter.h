// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QVector>
#include <QtGlobal>

/// Cuts an animated GIF into single-frame GIF streams by plain byte search: the file is
/// cut at every marker 00 21 F9 (a block terminator followed by a Graphic Control
/// Extension); the GIF block structure is not followed, so the marker inside image data
/// also starts a new frame. All functions are pure and safe on any bytes.
class GifSplitter {
public:
    static constexpr qsizetype NoMarker = -1;

    /// The three fields read from a frame part, all unsigned 16-bit.
    struct FrameFields {
        quint16 delay = 0; ///< hundredths of a second
        quint16 left = 0;  ///< pixels
        quint16 top = 0;   ///< pixels
        /// The delay in milliseconds (0..655350).
        int delayMs() const { return int(delay) * 10; }
    };

    /// The whole split: the header part and the frame parts in file order.
    struct Split {
        QByteArray header;
        QVector<QByteArray> parts;
    };

    /// Offset of the first marker at or after `from` (negative `from` counts as 0), or NoMarker.
    static qsizetype findMarker(const QByteArray& file, qsizetype from);
    /// Bytes [0, p1 + 2) for the first marker `p1`; the first byte alone (empty for an empty
    /// file) when `p1` is NoMarker.
    static QByteArray headerPart(const QByteArray& file, qsizetype p1);
    /// True when `header` begins with "GIF" (upper case, exact).
    static bool isGif(const QByteArray& header);
    /// The part between the markers at `p` and `next` (p < next): bytes [p + 2, next + 2).
    static QByteArray framePart(const QByteArray& file, qsizetype p, qsizetype next);
    /// The part after the last marker `pn`: bytes [pn + 2, L - 2); empty when that range
    /// holds no byte (no last frame is made then).
    static QByteArray lastPart(const QByteArray& file, qsizetype pn);
    /// Delay, left and top, little-endian at offsets 3, 8 and 10 of a part. A part shorter
    /// than 12 bytes is never read past its end: missing bytes count as 0.
    static FrameFields readFields(const QByteArray& part);
    /// Header part and every frame part of `file`. No parts when the header is not "GIF"
    /// or the file holds no marker.
    static Split split(const QByteArray& file);
};
