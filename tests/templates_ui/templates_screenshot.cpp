// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the Build Templates window over the worked dish (D 1000, f/D
// 0.4) into a PNG file, for looking at it: 12 gore petals, or the part whose
// option is named (optOnePiece, optRib):
// templates_screenshot FILE.png [OPTION]
#include <QApplication>
#include <QRadioButton>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "ui/templates/BuildTemplatesDialog.h"

using namespace quorvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = argc > 1 ? argv[1] : "build-templates.png";
    ScriptedPlatform platform;
    test::FakeMainWindow main;
    main.diameter = "1000";
    main.depth = "0.4";
    main.diameterDepthMode = false;
    CalculateParabola(main.state.results, 1000, InputMode::DiameterFocalRatio, 0.4, 16, "1000",
                      "0.4", '.');
    main.state.resultsReady = true;
    BuildTemplatesDialog window(main);
    if (argc > 2)
        if (auto* option = window.findChild<QRadioButton*>(argv[2]))
            option->setChecked(true);
    window.show();
    app.processEvents();
    return window.grab().save(file) ? 0 : 1;
}
