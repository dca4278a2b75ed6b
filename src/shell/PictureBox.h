// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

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

    /// What assistive technology calls it (a picture unless told otherwise).
    void setRol(QAccessible::Role rol) { m_rol = rol; }
    QAccessible::Role rol() const { return m_rol; }
    /// Takes the focus by Tab and is clicked by Space or Enter, with a ring while focused.
    void setToetsbaar(bool toetsbaar);

    /// The thick ring that shows where the keys are, in `r` (`dikte` pixels wide).
    static void tekenRing(QPainter& p, const QRect& r, int dikte);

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage m_image;
    QPixmap m_scaled; // cache of the picture at its drawn size
    bool m_stretch = false;
    bool m_border = false;
    double m_drawScale = 1.0;
    QAccessible::Role m_rol = QAccessible::Graphic;
};

/// A rectangle with a dotted border and no fill: marks an empty slot.
class DottedOutline : public QWidget {
    Q_OBJECT
public:
    explicit DottedOutline(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
