#include "shell/Controls.h"

#include "shell/Twips.h"

#include <QLabel>

QLabel* plainLabel(QWidget* parent, const QString& text, quint32 bgr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, twips::color(bgr));
    label->setPalette(pal);
    return label;
}

void setBackColor(QWidget* widget, quint32 bgr)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, twips::color(bgr));
    widget->setPalette(pal);
}
