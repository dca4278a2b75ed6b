// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/PictureCache.h"

#include "shell/Log.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize PictureCache::largestDrawn()
{
    QSize largest;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* screen : QGuiApplication::screens())
            largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
    return largest.expandedTo(QSize(3840, 2160));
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
    reader.setAutoTransform(true); // a photo turned as its camera says (EXIF orientation)
    QSize size = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (turned)
        size.transpose();
    const QSize bound = largestDrawn();
    if (size.width() > bound.width() || size.height() > bound.height()) {
        // Decoded no larger than it is ever drawn: a photo straight from a camera would
        // otherwise take hundreds of megabytes, or fail to decode at all.
        QSize scaled = size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (turned)
            scaled.transpose();
        reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcWagonella, "cannot load picture %s: %s", qUtf8Printable(path),
                  qUtf8Printable(reader.errorString()));
    m_images.insert(path, image);
    return image;
}
