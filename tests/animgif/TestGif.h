// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QColor>
#include <QVector>
#include <array>

/// Hand-assembled GIF89a files for the splitter tests: a 4-colour global table, a looping
/// extension, then one Graphic Control Extension + 2x2 image per frame.
namespace testgif {

/// Palette of every test file: red, green, blue, white.
inline const std::array<QRgb, 4> kPalette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                             qRgb(255, 255, 255)};

struct Frame {
    quint16 delay = 10; // hundredths of a second
    quint16 left = 0;
    quint16 top = 0;
    std::array<quint8, 4> pixels = {0, 1, 2, 3}; // palette indices, row by row
    quint8 disposal = 0;                          // 0..3
    int transparent = -1;                         // a palette index, or none
};

inline void putU16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

/// LZW image data (min code size 2) of `pixels`, as sub-blocks with their terminator.
/// A clear code before each pixel keeps every code 3 bits wide.
inline QByteArray imageData(const std::array<quint8, 4>& pixels)
{
    constexpr int clear = 4, end = 5;
    QVector<int> codes;
    for (quint8 p : pixels)
        codes << clear << p;
    codes << end;
    QByteArray lzw;
    quint32 acc = 0;
    int bits = 0;
    for (int code : codes) {
        acc |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            lzw.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        lzw.append(char(acc & 0xFF));
    QByteArray out;
    out.append(char(2));
    out.append(char(lzw.size()));
    out.append(lzw);
    out.append(char(0));
    return out;
}

/// Graphic Control Extension with `delay`, from its 0x21 to its terminator.
inline QByteArray controlExtension(quint16 delay, quint8 disposal = 0, int transparent = -1)
{
    QByteArray out("\x21\xF9\x04", 3);
    out.append(char(disposal << 2 | (transparent >= 0 ? 1 : 0)));
    putU16(out, delay);
    out.append(char(transparent >= 0 ? transparent : 0));
    out.append(char(0)); // terminator
    return out;
}

/// Image Descriptor of a 2x2 image at left, top, then its data.
inline QByteArray image(const Frame& frame)
{
    QByteArray out(1, '\x2C');
    putU16(out, frame.left);
    putU16(out, frame.top);
    putU16(out, 2);
    putU16(out, 2);
    out.append(char(0)); // no local table
    out.append(imageData(frame.pixels));
    return out;
}

/// Header, screen descriptor, global table and looping extension of a width x height screen.
inline QByteArray header(quint16 width = 8, quint16 height = 6)
{
    QByteArray out("GIF89a");
    putU16(out, width);
    putU16(out, height);
    out.append(char(0x81)); // global table of 4 colours
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : kPalette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    return out;
}

/// A whole animated GIF with a trailer.
inline QByteArray gif(const QVector<Frame>& frames)
{
    QByteArray out = header();
    for (const Frame& f : frames)
        out += controlExtension(f.delay, f.disposal, f.transparent) + image(f);
    out.append(char(0x3B));
    return out;
}

} // namespace testgif
