// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/PictureCache.h"

#include "shell/Log.h"

#include <QImageReader>

QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage PictureCache::load(const QString& path)
{
    if (path.isEmpty())
        return {};
    auto it = m_images.constFind(path);
    if (it != m_images.constEnd())
        return *it;
    ++m_decodes;
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcWagonella, "cannot load picture %s: %s", qUtf8Printable(path),
                  qUtf8Printable(reader.errorString()));
    m_images.insert(path, image);
    return image;
}
