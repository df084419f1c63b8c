// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders both feed windows after a calculation into PNG files, for looking
// at them: feed_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "ui/feed/CentredFeedDialog.h"
#include "ui/feed/FeedPictureSurface.h"
#include "ui/feed/OffsetFeedDialog.h"

using namespace quorvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    ScriptedPlatform platform;
    test::FakeMainWindow main;
    main.diameter = "600";
    main.depth = "55";
    {
        CentredFeedDialog w(main);
        w.findChild<QLineEdit*>("txtFreq")->setText("2450");
        w.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
        w.show();
        app.processEvents();
        w.grab().save(folder + "/feed-centred.png");
        w.findChild<QLineEdit*>("txtFreq")->setText("");
        w.findChild<QRadioButton*>("optUnits(1)")->setChecked(true);
        w.findChild<QLineEdit*>("txtFreq")->setText("2450");
    }
    {
        CentredFeedDialog w(main);
        w.show();
        app.processEvents();
        w.grab().save(folder + "/feed-centred-intro.png");
    }
    {
        OffsetFeedDialog w(main);
        w.show();
        app.processEvents();
        w.grab().save(folder + "/feed-offset-intro.png");
        const char* texts[][2] = {{"txtFreq", "2750"},
                                  {"txtLargeDiameter", "333"},
                                  {"txtSmallDiameter", "222"},
                                  {"txtDepth", "11"},
                                  {"txtOdepthPosition", "123"}};
        for (auto& t : texts)
            w.findChild<QLineEdit*>(t[0])->setText(t[1]);
        w.findChild<QPushButton*>("btnCalc")->click();
        app.processEvents();
        w.grab().save(folder + "/feed-offset.png");
        w.Illustration()->Content().save(folder + "/feed-offset-picture1.png");
    }
    return 0;
}
