// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

/// A frame: a filled panel with an optional caption set into its top border.
/// Without a caption and border it is a plain coloured area.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setBackColor(const QColor& color);
    void setCaptionColor(const QColor& color);
    void setBorder(bool border);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QColor m_back = QColor(0xE0, 0xE0, 0xE0);
    QColor m_captionColor = Qt::black;
    bool m_border = false;
};
