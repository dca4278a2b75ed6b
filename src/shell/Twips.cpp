// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Twips.h"

#include "shell/PictureBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace twips {
QColor color(quint32 bgr)
{
    // The lowest byte is red, so 0x00C00000 gives QColor(0, 0, 192), a blue. The top byte is
    // dropped and the colour is opaque.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

double fitScale(const QSize& client, const QSize& contentTwips)
{
    // Also keeps the divisions below from dividing by zero.
    if (client.isEmpty() || contentTwips.isEmpty())
        return 1.0;
    // The smaller ratio wins, so nothing sticks out. A client of 800 x 600 pixels and a content of
    // 12000 x 12000 twips give 1.0 and 0.75: the factor is 0.75.
    return std::min(double(client.width()) * perPixel / contentTwips.width(),
                    double(client.height()) * perPixel / contentTwips.height());
}

QFont font(const QString& family, double points, bool bold, bool underline, double scale)
{
    QFont f(family);
    // 20.25 points at scale 1.0 are 27 pixels. At a tiny scale the rounding could give 0, which Qt
    // does not take as a pixel size.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0 * scale))));
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}
}

int TwipsLayout::px(int twipsValue) const
{
    return int(std::lround(twipsValue * m_scale / twips::perPixel));
}

QRect TwipsLayout::rect(int left, int top, int width, int height) const
{
    // Edges are rounded, not sizes, so neighbouring controls keep their overlap or gap.
    const int l = px(left), t = px(top);
    // At scale 1.0, left 20 and width 20 run from pixel 1 to pixel 3 (40 / 15 = 2.67), so the
    // width is 2, though 20 twips alone round to 1. A neighbour at left 40 starts exactly at 3.
    return QRect(l, t, px(left + width) - l, px(top + height) - t);
}

void TwipsLayout::setScale(double scale)
{
    m_scale = scale;
    apply();
}

void TwipsLayout::setContent(QWidget* window, const QRect& contentTwips)
{
    m_window = window;
    m_content = contentTwips;
}

void TwipsLayout::fitTo(const QSize& client)
{
    if (m_content.isEmpty())
        return;
    // The offset centres the space left over, then takes off the content's own origin. A content
    // of 12750 x 8820 twips from (0, -120) in a client of 850 x 608 pixels has scale 1.0 and uses
    // 850 x 588, so the offset is (0, 10 + 8).
    const double scale = twips::fitScale(client, m_content.size());
    const QSize usedAtScale(int(std::lround(m_content.width() * scale / twips::perPixel)),
                            int(std::lround(m_content.height() * scale / twips::perPixel)));
    const QPoint offset((client.width() - usedAtScale.width()) / 2 -
                            int(std::lround(m_content.x() * scale / twips::perPixel)),
                        (client.height() - usedAtScale.height()) / 2 -
                            int(std::lround(m_content.y() * scale / twips::perPixel)));
    // Spares re-placing every control when a resize changes neither scale nor offset.
    if (qFuzzyCompare(scale, m_scale) && offset == m_offset)
        return;
    // Stored before setScale(), whose apply() already shifts the controls by it.
    m_offset = offset;
    setScale(scale);
}

// Finds the entry of `w` or adds one. The reference points into m_items, so it holds only until
// another widget is added or one is removed.
TwipsLayout::Item& TwipsLayout::item(QWidget* w)
{
    for (Item& it : m_items)
        if (it.widget == w)
            return it;
    m_items.push_back(Item{w, {}, false, false, false, {}});
    return m_items.back();
}

void TwipsLayout::place(QWidget* w, int left, int top, int width, int height)
{
    Item& it = item(w);
    it.twips = QRect(left, top, width, height);
    it.hasRect = true;
    applyItem(it);
}

void TwipsLayout::placeAutoSize(QWidget* w, int left, int top)
{
    Item& it = item(w);
    // The size stays empty: for an autoSize item applyItem() reads the position only.
    it.twips = QRect(left, top, 0, 0);
    it.hasRect = true;
    it.autoSize = true;
    applyItem(it);
}

void TwipsLayout::move(QWidget* w, int left, int top)
{
    Item& it = item(w);
    it.twips.moveTo(left, top);
    // A control never placed keeps its present size, read as pixels at scale 1.0: 100 pixels
    // become 1500 twips.
    if (!it.hasRect)
        it.twips.setSize(QSize(w->width() * twips::perPixel, w->height() * twips::perPixel));
    it.hasRect = true;
    applyItem(it);
}

void TwipsLayout::setFont(QWidget* w, const QString& family, double points, bool bold,
                          bool underline)
{
    Item& it = item(w);
    it.font = FontSpec{family, points, bold, underline};
    it.hasFont = true;
    // Also re-places a control that has its rectangle, so setFont() and place() may come in either
    // order: whichever is second brings on the shrinking of a long text.
    applyItem(it);
}

QRect TwipsLayout::twipsRect(const QWidget* w) const
{
    for (const Item& it : m_items)
        if (it.widget == w && it.hasRect)
            return it.twips;
    return {};
}

// The widget keeps the place and font it has; it just no longer follows the scale.
void TwipsLayout::forget(QWidget* w)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [w](const Item& it) { return it.widget == w; }),
                  m_items.end());
}

void TwipsLayout::apply()
{
    // A deleted widget leaves a null QPointer behind; its entry goes here.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [](const Item& it) { return it.widget.isNull(); }),
                  m_items.end());
    for (Item& it : m_items)
        applyItem(it);
}

void TwipsLayout::applyItem(Item& it) const
{
    if (!it.widget)
        return;
    // The font comes first, since adjustSize() and shrinkToFit() measure with it. Making it anew
    // from its points also undoes an earlier shrinking, so a text grows back when the window does.
    if (it.hasFont)
        it.widget->setFont(twips::font(it.font.family, it.font.points, it.font.bold,
                                       it.font.underline, m_scale));
    if (auto* picture = qobject_cast<PictureBox*>(it.widget.data()))
        picture->setDrawScale(m_scale);
    // Only direct children of the window are shifted; deeper ones move along with their parent and
    // would otherwise be shifted twice.
    const QPoint shift = it.widget->parentWidget() == m_window ? m_offset : QPoint();
    if (it.hasRect && it.autoSize) {
        it.widget->move(QPoint(px(it.twips.x()), px(it.twips.y())) + shift);
        it.widget->adjustSize();
    } else if (it.hasRect) {
        it.widget->setGeometry(
            rect(it.twips.x(), it.twips.y(), it.twips.width(), it.twips.height()).translated(shift));
        // A font not registered here is not reset on each apply, so it would only ever get
        // smaller.
        if (it.hasFont)
            shrinkToFit(it.widget);
    }
}

void TwipsLayout::shrinkToFit(QWidget* w)
{
    // The room a text has: labels their inside, buttons a little less, check boxes and radio
    // buttons what their mark leaves.
    QString text;
    int room = w->contentsRect().width();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Wrapped text can use more lines, and rich text holds markup that would be measured as if
        // it were drawn.
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return;
        text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(w);
        if (radio || qobject_cast<QCheckBox*>(w))
            room -= w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : QStyle::PM_IndicatorWidth,
                                            nullptr, w)
                + w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                : QStyle::PM_CheckBoxLabelSpacing,
                                          nullptr, w);
        else
            room -= 4;
    }
    // In a caption the & marks the access key and takes no width.
    text.remove(QLatin1Char('&'));
    if (text.isEmpty() || room <= 0)
        return;
    // A text longer than its control (in another language) is drawn a little smaller, down to
    // two thirds of its size; one that fits keeps its size.
    QFont font = w->font();
    const int full = font.pixelSize();
    const auto width = [&](const QFont& f) {
        const QFontMetrics fm(f);
        int widest = 0;
        // The widest line decides. Its drawn shape can be wider than its advance, so the larger of
        // the two counts.
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max({widest, fm.horizontalAdvance(line), fm.boundingRect(line).width()});
        return widest;
    };
    // From 27 pixels it tries 27, 26 and so on down to 18. If none fits, the font keeps the last
    // size tried.
    for (int size = full; size > 0 && size >= full * 2 / 3; --size) {
        font.setPixelSize(size);
        if (width(font) <= room)
            break;
    }
    if (font.pixelSize() != full)
        w->setFont(font);
}
