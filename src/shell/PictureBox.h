// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

/// A picture control: holds a picture (or none) and draws it stretched to the box,
/// smoothly, or at its own size times the layout scale. Has a free text Tag.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& image);
    const QImage& picture() const { return m_image; }
    bool hasPicture() const { return !m_image.isNull(); }
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    /// Single-line border around the box.
    void setBorder(bool border);
    /// Scale of an unstretched picture (the layout's twips scale).
    void setDrawScale(double scale);

    QString Tag;

    /// Pictures drawn at more pixels than this are scaled as they are drawn; smaller ones keep
    /// a copy at their drawn size (a quarter of a 1272x916 screen).
    static constexpr qint64 MaxScaledPixels = 300 * 1000;
    /// True when a copy at the drawn size is kept (after the first paint).
    bool keepsScaledCopy() const { return !m_scaled.isNull(); }

signals:
    void pressed(QMouseEvent* event);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    QPixmap m_scaled; // cache of the picture at its drawn size
    bool m_stretch = false;
    bool m_border = false;
    double m_drawScale = 1.0;
};

/// A rectangle with a dotted border and no fill: marks an empty slot.
class DottedOutline : public QWidget {
    Q_OBJECT
public:
    explicit DottedOutline(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
