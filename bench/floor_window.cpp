// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up figures: a bare Qt Widgets window of the game's size with a line of
// bold text, a picture made in memory and a 600 ms title timer like the game window's.
#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1272, 916);

    QImage picture(360, 204, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 360, 204);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    auto* logo = new QLabel(&window);
    logo->setPixmap(QPixmap::fromImage(picture));
    logo->setGeometry(24, 24, 360, 204);

    auto* text = new QLabel(QStringLiteral("Wagonella"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(40);
    text->setFont(font);
    text->setGeometry(400, 24, 600, 80);

    int tick = 0;
    QTimer title;
    QObject::connect(&title, &QTimer::timeout, [&] {
        window.setWindowTitle(QString(++tick % 30, QLatin1Char(' ')) + QStringLiteral("VLOER"));
    });
    title.start(600);
    window.show();
    return app.exec();
}
