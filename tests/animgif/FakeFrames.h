// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "animgif/AnimFrames.h"

#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

/// The frame array without widgets: element 0 exists and is visible.
class FakeFrames : public AnimFrames {
public:
    struct Element {
        int delay = 0;
        QImage picture;
        QPoint offset;
        bool visible = false;
    };
    // Element 0 is there from the start and unloadExtra() keeps it with its current state, so a
    // frame hidden earlier is still hidden after a reload. The array therefore never becomes
    // empty, which at() relies on for its bounds.
    QVector<Element> elements{Element{{}, {}, {}, true}};

    int count() const override { return int(elements.size()); }
    void unloadExtra() override { elements.resize(1); }
    void load(int f) override
    {
        // Frames must be loaded in order, each at the index just past the end. The new element
        // starts hidden, with delay 0 and no picture.
        EXPECT_EQ(f, count());
        elements.push_back({});
    }
    void setOffset(int f, int leftPx, int topPx) override { at(f).offset = {leftPx, topPx}; }
    int delay(int f) const override { return elements.at(f).delay; }
    void setDelay(int f, int ms) override { at(f).delay = ms; }
    void setPicture(int f, const QImage& picture) override { at(f).picture = picture; }
    void setVisible(int f, bool visible) override { at(f).visible = visible; }

    QSet<int> visible() const
    {
        QSet<int> shown;
        for (int f = 0; f < count(); ++f)
            if (elements[f].visible)
                shown.insert(f);
        return shown;
    }
    QVector<int> delays() const
    {
        QVector<int> all;
        for (const Element& e : elements)
            all << e.delay;
        return all;
    }

private:
    Element& at(int f)
    {
        // A wrong index fails the test but is then clamped, so the run goes on: with 3 elements,
        // index 5 reaches element 2.
        EXPECT_TRUE(f >= 0 && f < count()) << "element " << f;
        return elements[qBound(0, f, count() - 1)];
    }
};
