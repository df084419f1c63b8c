// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include <QApplication>
#include <QIcon>

#include "Version.h"
#include "app/GuardedApplication.h"
#include "flows/ConfigsFlows.h"
#include "office/CalcHandOff.h"
#include "platform/QtPlatform.h"
#include "ui/main/MainWindow.h"

namespace quorvane {

int RunProgram(int argc, char** argv, const ShownHook& shown) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Quorvane");
    QApplication::setApplicationVersion(QUORVANE_VERSION);
    QApplication::setDesktopFileName("quorvane");
    // The sizes a title bar and a task bar draw; the larger ones come from
    // the icon theme the installed program's desktop file names (decoding
    // them for every window took a tenth of the start-up's CPU time).
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QString(":/icons/%1/quorvane.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Workbooks a Calc started by an earlier run has long since loaded.
    RemoveLeftoverHandOffs();
    // Temporary files of settings saves that were killed midway.
    RemoveStaleSettingsTemporaries();

    QtPlatform platform;
    InstallPlatform(&platform);

    MainWindow window;
    platform.SetOwner(&window);
    window.show();

    if (shown)
        if (std::optional<int> code = shown(window))
            return *code;
    return app.exec();
}

} // namespace quorvane
