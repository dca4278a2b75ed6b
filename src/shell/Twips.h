// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

namespace twips {
/// Twips per pixel at the reference scale (96 dpi).
constexpr int perPixel = 15;
/// Colour from the 0x00BBGGRR form (blue in the high byte).
QColor color(quint32 bgr);
/// The factor at which the twips rectangle `content` fills `client` (pixels) in one
/// dimension and fits in the other; 1.0 for an empty client or content.
double fitScale(const QSize& client, const QSize& contentTwips);
/// Font of `family`, `points` size turned into pixels at 96 dpi times `scale`.
QFont font(const QString& family, double points, bool bold = false, bool underline = false,
           double scale = 1.0);
}

/// Places a window's controls from twips. One scale factor maps twips to pixels
/// (1.0 = 15 twips per pixel); apply() re-places every registered control and font.
/// With a content rectangle, fitTo() scales it to fill the window and centres it: the
/// window's direct children then stand shifted by offset() pixels.
class TwipsLayout {
public:
    /// The twips rectangle of `window` that its controls use, margin included.
    void setContent(QWidget* window, const QRect& contentTwips);
    QRect content() const { return m_content; }
    /// Pixels by which the content's twips origin stands from the window's top-left corner.
    QPoint offset() const { return m_offset; }
    /// Pixels for a twips length at the current scale.
    int px(int twipsValue) const;
    QRect rect(int left, int top, int width, int height) const;
    double scale() const { return m_scale; }
    /// Changes the factor and re-places everything registered.
    void setScale(double scale);
    /// Takes the scale at which the content fills `client`, and centres the content.
    void fitTo(const QSize& client);

    /// Registers and places `w` at the twips rectangle (relative to its parent).
    void place(QWidget* w, int left, int top, int width, int height);
    /// Registers `w` at a twips position; its size follows its text (adjustSize) after each apply.
    void placeAutoSize(QWidget* w, int left, int top);
    /// Moves an already placed control to another twips position.
    void move(QWidget* w, int left, int top);
    /// Registers and sets a font given in points (Arial, Courier New, ...).
    void setFont(QWidget* w, const QString& family, double points, bool bold = false,
                 bool underline = false);
    /// The twips rectangle registered for `w` (null rect when not placed).
    QRect twipsRect(const QWidget* w) const;
    void forget(QWidget* w);
    void apply();

private:
    struct FontSpec {
        QString family;
        double points;
        bool bold;
        bool underline;
    };
    struct Item {
        QPointer<QWidget> widget;
        QRect twips;
        bool hasRect = false;
        bool hasFont = false;
        bool autoSize = false;
        FontSpec font;
    };
    Item& item(QWidget* w);
    void applyItem(Item& it) const;
    /// Draws the text of a label or button that is wider than its control a little smaller.
    static void shrinkToFit(QWidget* w);

    double m_scale = 1.0;
    QPointer<QWidget> m_window;
    QRect m_content;
    QPoint m_offset;
    QVector<Item> m_items;
};
