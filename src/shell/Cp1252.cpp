// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Cp1252.h"

namespace {
// 0x80..0x9F; 0 marks the five bytes that Windows-1252 leaves undefined.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}

namespace cp1252 {
QString decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        // char may be signed: without the cast, byte 0x80 would be negative and miss the range
        // test below.
        const uchar b = uchar(c);
        // Byte 0x80 takes High[0], U+20AC; byte 0x81 finds a 0 there and keeps its own value,
        // U+0081.
        if (b >= 0x80 && b < 0xA0 && High[b - 0x80] != 0)
            text.append(QChar(High[b - 0x80]));
        else
            text.append(QChar(b)); // undefined bytes map to the same C1 code point
    }
    return text;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Goes by UTF-16 unit, so a character stored as a surrogate pair, such as an emoji, becomes
    // two '?'.
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // These ranges have the same numbers in Unicode and Windows-1252; the rest needs a search
        // through High.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        char out = '?';
        for (int i = 0; i < 32; ++i)
            if (High[i] != 0 && High[i] == u)
                out = char(0x80 + i);
        bytes.append(out);
    }
    return bytes;
}
}
