// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the Build Templates window over the worked dish (D 1000, f/D
// 0.4) into a PNG file, for looking at it: 12 gore petals, or the part whose
// option is named (optOnePiece, optRib, optPetals), with lists and counts
// set by name (cboMethod=cone spnCount=6):
// templates_screenshot FILE.png [OPTION [NAME=VALUE ...]]
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>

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
    main.state.inputMode = InputMode::DiameterFocalRatio;
    CalculateParabola(main.state.results, 1000, InputMode::DiameterFocalRatio, 0.4, 16, "1000",
                      "0.4", '.');
    main.state.resultsReady = true;
    BuildTemplatesDialog window(main);
    if (argc > 2)
        if (auto* option = window.findChild<QRadioButton*>(argv[2]))
            option->setChecked(true);
    for (int i = 3; i < argc; ++i) {
        const QStringList pair = QString(argv[i]).split('=');
        if (pair.size() != 2)
            continue;
        if (auto* box = window.findChild<QComboBox*>(pair[0]))
            box->setCurrentIndex(box->findText(pair[1], Qt::MatchStartsWith));
        else if (auto* spin = window.findChild<QSpinBox*>(pair[0]))
            spin->setValue(pair[1].toInt());
    }
    window.show();
    app.processEvents();
    return window.grab().save(file) ? 0 : 1;
}
