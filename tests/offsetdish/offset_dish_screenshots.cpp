// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the Offset Dish window and the offset-feed window with its note
// for the example dish into PNG files, for looking at them and for the
// documentation: offset_dish_screenshots OUTPUT_FOLDER [SECONDS [W H D]]
// With SECONDS the windows stay on the screen that long (for a screenshot
// of the whole screen, under Xvfb for instance); W H D (millimetres) show
// that dish instead of the example in the Offset Dish window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "ui/feed/OffsetFeedDialog.h"
#include "ui/offsetdish/OffsetDishWindow.h"

using namespace quorvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    const int seconds = argc > 2 ? QString(argv[2]).toInt() : 0;
    ScriptedPlatform platform;
    test::FakeMainWindow main;

    OffsetDishWindow dish('.');
    if (argc > 5)
        dish.SetTexts({argv[3], argv[4], argv[5], "", "", LengthUnit::Millimetre});
    else
        dish.SetTexts({"1200", "1500", "90", "682.5", "10000", LengthUnit::Millimetre});
    dish.move(0, 0);
    dish.show();
    app.processEvents();
    dish.grab().save(folder +
                     (argc > 5 ? QString("/offset-dish-%1-%2-%3.png").arg(argv[3], argv[4], argv[5])
                               : QString("/offset-dish.png")));

    OffsetFeedDialog feed(main);
    const char* texts[][2] = {{"txtFreq", "2750"},
                              {"txtLargeDiameter", "1500"},
                              {"txtSmallDiameter", "1200"},
                              {"txtDepth", "90"},
                              {"txtOdepthPosition", "682.5"}};
    for (auto& t : texts)
        feed.findChild<QLineEdit*>(t[0])->setText(t[1]);
    feed.findChild<QPushButton*>("btnCalc")->click();
    feed.show();
    app.processEvents();
    feed.grab().save(folder + "/feed-offset-note.png");
    if (seconds <= 0)
        return 0;
    feed.hide();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
