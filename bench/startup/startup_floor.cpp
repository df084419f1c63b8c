// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up measurement: the least a Qt Widgets program
// does to show a window, built like the project's programs and ended the
// same way, after its first paint.
#include <QApplication>
#include <QWidget>

#include "app/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.resize(800, 400);
    window.show();
    new quorvane::CloseAfterFirstPaint(window);
    return app.exec();
}
