// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up measurement: the least a Qt Widgets program
// does to show a window with one line of text in it, built like the
// project's programs and ended the same way, after its first paint.
#include <QApplication>
#include <QLabel>

#include "app/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("Diameter 100.00  Depth 10.00  Focal Length 62.50");
    window.setWindowTitle("Floor");
    window.resize(800, 400);
    window.show();
    new quorvane::CloseAfterFirstPaint(window);
    return app.exec();
}
