// quorvane: the desktop program. Installs the Qt implementation of the
// platform seam and shows the main window.
#include <QApplication>

#include "app/GrabHook.h"
#include "platform/QtPlatform.h"
#include "ui/main/frmInput.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvane");
    QApplication::setApplicationVersion("2.0");

    quorvane::QtPlatform platform;
    quorvane::InstallPlatform(&platform);

    quorvane::frmInput window;
    platform.SetOwner(&window);
    window.show();

    if (auto hook = quorvane::GrabHookFromEnvironment())
        return quorvane::RunGrabHook(window, *hook);
    return app.exec();
}
