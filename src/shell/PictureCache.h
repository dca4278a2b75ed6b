// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QHash>
#include <QImage>
#include <QString>

/// Reads a PNG picture with Qt's own decoder, without loading any image plugin (reading a
/// picture otherwise asks every installed plugin first). Empty when it cannot be read.
QImage readPng(const QString& path);

/// Picture loading: each file is decoded once per run and shared afterwards.
/// An empty path gives an empty picture; a missing or undecodable file gives an empty
/// picture and one warning.
class PictureCache {
public:
    /// The picture at `path`, turned as its EXIF orientation says and, when larger than
    /// largestDrawn(), decoded at that size (aspect kept); empty when it cannot be read.
    QImage load(const QString& path);
    /// The largest a picture is ever drawn: the largest screen in device pixels, and at
    /// least 3840x2160.
    static QSize largestDrawn();
    /// Number of files decoded so far (for checks that nothing is decoded twice).
    int decodeCount() const { return m_decodes; }

private:
    QHash<QString, QImage> m_images;
    int m_decodes = 0;
};
