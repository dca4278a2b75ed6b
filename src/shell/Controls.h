#pragma once
#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

/// A transparent label showing `text` as plain text in the 0x00BBGGRR colour `bgr`.
QLabel* plainLabel(QWidget* parent, const QString& text, quint32 bgr);
/// Fills the widget's background with the 0x00BBGGRR colour `bgr`.
void setBackColor(QWidget* widget, quint32 bgr);
