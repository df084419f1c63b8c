// quorvane: the desktop program. Installs the Qt implementation of the
// platform seam and shows the main window.
#include <QIcon>
#include <QTimer>

#include "Version.h"
#include "app/GrabHook.h"
#include "app/GuardedApplication.h"
#include "office/CalcHandOff.h"
#include "platform/QtPlatform.h"
#include "ui/main/MainWindow.h"

int main(int argc, char** argv) {
    quorvane::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Quorvane");
    QApplication::setApplicationVersion(QUORVANE_VERSION);
    QApplication::setDesktopFileName("quorvane");
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/%1/quorvane.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Workbooks a Calc started by an earlier run has long since loaded.
    quorvane::RemoveLeftoverHandOffs();

    quorvane::QtPlatform platform;
    quorvane::InstallPlatform(&platform);

    quorvane::MainWindow window;
    platform.SetOwner(&window);
    window.show();

    if (auto hook = quorvane::GrabHookFromEnvironment())
        return quorvane::RunGrabHook(window, *hook);
    // For the start-up benchmark: quit once the shown window has been painted.
    if (qEnvironmentVariableIsSet("QUORVANE_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    return app.exec();
}
