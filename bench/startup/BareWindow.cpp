// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a plain Qt window of the game's size and title. With --text it also shows its
// title in one line of the game's title font, which costs what any window with text pays first:
// the font configuration, the font files, shaping and rasterising.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "WindowLayout.h"
#include "text/ProgramName.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    const QString title = QString::fromLatin1(rondelo::ProgramName);
    window.setWindowTitle(title);
    window.setFixedSize(rondelo::kWindowSize);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(title, &window);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(24);
        font.setItalic(true);
        label->setFont(font);
        label->setGeometry(223, 13, 210, 49);
        label->setAlignment(Qt::AlignCenter);
    }
    window.show();
    return app.exec();
}
