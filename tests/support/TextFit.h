// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "shell/FrameBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

/// Texts a window shows cut off or over one another: every shown label, button, check box,
/// radio button, drop-down list and frame caption is measured in its own font against its
/// own rectangle; texts side by side must not overlap; and each lies inside its window.
/// One line per fault, naming the control and its text.
namespace textfit {
inline QString plain(QString text)
{
    text.remove(QLatin1Char('&')); // accelerators are not drawn
    return text;
}

/// The room `text` takes when drawn: its widest line, and its lines from the top of the first
/// glyph to the bottom of the last.
inline QSize textSize(const QFontMetrics& fm, const QString& text)
{
    const QStringList lines = plain(text).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const QRect first = fm.tightBoundingRect(lines.first());
    const QRect last = fm.tightBoundingRect(lines.last());
    const int height = fm.lineSpacing() * int(lines.size() - 1) + last.bottom() - first.top() + 1;
    return {width, std::max(height, 0)};
}

/// The shown text of `w` (empty: not a text control), and the room it needs.
inline QString shownText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (const auto* f = qobject_cast<const FrameBox*>(w))
        return f->caption();
    return {};
}

/// Whether a sibling stacked above `w` hides it whole (a panel over a button).
inline bool covered(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (s && s->isVisible() && s->geometry().contains(w->geometry())
            && (s->autoFillBackground() || qobject_cast<const FrameBox*>(s)))
            return true;
    }
    return false;
}

inline QStringList faults(const QWidget* window)
{
    QStringList found;
    const auto name = [](const QWidget* w) {
        return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(w->metaObject()->className()),
                 shownText(w).left(50).replace(QLatin1Char('\n'), QLatin1Char('|')));
    };
    const auto fault = [&](const QWidget* w, const QString& what) {
        found << name(w) + QStringLiteral(": ") + what;
    };
    const auto room = [&](const QWidget* w, const QSize& need, const QSize& has) {
        if (need.width() > has.width() || need.height() > has.height())
            fault(w, QStringLiteral("needs %1x%2 px, has %3x%4")
                         .arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height()));
    };
    struct Text {
        const QWidget* w;
        QRect rect; // where its text is drawn, in the parent's coordinates
    };
    QList<Text> texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || shownText(w).isEmpty() || w->window() != window || covered(w))
            continue;
        const QFontMetrics fm(w->font());
        const QSize need = textSize(fm, shownText(w));
        const QRect inner = w->contentsRect();
        QRect drawn = QStyle::alignedRect(w->layoutDirection(), Qt::AlignCenter, need, inner);
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const bool rich = l->textFormat() == Qt::RichText
                || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (l->wordWrap() || rich) {
                const int height = l->heightForWidth(inner.width());
                if (height > inner.height() + 1)
                    fault(w, QStringLiteral("wraps to %1 px high in %2").arg(height).arg(inner.height()));
                drawn = inner;
            } else {
                room(w, need, inner.size());
                drawn = QStyle::alignedRect(w->layoutDirection(), l->alignment(), need, inner);
            }
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            room(w, need + QSize(4, 0), b->size());
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            const bool check = qobject_cast<const QCheckBox*>(w);
            const int box = w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                          : QStyle::PM_ExclusiveIndicatorWidth,
                                                    nullptr, w)
                + w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                : QStyle::PM_RadioButtonLabelSpacing,
                                          nullptr, w);
            room(w, need + QSize(box, 0), w->size());
            drawn = QStyle::alignedRect(w->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, need,
                                        w->rect().adjusted(box, 0, 0, 0));
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            const int arrow = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c);
            for (int i = 0; i < c->count(); ++i)
                if (fm.horizontalAdvance(c->itemText(i)) + arrow + 8 > c->width())
                    fault(w, QStringLiteral("item \"%1\" does not fit %2 px").arg(c->itemText(i)).arg(c->width()));
            drawn = w->rect();
        } else if (qobject_cast<const FrameBox*>(w)) {
            // The caption sits in the top border, 6 px in, with 2 px either side.
            room(w, QSize(6 + need.width() + 4 + 6, fm.height()), w->size());
            drawn = QRect(6, 0, need.width() + 4, fm.height());
        }
        texts.append({w, drawn.translated(w->pos())});
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(inWindow))
            fault(w, QStringLiteral("lies partly outside its window"));
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i].w->parentWidget() == texts[j].w->parentWidget()
                && texts[i].rect.intersects(texts[j].rect))
                found << name(texts[i].w) + QStringLiteral(" overlaps ") + name(texts[j].w);
    return found;
}
}
