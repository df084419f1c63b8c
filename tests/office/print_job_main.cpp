// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the line drawing of a 48 x 12 dish on the desktop's default
// printer, as the menu command does, and writes the boxes it showed to
// standard output. The CUPS test runs it in a process of its own, so that
// the printing system it talks to is the test's private one.
#include <QApplication>
#include <cstdio>

#include "office/PrintForm.h"
#include "office_test_support.h"
#include "platform/ScriptedPlatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvane::ScriptedPlatform platform;
    quorvane::test::FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    quorvane::PrintParabola(window);
    for (const auto& box : platform.boxes)
        std::printf("%s\n", qPrintable(box.text));
    return 0;
}
