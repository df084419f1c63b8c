// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestHooks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "app/FirstPaint.h"
#include "ui/main/MainWindow.h"

namespace quorvane {

std::optional<GrabHook> GrabHookFromEnvironment() {
    QString png = qEnvironmentVariable("QUORVANE_GRAB_PNG");
    if (png.isEmpty())
        return std::nullopt;
    auto list = [](const char* name) {
        return qEnvironmentVariable(name).split(' ', Qt::SkipEmptyParts);
    };
    return GrabHook{png, list("QUORVANE_GRAB_INPUTS"), list("QUORVANE_GRAB_COLORS"),
                    list("QUORVANE_GRAB_POINTER")};
}

namespace {
// Lets the window system map and paint the window.
void Settle(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) &&
           waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}
} // namespace

int RunGrabHook(MainWindow& window, const GrabHook& hook) {
    Settle(window);
    if (hook.colors.size() == 2) {
        window.State().foregroundColor =
            static_cast<std::int32_t>(hook.colors[0].toLongLong(nullptr, 0));
        window.State().backgroundColor =
            static_cast<std::int32_t>(hook.colors[1].toLongLong(nullptr, 0));
    }
    if (hook.inputs.size() == 3) {
        window.SetInputTexts(hook.inputs[0], hook.inputs[1], hook.inputs[2]);
        window.Calculate();
        window.repaint();
        Settle(window);
    }
    QWidget* picture = window.findChild<QWidget*>("Picture1");
    if (picture && hook.pointer.size() == 2) {
        QPoint at(hook.pointer[0].toInt(), hook.pointer[1].toInt());
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(picture->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        Settle(window);
    }
    QScreen* screen = window.screen();
    QPixmap shot = screen ? screen->grabWindow(window.winId()) : QPixmap();
    if (shot.isNull())
        shot = window.grab();
    bool saved = shot.save(hook.png, "PNG");

    QFile place(hook.png + ".txt");
    if (picture && place.open(QIODevice::WriteOnly)) {
        QPoint at = picture->mapTo(&window, QPoint(0, 0));
        place.write(QString("%1 %2 %3 %4\n")
                        .arg(at.x())
                        .arg(at.y())
                        .arg(picture->width())
                        .arg(picture->height())
                        .toLatin1());
    }
    window.close();
    return saved ? 0 : 1;
}

std::optional<int> RunTestHooks(MainWindow& window) {
    if (auto hook = GrabHookFromEnvironment())
        return RunGrabHook(window, *hook);
    if (qEnvironmentVariableIsSet("QUORVANE_QUIT_WHEN_SHOWN"))
        new CloseAfterFirstPaint(window);
    return std::nullopt;
}

} // namespace quorvane
